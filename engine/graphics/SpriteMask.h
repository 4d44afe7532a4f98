#pragma once
// A mask: the pixels of its sprite whose alpha is above the cut-off mark an area in the world. Renderers
// set to show inside masks are drawn only where some mask that affects them covers; those set to show
// outside only where none does. Without a custom range a mask affects every such renderer; with one, the
// renderers sorted after the back end and up to the front end (layer, then order).

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

class SpriteMask : public Cloneable<SpriteMask> {
public:
    // Listed in its scene while active and enabled, for the drawing path.
    SpriteMask();

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    float alphaCutoff = 0.2f;

    bool isCustomRangeActive = false;
    // Throw std::invalid_argument for a layer the table does not hold.
    void SetFrontSortingLayerName(std::string_view name);
    void SetBackSortingLayerName(std::string_view name);
    int frontSortingLayerID = 0;
    std::int32_t frontSortingOrder = 0;
    int backSortingLayerID = 0;
    std::int32_t backSortingOrder = 0;

    // Whether this mask acts on a renderer sorted at (layer, order).
    bool Affects(int layer, std::int32_t order) const;
    // Whether the world point falls on a pixel of the sprite above the cut-off.
    bool Covers(Vector3 world) const;

    // What the drawing path's caches compare: changes when the sprite, its pixels or the placement change.
    std::uint64_t Signature() const;

private:
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace engine
