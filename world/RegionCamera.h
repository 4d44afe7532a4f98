#pragma once
// The play camera and the camera regions of a room. For now they hold what the page router wires into them
// at a page change; following and region clamping come with the camera.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The camera regions of one room, found in its world page.
class RegionHandler : public engine::Cloneable<RegionHandler> {};

class RegionCamera : public engine::Cloneable<RegionCamera> {
public:
    // Where the active region comes from; none outside a world room.
    engine::Ref<RegionHandler> regionHandler;
    // The own avatar, followed by the camera.
    engine::Ref<engine::GameObject> objectToFollow;
};
