/*
 * Creates the template's instance lazily and keeps a reference that tests false once the object is
 * gone, which is what makes Instance() build a new one.
 */
#include "foundation/NodeFactory.h"

engine::GameObject* NodeFactory::Instance() {
    if (!_instance) _instance = scene()->Instantiate(_template, transform());
    return _instance.Get();
}

void NodeFactory::Destroy() {
    if (_instance) engine::Object::Destroy(_instance.Get());
    // Forgotten at once, so HasInstance() is false straight after this call.
    _instance.Reset();
}

engine::RectTransform* NodeFactory::ReturnRectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void NodeFactory::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void NodeFactory::Awake() {
    if (CreateOnWake) Instance();
}
