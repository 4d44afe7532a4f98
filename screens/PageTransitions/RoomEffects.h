#pragma once
// What a room's page template carries beside its page view: the town's weather and its day and night
// ambience, the wharf's water heard by the shore, and every room's camera region (the tutorial rooms' on
// their own ground).

#include <cstdint>

#include "engine/core/GameObject.h"

namespace PageTransitions {

// Called after the page view and its object factory are built under `root`.
void AddRoomEffects(engine::GameObject& root, int64_t pageId);

}  // namespace PageTransitions
