#include "engine/graphics/DrawOrder.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/RenderGroup.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"

namespace engine {
namespace {

// Grows whenever some renderer's key went stale, in any scene.
std::uint64_t g_keysChanged = 1;
std::uint64_t g_nextGeneration = 1;

// Above this many new or moved renderers a full sort beats inserting them one by one.
constexpr std::size_t kInsertLimit = 16;

// What a scene's drawing order keeps between frames.
struct KeptOrder {
    std::vector<Renderer*> sorted;
    std::vector<DrawItem> items;
    std::uint64_t listVersion = ~std::uint64_t{0};
    std::uint64_t keysVersion = 0;
    std::uint64_t generation = 0;
    // Scratch, kept for its capacity.
    std::vector<Renderer*> slots, fresh;
    // The nearest enabled RenderGroup above each renderer that has one, made with its key (a renderer
    // made where a gone one was starts with a stale key, so its entry is made again).
    std::unordered_map<const Renderer*, const RenderGroup*> groups;
};

}  // namespace

struct DrawOrderAccess {
    using Level = Renderer::SortLevel;

    static bool Before(const Renderer* a, const Renderer* b) {
        return std::lexicographical_compare(a->_sortKey.begin(), a->_sortKey.end(), b->_sortKey.begin(),
                                            b->_sortKey.end(), [](const Level& x, const Level& y) {
                                                return std::tie(x.layer, x.order, x.sequence) <
                                                       std::tie(y.layer, y.order, y.sequence);
                                            });
    }

    static void MakeKey(Renderer& r, KeptOrder& k) {
        r._sortKey.clear();
        r._sortKey.push_back({r.sortingLayerID(), r.sortingOrder(), r.creationSequence()});
        const RenderGroup* group = nullptr;
        for (const GameObject* o = r.gameObject(); o; o = o->parent()) {
            if (!group) {
                o->ForEachComponent<RenderGroup>([&group](RenderGroup* g) {
                    if (g->enabled() && !group) group = g;
                });
            }
            o->ForEachComponent<SortingGroup>([&r](SortingGroup* g) {
                if (g->enabled())
                    r._sortKey.push_back({g->sortingLayerID(), g->sortingOrder(), g->creationSequence()});
            });
        }
        std::reverse(r._sortKey.begin(), r._sortKey.end());
        r._sortKeyStale = false;
        if (group) {
            k.groups[&r] = group;
        } else {
            k.groups.erase(&r);
        }
    }

    static void Refresh(const Scene& scene, KeptOrder& k) {
        const std::uint64_t listVersion = scene.ListedVersion<Renderer>();
        std::size_t moved = 0;
        if (listVersion != k.listVersion) {
            // The list is in no order; rebuild from it, keeping the last sorted order of those still in it.
            k.slots.assign(k.sorted.size(), nullptr);
            k.fresh.clear();
            scene.ForEachListed<Renderer>([&k](Renderer* r) {
                if (!r->isActiveAndEnabled()) return;
                if (r->_drawGeneration == k.generation && k.generation && r->_drawRank < k.slots.size() &&
                    !k.slots[r->_drawRank]) {
                    k.slots[r->_drawRank] = r;
                } else {
                    r->_sortKeyStale = true;  // its groups may have changed while it was away
                    k.fresh.push_back(r);
                }
            });
            k.sorted.clear();
            for (Renderer* r : k.slots) {
                if (r) k.sorted.push_back(r);
            }
            k.sorted.insert(k.sorted.end(), k.fresh.begin(), k.fresh.end());
            moved = k.fresh.size();
            k.listVersion = listVersion;
        }
        for (Renderer* r : k.sorted) {
            if (r->_sortKeyStale) {
                MakeKey(*r, k);
                ++moved;
            }
        }
        k.keysVersion = g_keysChanged;
        if (moved > kInsertLimit) {
            std::sort(k.sorted.begin(), k.sorted.end(), Before);
        } else if (moved) {
            // Nearly sorted: an insertion sort moves the few that changed.
            for (std::size_t i = 1; i < k.sorted.size(); ++i) {
                Renderer* r = k.sorted[i];
                std::size_t j = i;
                for (; j > 0 && Before(r, k.sorted[j - 1]); --j) k.sorted[j] = k.sorted[j - 1];
                k.sorted[j] = r;
            }
        }
        k.generation = g_nextGeneration++;
        if (k.groups.size() > 2 * k.sorted.size() + 64) {
            // Gone renderers' entries: keep only those still drawn.
            std::unordered_map<const Renderer*, const RenderGroup*> kept;
            for (Renderer* r : k.sorted) {
                if (const auto found = k.groups.find(r); found != k.groups.end()) kept.insert(*found);
            }
            k.groups.swap(kept);
        }
        k.items.clear();
        for (std::size_t i = 0; i < k.sorted.size(); ++i) {
            Renderer* r = k.sorted[i];
            r->_drawRank = i;
            r->_drawGeneration = k.generation;
            const RenderGroup* group = nullptr;
            if (!k.groups.empty()) {
                const auto found = k.groups.find(r);
                if (found != k.groups.end()) group = found->second;
            }
            k.items.push_back({r, r->_sortKey.front().layer, r->_sortKey.front().order, group});
        }
    }
};

void DrawOrderChanged() {
    ++g_keysChanged;
}

void Renderer::SortKeyChanged() {
    _sortKeyStale = true;
    DrawOrderChanged();
}

const std::vector<DrawItem>& SortedRendererList(const Scene& scene) {
    KeptOrder& k = scene.Kept<KeptOrder>();
    if (k.listVersion != scene.ListedVersion<Renderer>() || k.keysVersion != g_keysChanged)
        DrawOrderAccess::Refresh(scene, k);
    return k.items;
}

std::vector<DrawItem> SortedRenderers(const Scene& scene) {
    return SortedRendererList(scene);
}

}  // namespace engine
