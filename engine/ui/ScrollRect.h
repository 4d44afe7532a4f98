#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, the mouse wheel or code, with
// inertia after a drag and an elastic or clamped edge. The normalised position runs 0..1 on each axis:
// (0, 0) shows the content's bottom-left, (0, 1) its top-left (a list scrolled to its start). Movement runs
// in LateUpdate on real time. Content larger than the viewport scrolls; smaller content does not move.
// Disabling the component stops it taking drags and moving.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Scrollbar;

enum class MovementType {
    // No edge.
    Unrestricted,
    // Past the edge while dragged, springing back after.
    Elastic,
    // Never past the edge.
    Clamped,
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ScrollRect() = default;
    // A copy has its own streams and no content, viewport or scrollbars (they would be the original's).
    ScrollRect(const ScrollRect& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }

    // What moves; its anchored position is the scroll position.
    Ref<RectTransform> content;
    // The visible window; none means the scroll view's own rectangle.
    Ref<RectTransform> viewport;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back (about).
    float elasticity = 0.1f;
    bool inertia = true;
    // Velocity kept per second after a drag.
    float decelerationRate = 0.135f;
    // Content pixels per wheel step.
    float scrollSensitivity = 1;

    Scrollbar* horizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Content units per second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    bool isDragging() const { return _dragging; }

    // The viewport's rectangle and the content's bounds, both in the viewport's local space.
    Rect viewRect() const;
    Rect contentBounds() const;

    // Moves the content to this anchored position (clamped for Clamped movement) and reports the move.
    void SetContentAnchoredPosition(Vector2 position);

    // Scrolled: the normalised position after every move of the content (drag, inertia, wheel or code).
    rx::Observable<Vector2> OnValueChanged() const { return _valueChanged; }
    rx::Observable<PointerEventData> OnBeginDragAsObservable() const { return _beginDrag; }
    rx::Observable<PointerEventData> OnDragAsObservable() const { return _drag; }
    rx::Observable<PointerEventData> OnEndDragAsObservable() const { return _endDrag; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // Brings bounds, scrollbars and the value stream up to date now (after code changed the content's size).
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* ViewRectTransform() const;
    void Follow(Ref<Scrollbar>& slot, Scrollbar* scrollbar, void (ScrollRect::*set)(float));
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    void UpdateScrollbars();
    // The same with the bounds and view of the moment, worked out once by the caller.
    void UpdateScrollbars(const Rect& bounds, const Rect& view);
    void NotifyIfMoved();

    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _lastContentPosition;
    Vector2 _previousPosition;
    Vector2 _lastNormalized = {-1, -1};
    bool _scrollbarUpdating = false;
    // The content's bounds as last worked out, kept while neither transform's map has changed.
    struct KeptBounds {
        const RectTransform* content = nullptr;
        const RectTransform* view = nullptr;
        std::uint64_t contentStamp = 0, viewStamp = 0;
        Rect bounds;
    };
    mutable KeptBounds _keptBounds;
    rx::Subject<Vector2> _valueChanged;
    rx::Subject<PointerEventData> _beginDrag;
    rx::Subject<PointerEventData> _drag;
    rx::Subject<PointerEventData> _endDrag;
};

}  // namespace engine::ui
