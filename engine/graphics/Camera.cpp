/*
 * Maps points between world, viewport and screen space, casts rays from the screen and puts a
 * scene's cameras in drawing order. The conversions rest on two helpers: pixelRect for the
 * camera's place in its target, and HalfHeightAt for how much world is visible at a distance.
 * Screen conversions go through viewport space, so a change to either helper reaches them all.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextCamera{1};
}

std::optional<Vector3> Ray::HitZ0() const {
    if (direction.z == 0) return std::nullopt;
    // From z = -10 with direction z 0.5 the distance is 20. An origin already on the plane gives 0
    // and counts as a hit.
    float distance = -origin.z / direction.z;
    if (distance < 0) return std::nullopt;
    Vector3 hit = GetPoint(distance);
    // Removes the rounding error GetPoint may leave, so callers get exactly 0.
    hit.z = 0;
    return hit;
}

Camera::Camera() : _sequence(g_nextCamera.fetch_add(1)) {
    ListIn(Scene::RegistryOf<Camera>());
}
// A copy takes a number of its own, so the sequence still separates it from its source when depths
// are equal.
Camera::Camera(const Camera& other) : Cloneable<Camera>(other), _sequence(g_nextCamera.fetch_add(1)) {}

Vector2Int Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return {Screen::width(), Screen::height()};
}

// On an 800 by 600 target, a rect of {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}.
Rect Camera::pixelRect() const {
    Vector2Int t = targetSize();
    return {rect.x * t.x, rect.y * t.y, rect.width * t.x, rect.height * t.y};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // Zero means not set, which is what ResetAspect stores; a negative value is treated the same
    // way.
    if (_aspect > 0) return _aspect;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // With a 60 degree field of view, half of it is 30, so at distance 10 about 5.77 units are
    // visible above the centre.
    return distance * std::tan(fieldOfView * 0.5f * math::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = transform()->position();
    Vector3 d = world - eye;
    // In perspective a point behind the camera gives a negative half-height, so its x and y come
    // out mirrored; the negative z returned tells callers so.
    float halfH = HalfHeightAt(d.z);
    float halfW = halfH * aspect();
    // A perspective point level with the eye has no visible extent to divide by, so it maps to the
    // centre.
    if (halfH == 0) return {0.5f, 0.5f, d.z};
    return {0.5f + d.x / (2 * halfW), 0.5f + d.y / (2 * halfH), d.z};
}

// Undoes WorldToViewportPoint when z is the distance in front of the camera. In perspective a z of
// 0 puts every point at the eye.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = transform()->position();
    float halfH = HalfHeightAt(viewport.z);
    float halfW = halfH * aspect();
    return {eye.x + (viewport.x - 0.5f) * 2 * halfW, eye.y + (viewport.y - 0.5f) * 2 * halfH,
            eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {nearPoint, {0, 0, 1}};
    Vector3 dir = nearPoint - transform()->position();
    float length = dir.Magnitude();
    // A near plane at distance 0 puts the point on the eye, leaving no direction to normalise, so
    // the ray looks straight ahead.
    return {nearPoint, length > 0 ? dir / length : Vector3{0, 0, 1}};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::vector<Camera*> Camera::AllCameras(const Scene& scene) {
    std::vector<Camera*> cameras;
    scene.ForEachListed<Camera>([&cameras](Camera* c) {
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    });
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->_sequence < b->_sequence;
    });
    return cameras;
}

Camera* Camera::Main(const Scene& scene) {
    auto cameras = AllCameras(scene);
    for (Camera* c : cameras) {
        if (c->gameObject()->tag == "MainCamera") return c;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

float PixelPerfectCamera::Adjust() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return 0;
    // The floor keeps the division below away from zero for a zero or negative target.
    float half = std::max(targetHalfHeight, 1e-4f);
    camera->orthographic = true;
    camera->orthographicSize = half;
    // With 640 pixels, a half-height of 3.2 and 100 pixels per unit, 640 / (6.4 * 100) gives a
    // ratio of 1.
    _pixelRatio = static_cast<float>(camera->pixelHeight()) / (2 * half * assetsPPU);
    return half;
}

}  // namespace engine
