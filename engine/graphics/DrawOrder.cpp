#include "engine/graphics/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"

namespace engine {
namespace {

struct Level {
    int layer;
    std::int32_t order;
    std::uint64_t sequence;
    auto Tie() const { return std::tie(layer, order, sequence); }
};

struct Keyed {
    DrawItem item;
    std::vector<Level> key;  // outermost group first, the renderer last
};

}  // namespace

std::vector<DrawItem> SortedRenderers(const Scene& scene) {
    std::vector<Keyed> keyed;
    // The scene's list, not a search: this runs every frame.
    for (Renderer* r : scene.Listed<Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        Keyed k{{r, 0, 0}, {}};
        k.key.push_back({r->sortingLayerID(), r->sortingOrder(), r->creationSequence()});
        for (const GameObject* o = r->gameObject(); o; o = o->parent()) {
            for (SortingGroup* g : o->GetComponents<SortingGroup>()) {
                if (g->enabled())
                    k.key.push_back({g->sortingLayerID(), g->sortingOrder(), g->creationSequence()});
            }
        }
        std::reverse(k.key.begin(), k.key.end());
        k.item.layer = k.key.front().layer;
        k.item.order = k.key.front().order;
        keyed.push_back(std::move(k));
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(),
                                            [](const Level& x, const Level& y) { return x.Tie() < y.Tie(); });
    });
    std::vector<DrawItem> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.item);
    return out;
}

}  // namespace engine
