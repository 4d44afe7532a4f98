#pragma once
// A camera: orthographic or perspective, looking along +z from its object's world position (rotation is
// not applied). Screen points are pixels from the lower-left corner of what the camera draws into (its
// target texture, or the screen), with z the distance in front of the camera; viewport points are the
// same in 0..1 of the camera's own rectangle. Several cameras draw in the order of their depth.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;
class Texture2D;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    // Where the ray meets the plane z = 0, at distance -origin.z / direction.z; none when it runs along the
    // plane or away from it.
    std::optional<Vector3> HitZ0() const;
};

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Cloneable<Camera> {
public:
    bool orthographic = true;
    // Half the view's height in world units.
    float orthographicSize = 5;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Lower depths draw first; equal depths in creation order.
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = {0.19f, 0.30f, 0.47f, 1};
    // Of the target, in 0..1.
    Rect rect = {0, 0, 1, 1};
    // Draws renderers whose object's layer bit is set.
    std::uint32_t cullingMask = 0xffffffffu;
    // When set, the camera draws into this texture instead of the screen, before the screen cameras.
    std::shared_ptr<Texture2D> targetTexture;

    // Width over height of the camera's pixel rectangle, unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }

    // The camera's rectangle in target pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Size of what the camera draws into: its target texture, else the screen.
    Vector2Int targetSize() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The enabled cameras of the scene on active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> AllCameras(const Scene& scene);
    // The first of them tagged "MainCamera", else the first of them; nullptr when there is none.
    static Camera* Main(const Scene& scene);

    std::uint64_t creationSequence() const { return _sequence; }

    Camera();
    Camera(const Camera& other);

private:
    float HalfHeightAt(float distance) const;

    float _aspect = 0;
    std::uint64_t _sequence;
};

// Sets an orthographic camera on the same object so that a target half-height in world units fills the
// view, and reports how many screen pixels show one asset pixel.
class PixelPerfectCamera : public Cloneable<PixelPerfectCamera> {
public:
    // Asset pixels per world unit.
    float assetsPPU = 100;
    // Half the height of the world to show, in world units.
    float targetHalfHeight = 3.2f;

    // Makes the camera orthographic with the target half-height as its size and recomputes the ratio.
    // Returns the size; 0 without a camera, and the ratio stays.
    float Adjust();
    // Screen pixels per asset pixel after the last Adjust: the camera's pixel height over the asset pixels
    // it shows. A larger half-height gives a smaller ratio.
    float pixelRatio() const { return _pixelRatio; }

private:
    float _pixelRatio = 1;
};

}  // namespace engine
