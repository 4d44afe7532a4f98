#pragma once
// The order the drawing path draws renderers in: by sorting group (outermost first), then by sorting
// layer, order and creation inside each group, so a group's renderers stay together at the group's place.

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Scene;

struct DrawItem {
    Renderer* renderer;
    // The layer and order the renderer takes part in sorting at the top level: its outermost group's, or
    // its own. Masks choose the renderers they act on by these.
    int layer;
    std::int32_t order;
};

// The active and enabled renderers of the scene, back to front.
std::vector<DrawItem> SortedRenderers(const Scene& scene);

}  // namespace engine
