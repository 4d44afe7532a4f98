/*
 * Decides where a sprite-shaped mask applies: Affects judges a renderer's sorting place, Covers a
 * single world point, and Signature folds the sprite, its texture version, the placement and the
 * cut-off into one number.
 */
#include "engine/graphics/SpriteMask.h"

#include <bit>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingLayers.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

SpriteMask::SpriteMask() {
    ListIn(engine::Scene::RegistryOf<SpriteMask>());
}

void SpriteMask::SetFrontSortingLayerName(std::string_view name) {
    frontSortingLayerID = SortingLayers::IdOf(name);
}
void SpriteMask::SetBackSortingLayerName(std::string_view name) {
    backSortingLayerID = SortingLayers::IdOf(name);
}

bool SpriteMask::Affects(int layer, std::int32_t order) const {
    if (!isCustomRangeActive) return true;
    auto after = [](int l1, std::int32_t o1, int l2, std::int32_t o2) {
        return l1 != l2 ? l1 > l2 : o1 > o2;
    };
    // The back end is excluded and the front end included: with back (0, 5) and front (1, 2),
    // places (0, 6) and (1, 2) pass, while (0, 5) and (1, 3) do not.
    bool afterBack = after(layer, order, backSortingLayerID, backSortingOrder);
    bool notAfterFront = !after(layer, order, frontSortingLayerID, frontSortingOrder);
    return afterBack && notAfterFront;
}

bool SpriteMask::Covers(Vector3 world) const {
    if (!_sprite || !_sprite->IsAlive()) return false;
    const Texture2D* texture = _sprite->texture();
    if (!texture) return false;
    Vector3 local = transform()->InverseTransformPoint(world);
    const Rect& r = _sprite->rect();
    float ppu = _sprite->pixelsPerUnit();
    // From units around the pivot to pixels from the left edge: 0.25 at 100 per unit, with pivot
    // 0.5 and width 100, gives 75.
    float px = local.x * ppu + _sprite->pivot().x * r.width;
    float py = local.y * ppu + _sprite->pivot().y * r.height;
    // Negated as a whole so that a NaN coordinate also counts as outside.
    if (!(px >= 0 && py >= 0 && px < r.width && py < r.height)) return false;
    // The test above used the sprite's own rectangle; the pixel is read where packing placed it.
    const Rect& packed = _sprite->packingRect();
    int tx = static_cast<int>(std::floor(packed.x + px));
    int ty = static_cast<int>(std::floor(packed.y + py));
    if (tx < 0 || ty < 0 || tx >= texture->width() || ty >= texture->height()) return false;
    // Four bytes per pixel, alpha last.
    std::uint8_t alpha = texture->Row(ty)[static_cast<size_t>(tx) * 4 + 3];
    return Texture2D::ToFloat(alpha) > alphaCutoff;
}

std::uint64_t SpriteMask::Signature() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    // Mixes the exact bits, so even 0 and -0 give different input.
    auto mixf = [&mix](float f) { mix(std::bit_cast<std::uint32_t>(f)); };
    const Texture2D* texture = _sprite ? _sprite->texture() : nullptr;
    mix(static_cast<std::uint32_t>(_sprite ? _sprite->GetInstanceID() : 0));
    mix(texture ? texture->version() : 0);
    Vector3 p = transform()->position();
    Vector3 s = transform()->lossyScale();
    for (float f : {p.x, p.y, p.z, s.x, s.y, transform()->rotationZ(), alphaCutoff}) mixf(f);
    return h;
}

}  // namespace engine
