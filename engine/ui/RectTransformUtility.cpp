/*
 * Converts between screen pixels and rectangles, with a null camera meaning that both spaces share
 * x and y. The hit test is a chain: screen point to the rectangle's plane, then to local space,
 * then a check against the local rectangle, and a miss at the first step passes through as no
 * value or false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"

namespace engine::ui {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screen,
                                                                                const Camera* camera) {
    // The plane is taken as constant z at the rectangle's position, so any tilt of the rectangle
    // is ignored.
    float z = rect.position().z;
    if (!camera) return Vector3{screen.x, screen.y, z};
    Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
    // From z -10 with direction z 1, a plane at z 0 is met at t = 10. A negative t means the plane
    // lies behind the ray's origin.
    float t = (z - ray.origin.z) / ray.direction.z;
    if (t < 0) return std::nullopt;
    return ray.GetPoint(t);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screen,
                                                                                const Camera* camera) {
    auto world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world) return std::nullopt;
    Vector3 local = rect.InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screen, camera);
    // Testing in local space makes a rotated or scaled rectangle work without extra code.
    return local && rect.rect().Contains(*local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    auto corners = rect.GetWorldCorners();
    for (Vector3& c : corners) c = WorldToScreenPoint(camera, c);
    return BoundsOf(corners);
}

Rect RectTransformUtility::BoundsOf(const std::array<Vector3, 4>& c) {
    return Rect::MinMax(
        std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
        std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
}

Rect RectTransformUtility::Intersection(const Rect& a, const Rect& b) {
    Rect r = Rect::MinMax(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.xMax(), b.xMax()),
                          std::min(a.yMax(), b.yMax()));
    // Rectangles apart give a negative extent: x 0 to 10 and 20 to 30 give 10 - 20 = -10, clamped
    // to 0. The position is then still x 20, so test the size, not the origin.
    r.width = std::max(r.width, 0.0f);
    r.height = std::max(r.height, 0.0f);
    return r;
}

}  // namespace engine::ui
