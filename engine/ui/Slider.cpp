/*
 * Keeps a value inside a range and maps it to and from a position along a track. Presses and drags
 * pass through UpdateDrag, which turns the pointer into a share of 0..1, and then through
 * SetNormalizedValue. Every change of the value ends in Set, which clamps, drops repeats, moves
 * the visuals and only then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Track.h"

namespace engine::ui {

Slider::Slider(const Slider& other)
    : Selectable(other),
      direction(other.direction),
      _min(other._min),
      _max(other._max),
      _wholeNumbers(other._wholeNumbers),
      _value(other._value) {}

bool Slider::Vertical() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::SetRange(float minValue, float maxValue) {
    _min = minValue;
    _max = maxValue;
    Set(_value, true);
    // Set returns early when the value survives the new range, yet its place may have moved: 5 in
    // 0..10 sits at 0.5, but in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The range may run backwards (minimum 10, maximum 0). std::clamp needs its bounds in order,
    // so they are sorted here.
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // An empty range has no position to compute and would divide by zero. In a backwards range the
    // signs cancel: 2.5 in 10..0 gives 0.75.
    if (_max == _min) return 0;
    return math::Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float value) {
    Set(math::Lerp(_min, _max, math::Clamp01(value)), true);
}

void Slider::Set(float value, bool notify) {
    value = ClampValue(value);
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    // Sent last, so a subscriber that reads the slider or sets it again finds the value and the
    // visuals already in step.
    if (notify) _valueChanged.OnNext(value);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    // The fill spans from 0 to n, while the handle gets n for both ends.
    if (RectTransform* fill = fillRect.Get()) detail::SetTrackAnchors(*fill, Vertical(), Reversed(), 0, n);
    if (RectTransform* handle = handleRect.Get())
        detail::SetTrackAnchors(*handle, Vertical(), Reversed(), n, n);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's parent is the track when there is a handle, else the fill's. With neither,
    // dragging does nothing.
    RectTransform* child = handleRect ? handleRect.Get() : fillRect.Get();
    auto* track = child ? dynamic_cast<RectTransform*>(child->parent()) : nullptr;
    if (!track) return;
    if (auto t = detail::TrackPosition(*track, eventData, Vertical(), Reversed(), 0, {}))
        SetNormalizedValue(*t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The press has already moved the value, so the drag follows from the first movement without
    // waiting for a threshold.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
