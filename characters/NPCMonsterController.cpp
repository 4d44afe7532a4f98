#include "characters/NPCMonsterController.h"

#include "engine/assets/ComponentFactory.h"

void NPCMonsterController::RegisterTemplateType() {
    engine::ComponentFactory::Register<NPCMonsterController>(TemplateTypeName);
}
