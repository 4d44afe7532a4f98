#pragma once
// The order the drawing path draws renderers in: by sorting group (outermost first), then by sorting
// layer, order and creation inside each group, so a group's renderers stay together at the group's place.

#include <cstdint>
#include <vector>

namespace engine {

class RenderGroup;
class Renderer;
class Scene;

struct DrawItem {
    Renderer* renderer;
    // The layer and order the renderer takes part in sorting at the top level: its outermost group's, or
    // its own. Masks choose the renderers they act on by these.
    int layer;
    std::int32_t order;
    // The picture the renderer draws into (RenderGroup), or nullptr. A group's renderers that sort next to
    // each other are drawn as one.
    const RenderGroup* group = nullptr;
};

// The active and enabled renderers of the scene, back to front. The order is kept: it is sorted again only
// after a renderer joined or left the scene's list or some key changed (a layer, an order, a group, a
// parent), and then mostly by moving the few that changed.
std::vector<DrawItem> SortedRenderers(const Scene& scene);
// The same without the copy; valid until the next call for this scene.
const std::vector<DrawItem>& SortedRendererList(const Scene& scene);

// Something the keys depend on changed; the renderers concerned were told (Renderer::SortKeyChanged).
void DrawOrderChanged();

}  // namespace engine
