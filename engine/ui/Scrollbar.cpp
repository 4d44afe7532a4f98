/*
 * Keeps a value and a handle size, both within 0..1, and shows them by setting the handle's
 * anchors along its parent, the track. Pointer presses and drags become a value in UpdateDrag and
 * go through Set, which redraws and notifies. OnPointerDown fixes the grab offset that the drags
 * after it rely on.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Track.h"

namespace engine::ui {

Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other), direction(other.direction), _value(other._value), _size(other._size) {}

bool Scrollbar::Vertical() const {
    return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
}

bool Scrollbar::Reversed() const {
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value stops here, so a listener that writes the same value back causes no loop.
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    if (notify) _valueChanged.OnNext(value);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // The handle's start runs over the length it leaves free: value 0.5 and size 0.2 give 0.4 to
    // 0.6, and value 1 gives 0.8 to 1.
    float lo = _value * (1 - _size);
    detail::SetTrackAnchors(*handle, Vertical(), Reversed(), lo, lo + _size);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    // The track is the handle's parent; a handle without a rectangle parent cannot be dragged.
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!track) return;
    if (auto t = detail::TrackPosition(*track, eventData, Vertical(), Reversed(), _size, _grabOffset))
        SetValue(*t);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    // Cleared first, so a jump on the track does not use the offset of an earlier grab.
    _grabOffset = {};
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // Held by the handle: keep the point held; on the track: the handle jumps there.
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                          detail::EventCameraFor(*this));
    if (local && handle->rect().Contains(*local)) {
        _grabOffset = *local - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

// The grab offset was already taken on the press, so the start of a drag has nothing to add.
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // Needed because Set skips the redraw when the value has not changed.
    UpdateVisuals();
}

}  // namespace engine::ui
