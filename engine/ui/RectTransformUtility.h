#pragma once
// Between screen points and interface rectangles. `camera` is the canvas's event camera: nullptr for
// overlay canvases, whose drawing space is screen pixels. World-space rectangles are met where the camera's
// ray crosses their plane (they face the camera; only rotation about z is supported).

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace engine::ui {

namespace RectTransformUtility {
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
// Where the screen point meets the rectangle's plane, in world (drawing) space; none when the ray misses it.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                          const Camera* camera);
// The same in the rectangle's local space (the pivot at the origin).
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                          const Camera* camera);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
// The rectangle's bounds on the screen, in pixels from the lower-left corner.
Rect ScreenRect(const RectTransform& rect, const Camera* camera);
// The x-y bounds of four corners.
Rect BoundsOf(const std::array<Vector3, 4>& corners);
// The common part of two rectangles; empty (zero size) when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
}  // namespace RectTransformUtility

}  // namespace engine::ui
