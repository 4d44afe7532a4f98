/*
 * Turns pointer, selection and enable events into one visual state and tints the target graphic to
 * match. Handlers change a flag and then call EvaluateAndTransition, which derives the state
 * afresh from all the flags through currentSelectionState and passes it to DoStateTransition.
 * Nothing stores the resulting state, so a new flag needs only a place in that order of
 * precedence.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// The pointer and selection flags are left out too, so a copy made from a pressed or selected
// widget starts with all three false.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      colors(other.colors),
      colorTint(other.colorTint),
      _interactable(other._interactable) {}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && gameObject() && CanvasGroup::InteractableFor(*gameObject());
}

// The first match wins: a widget that is both selected and under the pointer shows Selected, and
// one that may not be used shows Disabled even while held down.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when the widget is not interactable. Disabled still wins then, but if the
    // widget is enabled during the press, it shows Pressed.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    _selected = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    _selected = false;
    EvaluateAndTransition();
}

void Selectable::Select() {
    if (auto* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EvaluateAndTransition();
}

// The pointer flags are cleared so that a widget hidden while pressed does not come back pressed.
// The selection flag stays, as it follows OnSelect and OnDeselect alone.
void Selectable::OnDisable() {
    _pointerDown = _pointerInside = false;
    if (Graphic* g = targetGraphic.Get(); g && colorTint) g->SetTransitionTint(Color::White());
}

void Selectable::EvaluateAndTransition() {
    // Flags may change while the widget is inactive without touching the tint; OnEnable calls this
    // again and catches up.
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState());
}

void Selectable::DoStateTransition(SelectionState state) {
    Graphic* g = targetGraphic.Get();
    if (!g || !colorTint) return;
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    g->SetTransitionTint(tint * colors.colorMultiplier);
}

}  // namespace engine::ui
