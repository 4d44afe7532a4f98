#pragma once
// Base of what draws over every camera in screen pixels (the interface's screen-space canvases): the
// drawing path draws these after the cameras, sorted by layer, order and creation like renderers.
// Quad corners are screen pixels from the lower-left corner; z is not read.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingLayers.h"

namespace engine {

class ScreenOverlay : public Component, public SortingPlace {
public:
    // Listed in its scene while active and enabled (Scene::ForEachListed<ScreenOverlay>), for the drawing
    // path and the canvases' own per-frame walks.
    ScreenOverlay() { ListIn(Scene::RegistryOf<ScreenOverlay>()); }
    // Appends what this overlay draws now, for a screen of the given size. Called only while it is active
    // and enabled.
    virtual void EmitScreenQuads(DrawList& list, Vector2Int screenSize) const = 0;
};

}  // namespace engine
