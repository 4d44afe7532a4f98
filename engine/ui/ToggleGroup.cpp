/*
 * Holds the registered toggles in the order they joined and controls how many are on. A toggle
 * turning on calls NotifyToggleOn, which switches the others off; EnsureValidState, run at start
 * and on enabling, turns the first one on when one is required.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& r : _toggles) {
        if (Toggle* t = r.Get(); t && t->isOn()) on.push_back(t);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Toggle::Set refuses to turn off the last active toggle without this flag, so it is raised
    // for the loop and then put back.
    bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (auto& r : std::vector<Ref<Toggle>>(_toggles)) {
        if (Toggle* t = r.Get()) t->Set(false, sendCallback);
    }
    allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // The loop runs over a copy because a subscriber may register or unregister toggles, which
    // would invalidate iterators into _toggles.
    for (auto& r : std::vector<Ref<Toggle>>(_toggles)) {
        Toggle* t = r.Get();
        if (!t || t == toggle || !t->isOn()) continue;
        t->_isOn = false;
        t->UpdateGraphic();
        if (sendCallback) t->_valueChanged.OnNext(false);
    }
}

void ToggleGroup::EnsureValidState() {
    // Empty references go first, so front() below is a toggle that still exists.
    std::erase_if(_toggles, [](const Ref<Toggle>& r) { return !r; });
    if (allowSwitchOff || AnyTogglesOn() || _toggles.empty()) return;
    _toggles.front()->SetIsOn(true);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& r : _toggles) {
        if (r.Get() == toggle) return;
    }
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

}  // namespace engine::ui
