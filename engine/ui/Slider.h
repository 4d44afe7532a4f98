#pragma once
// A slider: a value between a minimum and a maximum, set by pressing or dragging along its track. The fill
// grows from the track's start to the value, the handle sits at the value.

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Slider() = default;
    // A copy has its own value stream and no fill or handle.
    Slider(const Slider& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

    // Children of the track (their parent's rectangle).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void SetRange(float minValue, float maxValue);
    // Rounds every value to a whole number.
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float value() const { return _value; }
    // Clamped (and rounded); announced when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    rx::Observable<float> OnValueChangedAsObservable() const { return _valueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool Vertical() const;
    bool Reversed() const;

    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    rx::Subject<float> _valueChanged;
};

}  // namespace engine::ui
