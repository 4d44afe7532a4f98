#pragma once
// The base of widgets that take input (buttons, toggles, sliders, scrollbars, input fields): the
// interactable switch, which the canvas groups above may overrule, the pointer state, selection by a press,
// and a colour tint of the target graphic for each state.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color selectedColor = {0.96f, 0.96f, 0.96f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Selectable() = default;
    // A copy (of a template) keeps no references to other objects: they would still name the original's
    // children. The target graphic is found again on the copy's own object.
    Selectable(const Selectable& other);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and every canvas group above allows it.
    bool IsInteractable() const;

    // Tinted by state (transitionTint); none: no tint.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    // Tints the target graphic by state; off leaves it alone.
    bool colorTint = true;

    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }
    bool hasSelection() const { return _selected; }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Makes this the event system's selected object.
    void Select();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the state's look; derived widgets may add to it.
    virtual void DoStateTransition(SelectionState state);
    void EvaluateAndTransition();

private:
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
};

}  // namespace engine::ui
