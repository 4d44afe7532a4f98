#pragma once
// A press target with two events: a tap, and a press held past holdTime. A held press does not also count
// as a tap when it is let go. The owner plays its sound.

#include <memory>

#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/EventSystem.h"

class ButtonLongPress : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::ILongPressHandler {
public:
    ButtonLongPress() = default;
    // A copy has its own streams.
    ButtonLongPress(const ButtonLongPress& other)
        : Component(other), holdTime(other.holdTime), interactable(other.interactable) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ButtonLongPress>(*this); }

    // Real seconds to a long press.
    float holdTime = 0.5f;
    bool interactable = true;

    engine::rx::Observable<engine::rx::Unit> OnClickEvent() const { return _click.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> OnLongPressEvent() const { return _longPress.AsObservable(); }

    // The same as a tap or a long press by the pointer.
    void Click();
    void LongPress();

    void OnPointerDown(engine::ui::PointerEventData&) override { _heldLong = false; }
    void OnPointerClick(engine::ui::PointerEventData&) override;
    float longPressHoldTime() const override { return holdTime; }
    void OnLongPress(engine::ui::PointerEventData&) override;

private:
    engine::rx::Subject<engine::rx::Unit> _click;
    engine::rx::Subject<engine::rx::Unit> _longPress;
    bool _heldLong = false;
};
