#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace engine::ui {

Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      handleRect(other.handleRect),
      direction(other.direction),
      _value(other._value),
      _size(other._size) {}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}
void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
}
void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
}
void Scrollbar::OnBeginDrag(PointerEventData&) {}
void Scrollbar::OnDrag(PointerEventData&) {}
void Scrollbar::OnEnable() {
    Selectable::OnEnable();
}
void Scrollbar::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _value) return;
    _value = value;
    if (notify) _valueChanged.OnNext(value);
}

}  // namespace engine::ui
