/*
 * Keeps a toggle's value, its group, its check graphic and its value stream in step. Clicks and
 * both setters end in Set, which may refuse to turn off, then stores the value, lets the group
 * turn the others off, updates the graphic and announces last. Group membership follows enabling
 * and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

Toggle::Toggle(const Toggle& other) : Selectable(other), _isOn(other._isOn) {}

Toggle::~Toggle() {
    if (ToggleGroup* g = _group.Get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(this);
    _group = group;
    // A toggle that is not active only remembers the group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) group->Register(this);
    if (group && _isOn && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    ToggleGroup* g = _group.Get();
    // The group's only toggle that is on stays on unless the group allows none.
    if (!value && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool anotherOn = false;
        for (Toggle* t : g->ActiveToggles()) anotherOn = anotherOn || t != this;
        if (!anotherOn) return;
    }
    // Stored before the group is told, so a subscriber hearing another toggle go off already sees
    // this one on.
    _isOn = value;
    if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) _valueChanged.OnNext(value);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) {
        g->Register(this);
        // A toggle that was set on while disabled turns the group's others off now, and they
        // announce it.
        if (_isOn) g->NotifyToggleOn(this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = _group.Get()) g->Unregister(this);
}

}  // namespace engine::ui
