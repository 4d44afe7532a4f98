#include "engine/ui/ScrollRect.h"

#include "engine/core/Transform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    _horizontalScrollbar = scrollbar;
}
void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    _verticalScrollbar = scrollbar;
}
Vector2 ScrollRect::normalizedPosition() const {
    return {};
}
void ScrollRect::SetNormalizedPosition(Vector2) {}
float ScrollRect::horizontalNormalizedPosition() const {
    return 0;
}
void ScrollRect::SetHorizontalNormalizedPosition(float) {}
float ScrollRect::verticalNormalizedPosition() const {
    return 0;
}
void ScrollRect::SetVerticalNormalizedPosition(float) {}
Rect ScrollRect::viewRect() const {
    return {};
}
Rect ScrollRect::contentBounds() const {
    return {};
}
void ScrollRect::SetContentAnchoredPosition(Vector2) {}
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}
void ScrollRect::OnBeginDrag(PointerEventData&) {}
void ScrollRect::OnDrag(PointerEventData&) {}
void ScrollRect::OnEndDrag(PointerEventData&) {}
void ScrollRect::OnScroll(PointerEventData&) {}
void ScrollRect::Rebuild() {}
void ScrollRect::OnEnable() {}
void ScrollRect::OnDisable() {}
void ScrollRect::LateUpdate() {}

}  // namespace engine::ui
