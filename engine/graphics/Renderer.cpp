/*
 * Turns sprites and texture rectangles into world-space quads for a draw list, and keeps track of
 * whether a renderer shares its material or owns it. AppendSprite gets the local rectangle from
 * SpriteRect and passes it to AppendQuad, which takes the corners from QuadCorners. A flip acts at
 * two stages: SpriteRect moves the rectangle across the pivot, and QuadCorners swaps the corners
 * within it.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

Renderer::Renderer() {
    ListIn(Scene::RegistryOf<Renderer>());
}

// An owned material is cloned, so changes through one renderer's material() do not reach the
// other; a shared one stays shared.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      SortingPlace(other),
      _maskInteraction(other._maskInteraction),
      _material(other._ownsMaterial && other._material ? std::make_shared<Material>(*other._material)
                                                       : other._material),
      _ownsMaterial(other._ownsMaterial) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // With the flag cleared, the next material() call clones again instead of handing out the
    // shared object for changes.
    _ownsMaterial = false;
}

Material* Renderer::material() {
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return _material.get();
}

std::array<Vector3, 4> Renderer::QuadCorners(const LocalToWorld& toWorld, Rect local, bool flipX,
                                             bool flipY) {
    // The map is affine: map the origin and the two axes once instead of every corner through it.
    Vector3 origin = toWorld.Apply({0, 0, 0});
    Vector3 ax = toWorld.Apply({1, 0, 0}) - origin;
    Vector3 ay = toWorld.Apply({0, 1, 0}) - origin;
    auto at = [&](float x, float y) { return origin + ax * x + ay * y; };
    float x0 = local.x, x1 = local.xMax(), y0 = local.y, y1 = local.yMax();
    // For x from 0 to 2, a flip puts the source's left edge at 2 and its right edge at 0.
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    return {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
}

void Renderer::AppendQuad(DrawList& list, const Texture2D* texture, Rect source, Rect local,
                          const Transform& space, Color color, const Material* material, bool flipX,
                          bool flipY) {
    DrawQuad quad;
    quad.texture = texture;
    quad.source = source;
    quad.corners = QuadCorners(space.localToWorld(), local, flipX, flipY);
    quad.color = color;
    quad.material = material;
    list.push_back(quad);
}

Rect Renderer::SpriteRect(const Sprite& sprite, Vector3 localOrigin, bool flipX, bool flipY) {
    Rect b = sprite.bounds();
    // Mirroring about the pivot moves the rectangle to the other side of it.
    if (flipX) b.x = -b.xMax();
    if (flipY) b.y = -b.yMax();
    // The offset comes after the mirroring, so the pivot stays at localOrigin: x -0.25 with width
    // 1 flips to -0.75, and an origin of 2 gives 1.25.
    b.x += localOrigin.x;
    b.y += localOrigin.y;
    return b;
}

void Renderer::AppendSprite(DrawList& list, const Sprite& sprite, const Transform& space, Vector3 localOrigin,
                            Color color, const Material* material, bool flipX, bool flipY) {
    const Texture2D* texture = sprite.texture();
    if (!sprite.IsAlive() || !texture) return;
    // An index, since push_back may move the list's storage.
    size_t first = list.size();
    AppendQuad(list, texture, sprite.packingRect(), SpriteRect(sprite, localOrigin, flipX, flipY), space,
               color, material, flipX, flipY);
    // The rectangle has no depth, so z is added to the finished corners; subtracting the mapped
    // origin leaves out the translation they already hold.
    if (localOrigin.z != 0) {
        Vector3 dz = space.TransformPoint({0, 0, localOrigin.z}) - space.TransformPoint({0, 0, 0});
        for (auto& c : list[first].corners) c += dz;
    }
}

}  // namespace engine
