#pragma once
// The play camera and the camera regions of a room. For now they hold what the page router wires into them
// at a page change and the camera a page may move; following and region clamping come with the camera.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"

// The camera regions of one room, found in its world page.
class RegionHandler : public engine::Cloneable<RegionHandler> {};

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
