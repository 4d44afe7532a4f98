/*
 * Scrolls a content rectangle by changing its anchored position, and keeps scrollbars and
 * listeners in step with it. Dragging, the wheel, inertia and the normalised setters end in
 * SetContentAnchoredPosition, which holds disabled axes still, clamps where asked and calls
 * NotifyIfMoved. Measuring and edge correction both start from contentBounds, worked out in the
 * view's local space and kept by transform stamps. OnBeginDrag must succeed before OnDrag acts,
 * and LateUpdate turns the drag's movement into the velocity that carries on after release.
 * NotifyIfMoved brings the bars up to date before it emits the new position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformPoints.h"
#include "engine/physics/SmoothDamp.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Track.h"

namespace engine::ui {

namespace {

// Returns a reference, so callers can write one axis of a position or of _velocity in place.
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A rectangle's start and length on one axis.
Vector2 AxisOf(const Rect& r, int axis) {
    return axis == 0 ? Vector2{r.x, r.width} : Vector2{r.y, r.height};
}

// How far an elastic edge follows a pull past it: less and less as the pull grows.
float RubberDelta(float overStretching, float viewSize) {
    // Without a view length there is nothing to scale by, and the next line would divide by zero.
    if (viewSize <= 0) return 0;
    // The result keeps the pull's sign and stays short of viewSize: in a view of 100, a pull of 50
    // gives about 21.6 and a pull of 100 about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Where the view stands over the content on one axis, 0 at its start and 1 at its end.
float NormalizedFrom(const Rect& bounds, const Rect& view, int axis) {
    float contentMin = AxisOf(bounds, axis).x, contentSize = AxisOf(bounds, axis).y;
    float viewMin = AxisOf(view, axis).x, viewSize = AxisOf(view, axis).y;
    // Content that fits has no hidden length to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize + 1e-3f) return viewMin > contentMin ? 1.0f : 0.0f;
    // With content from -50 to 250 and a view from 0 to 100 this is 50 / 200 = 0.25. Content
    // pulled past an edge gives a value outside 0..1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace

// Velocity, drag state and kept bounds also stay at their defaults, so a copy made in mid-drag
// starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

RectTransform* ScrollRect::ViewRectTransform() const {
    if (viewport) return viewport.Get();
    return AsRect(transform());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    Follow(_horizontalScrollbar, scrollbar, &ScrollRect::SetHorizontalNormalizedPosition);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    Follow(_verticalScrollbar, scrollbar, &ScrollRect::SetVerticalNormalizedPosition);
}

// Null just empties the slot. A replaced bar's subscription is not cancelled here; it goes quiet
// because the slot no longer equals the bar it captured.
void ScrollRect::Follow(Ref<Scrollbar>& slot, Scrollbar* scrollbar, void (ScrollRect::*set)(float)) {
    slot = scrollbar;
    if (scrollbar) {
        // Moving the bar scrolls, while it is still this view's bar; the view's own updates of it do not.
        scrollbar->OnValueChanged()
            .Subscribe(
                [this, self = Ref<ScrollRect>(this), &slot, bar = Ref<Scrollbar>(scrollbar), set](float v) {
                    // `self` has to be tested first: the slot and the flag are members of the
                    // view, which may be gone while the bar still lives.
                    if (self && slot == bar && !_scrollbarUpdating) (this->*set)(v);
                })
            .AddTo(scrollbar);
    }
    UpdateScrollbars();
}

Rect ScrollRect::viewRect() const {
    RectTransform* view = ViewRectTransform();
    return view ? view->rect() : Rect{};
}

namespace {

// The levels from the root down to a view, as of the view's stamp: the content moves far more often than
// the view, and each move maps its corners back through them. Stamps are never given twice, so a view made
// where a freed one lay is never taken for it. Main thread only, as all views are.
std::span<const InverseStep> ViewSteps(const RectTransform& view, std::uint64_t stamp) {
    struct Kept {
        const RectTransform* view = nullptr;
        std::uint64_t stamp = 0;
        std::vector<InverseStep> steps;
    };
    // Four slots are refilled in turn, so a changed stamp or a fifth view overwrites the oldest.
    // The returned span points into a slot and must be used before later calls can refill it.
    static std::array<Kept, 4> kept;
    static std::size_t next = 0;
    for (const Kept& k : kept)
        if (k.view == &view && k.stamp == stamp) return k.steps;
    Kept& slot = kept[next];
    next = (next + 1) % kept.size();
    InverseStepsOf(view, slot.steps);
    slot.view = &view;
    slot.stamp = stamp;
    return slot.steps;
}

}  // namespace

Rect ScrollRect::contentBounds() const {
    RectTransform* view = ViewRectTransform();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    // Both walks follow from the two maps and rectangles alone, and each transform's stamp changes with
    // those.
    const std::uint64_t contentStamp = c->worldStamp(), viewStamp = view->worldStamp();
    const KeptBounds& kept = _keptBounds;
    if (kept.content == c && kept.view == view && kept.contentStamp == contentStamp &&
        kept.viewStamp == viewStamp)
        return kept.bounds;
    auto corners = c->GetWorldCorners();
    InverseTransformPoints(ViewSteps(*view, viewStamp), corners);
    Rect bounds = RectTransformUtility::BoundsOf(corners);
    // Content smaller than the view counts as the view's size, around the content's pivot.
    Rect v = view->rect();
    Vector2 pivot = c->pivot;
    // The pivot decides which side grows: content 60 high in a view of 100 with pivot.y 1 gets all
    // 40 added below, so its top edge stays put.
    if (bounds.width < v.width) {
        float excess = v.width - bounds.width;
        bounds.x -= excess * pivot.x;
        bounds.width = v.width;
    }
    if (bounds.height < v.height) {
        float excess = v.height - bounds.height;
        bounds.y -= excess * pivot.y;
        bounds.height = v.height;
    }
    // Stored after the enlargement, so a hit returns the finished bounds.
    _keptBounds = {c, view, contentStamp, viewStamp, bounds};
    return bounds;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

// Each axis that moves is reported by itself, so listeners can see the new horizontal position
// with the old vertical one.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOn(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOn(1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOn(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOn(1, value);
}

float ScrollRect::NormalizedOn(int axis) const {
    return NormalizedFrom(contentBounds(), viewRect(), axis);
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect b = contentBounds(), v = viewRect();
    float hidden = AxisOf(b, axis).y - AxisOf(v, axis).y;
    // The content's start must lie `value` of the hidden length before the view's start: content
    // 300, view 100 from 0 and value 0.25 give -50. The content then moves by the difference from
    // its present start.
    float target = AxisOf(v, axis).x - value * hidden;
    Vector2 pos = c->anchoredPosition;
    AxisOf(pos, axis) += target - AxisOf(b, axis).x;
    SetContentAnchoredPosition(pos);
}

// The correction that brings the content back to its edge if it were first moved by `delta`; zero
// on an axis that is disabled or has no gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect b = contentBounds(), v = viewRect();
    Vector2 lo{b.x + delta.x, b.y + delta.y}, hi{b.xMax() + delta.x, b.yMax() + delta.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float viewMin = axis == 0 ? v.x : v.y, viewMax = axis == 0 ? v.xMax() : v.yMax();
        float minOffset = viewMin - AxisOf(lo, axis), maxOffset = viewMax - AxisOf(hi, axis);
        // Bounds are at least as large as the view, so a gap can open at one end at a time. View
        // 0..100 and moved content -210..90 leave 10 at the far end, giving +10. The tolerance
        // keeps rounding from counting as a gap.
        if (minOffset < -0.001f) {
            AxisOf(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            AxisOf(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A disabled axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Pressing on coasting content stops it, even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* view = ViewRectTransform();
    auto local = view ? RectTransformUtility::ScreenPointToLocalPointInRectangle(
                            *view, eventData.position, detail::EventCameraFor(*this))
                      : std::nullopt;
    // A failed conversion leaves _dragging false, so OnDrag and OnEndDrag ignore the whole
    // gesture.
    if (!local) return;
    _pointerStartLocal = *local;
    _contentStartPosition = content->anchoredPosition;
    _dragging = true;
    _beginDrag.OnNext(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* view = ViewRectTransform();
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                          detail::EventCameraFor(*this));
    if (!local) return;
    // Measured from the drag's start, not from the last event, so edge resistance does not build
    // up an error between pointer and content.
    Vector2 position = _contentStartPosition + (*local - _pointerStartLocal);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content exactly on the edge; the elastic case then gives back a damped part of
    // the overshoot. Pulled 50 past the edge of a 100 view, it stands about 21.6 past.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect v = viewRect();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
    _drag.OnNext(eventData);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !_dragging) return;
    _dragging = false;
    _endDrag.OnNext(eventData);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel goes up to see what is above: the content moves down.
    delta.y *= -1;
    // A view with one free axis takes the stronger of the two wheel directions, so a sideways
    // wheel also scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::Rebuild() {
    UpdateScrollbars();
    NotifyIfMoved();
}

void ScrollRect::UpdateScrollbars() {
    UpdateScrollbars(contentBounds(), viewRect());
}

void ScrollRect::UpdateScrollbars(const Rect& bounds, const Rect& view) {
    // A copy, since the bounds are worked out again between the two bars.
    Rect b = bounds;
    const Rect& v = view;
    // While this is set, the listener made in Follow ignores the values written to the bars below.
    _scrollbarUpdating = true;
    if (Scrollbar* h = _horizontalScrollbar.Get()) {
        // The handle covers the visible share: a view of 100 over content of 300 gives about 0.33.
        // Content without width fills the bar.
        h->SetSize(b.width > 0 ? math::Clamp01(v.width / b.width) : 1);
        h->SetValue(NormalizedFrom(b, v, 0));
        // The bar's listeners may have moved the content.
        b = contentBounds();
    }
    if (Scrollbar* s = _verticalScrollbar.Get()) {
        s->SetSize(b.height > 0 ? math::Clamp01(v.height / b.height) : 1);
        s->SetValue(NormalizedFrom(b, v, 1));
    }
    _scrollbarUpdating = false;
}

void ScrollRect::NotifyIfMoved() {
    if (!content) return;
    // The bounds take a walk up both hierarchies: once serves the position and both bars.
    const Rect b = contentBounds(), v = viewRect();
    const Vector2 n{NormalizedFrom(b, v, 0), NormalizedFrom(b, v, 1)};
    // Both are compared: resizing can change the normalised value without moving the content, and
    // content that fits can move while its value stays the same.
    if (n == _lastNormalized && content->anchoredPosition == _lastContentPosition) return;
    // Remembered before anything is notified, so a listener that calls back in without moving the
    // content returns above instead of looping.
    _lastNormalized = n;
    _lastContentPosition = content->anchoredPosition;
    UpdateScrollbars(b, v);
    _valueChanged.OnNext(n);
}

void ScrollRect::OnEnable() {
    // Content resting within its edges does not give -1, so the next NotifyIfMoved reports even if
    // nothing moved.
    _lastNormalized = {-1, -1};
}

// A drag cut off here emits no end-drag event, as OnEndDrag then finds _dragging false.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !scene()) return;
    float dt = scene()->time().unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    // Nothing to do for content at rest within its edges; during a drag the pointer alone places
    // it.
    if (!_dragging && dt > 0 && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = AxisOf(_velocity, axis);
            if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                float p = AxisOf(position, axis);
                // `v` refers into _velocity, so the spring takes over the speed the content
                // arrived with and keeps it between frames.
                AxisOf(position, axis) = SmoothDamp(p, p + AxisOf(offset, axis), v, elasticity, dt);
                // A spring that has spent its speed rests on the edge: started again from rest each frame it
                // would creep at it for seconds, past the end and still, yet not scrolling by its speed.
                if (std::abs(v) < 1) {
                    v = 0;
                    AxisOf(position, axis) = p + AxisOf(offset, axis);
                }
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 is about 367 after half a second and 135 after one.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                AxisOf(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition);
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        Vector2 current = c->anchoredPosition;
        // Speed is taken from how far the content really moved since the last frame, so resistance
        // at an edge lowers it too.
        Vector2 measured = (current - _previousPosition) / dt;
        // Blending evens out jerky frames: at dt 0.02 the new measurement counts for 20%, and from
        // 0.1 up it replaces the old speed.
        _velocity = Vector2::Lerp(_velocity, measured, std::min(1.0f, dt * 10));
    }
    // Must follow the measurement above, and runs every frame so that a new drag does not start
    // from a stale position.
    _previousPosition = c->anchoredPosition;
    // Catches moves and resizes that other code made directly on the transforms.
    NotifyIfMoved();
}

}  // namespace engine::ui
