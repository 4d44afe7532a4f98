/*
 * Hands its object to Destroy once, at start, with the delay from the template; nothing here
 * cancels or restarts it.
 */
#include "world/hud/DetroyAfterView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"

void DetroyAfterView::RegisterTemplateType() {
    engine::ComponentFactory::Register<DetroyAfterView>(TemplateTypeName)
        .Field("_destroyAfterSeconds", &DetroyAfterView::_destroyAfterSeconds);
}

void DetroyAfterView::Start() {
    engine::Object::Destroy(gameObject(), _destroyAfterSeconds);
}
