#include "engine/ui/EventSystem.h"

namespace engine::ui {

EventSystem* EventSystem::current() {
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2) const {
    return {};
}

void EventSystem::RaycastAll(const PointerEventData&, std::vector<RaycastResult>& results) const {
    results.clear();
}

bool EventSystem::IsPointerOverGameObject(int) const {
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    _selected = object;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {}
void EventSystem::OnEnable() {}
void EventSystem::OnDisable() {}
void EventSystem::OnDestroy() {}

}  // namespace engine::ui
