#include "world/effects/LootObjectView.h"

#include "engine/assets/ComponentFactory.h"

void LootObjectView::RegisterTemplateType() {
    engine::ComponentFactory::Register<LootObjectView>(TemplateTypeName);
}
