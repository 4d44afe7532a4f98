/*
 * Makes and destroys a screen's view; without a current scene no view is made, and destroying an
 * absent one does nothing.
 */
#include "shell/navigation/PageTransition.h"

#include "engine/core/Object.h"

void PageTransition::InstantiatePage(engine::Transform* parent) {
    engine::Scene* scene = engine::Scene::Current();
    _pageInstance = scene ? scene->Instantiate(_pageTemplate, parent) : nullptr;
}

void PageTransition::DestroyPageInstance() {
    if (_pageInstance) engine::Object::Destroy(_pageInstance.Get());
}
