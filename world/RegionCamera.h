#pragma once
// The play camera and the camera regions of a room. For now they hold what the page router wires into them
// at a page change and the camera a page may move; following and region clamping come with the camera.

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"

// A rectangle the camera stays inside: p0 the left-top corner, p1 the right-bottom one (world units).
struct Region {
    Region() = default;
    Region(engine::Vector2 leftTop, engine::Vector2 rightBottom) : p0(leftTop), p1(rightBottom) {}
    Region(float x0, float y0, float x1, float y1) : p0{x0, y0}, p1{x1, y1} {}
    float Width() const { return std::fabs(p1.x - p0.x); }
    float Height() const { return std::fabs(p1.y - p0.y); }
    // Strictly inside on all four sides.
    bool Contains(engine::Vector2 position) const {
        return p0.x < position.x && position.x < p1.x && p1.y < position.y && position.y < p0.y;
    }
    engine::Vector2 p0;
    engine::Vector2 p1;
};

// The camera regions of one room, found in its world page.
class RegionHandler : public engine::Cloneable<RegionHandler> {
public:
    std::vector<Region> regionList;
    // The handler holds this region alone.
    void AddRegion(const Region& region) {
        regionList.clear();
        regionList.push_back(region);
    }
};

class RegionCamera : public engine::Cloneable<RegionCamera> {
public:
    // The camera this component drives; taken from its object when it starts unless the scene set it.
    engine::Ref<engine::Camera> cam;
    // Where the active region comes from; none outside a world room.
    engine::Ref<RegionHandler> regionHandler;
    // The own avatar, followed by the camera.
    engine::Ref<engine::GameObject> objectToFollow;

    // The driven camera, looked up on this object or below it until it is known; none when there is no
    // camera there, and pages that move it then move nothing.
    engine::Camera* CurrentCamera() {
        if (!cam) cam = gameObject()->GetComponentInChildren<engine::Camera>();
        return cam.Get();
    }

protected:
    void Start() override { (void)CurrentCamera(); }
};
