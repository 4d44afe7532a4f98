#pragma once
// A press button that clicks once on a tap and, held longer than holdTime, clicks every chargeDurationMax
// for as long as it is held (the quantity and zoom steppers). All such buttons share the world controller's
// click token, so a release clicks only when no drag and no other press came in between.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/EventSystem.h"

class QualityButton : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler {
public:
    QualityButton();
    QualityButton(const QualityButton& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<QualityButton>(*this); }

    float holdTime = 0.7f;
    float chargeDurationMax = 0.1f;
    float chargeDurationCurrent = 0;
    bool held = false;

    engine::rx::Observable<engine::rx::Unit> OnClickEvent() const { return _click.AsObservable(); }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData& eventData) override;

    // The same steps as the pointer gives them, for owners and tests that drive the button directly.
    void Press();
    void Release();
    void Exit();
    void Drag();

    int32_t Identity() const { return _identity; }

protected:
    void Update() override;

private:
    engine::Routine LongPress();
    void CancelLongPress();

    int32_t _identity;
    engine::RoutineHandle _longPress;
    engine::rx::Subject<engine::rx::Unit> _click;
};
