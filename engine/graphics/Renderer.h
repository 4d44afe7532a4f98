#pragma once
// Base of every component the drawing path draws (sprites, tile maps, particles, lines, ...). A renderer
// says where it sorts and hands over what it draws as textured quads in world space; the drawing path
// sorts them (sorting group, then layer, order and creation), applies masks and effects, and draws them
// for every camera. A renderer draws while it is enabled and its object is active in the hierarchy.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/SortingLayers.h"

namespace engine {

struct DrawOrderAccess;

class Material;
class Sprite;
class Texture2D;
class Transform;
struct LocalToWorld;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// One quad handed to the drawing path. It lives for one draw only, so plain pointers are fine.
struct DrawQuad {
    // nullptr: filled with `color` alone.
    const Texture2D* texture = nullptr;
    // In texture pixels, counted from the lower-left corner.
    Rect source;
    // World space, showing the source's bottom-left, bottom-right, top-right and top-left corners in this
    // order; a flip swaps them.
    std::array<Vector3, 4> corners;
    // Multiplies the texture; components above 1 brighten (drawn as an effect).
    Color color = Color::White();
    // Its shader picks the effect; nullptr draws plain.
    const Material* material = nullptr;
};

using DrawList = std::vector<DrawQuad>;

// Its place in the drawing order (layer, order, creation) comes from SortingPlace.
class Renderer : public Component, public SortingPlace {
public:
    // Listed in its scene while active and enabled (Scene::ForEachListed<Renderer>), for the drawing path.
    Renderer();
    // A copy sorts after every renderer made before it, as a new one does.
    Renderer(const Renderer& other);

    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    // The material as set, possibly shared with other renderers; nullptr draws plain.
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call replaces a shared one by a copy of it (a new default
    // material when there is none), so changes through it touch this renderer alone.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // Appends what this renderer draws now. Called only while it is active and enabled.
    virtual void EmitQuads(DrawList& list) const = 0;
    // What a renderer's quads follow from besides its transform's map, word for word; unused words zero.
    using QuadsKey = std::array<std::uint32_t, 14>;
    // True when what EmitQuads appends follows from `key` and the transform's map alone, so the drawing
    // path may keep what it made of the quads while both stay the same. False: the quads are asked for
    // every frame.
    virtual bool QuadsKeyOf(QuadsKey& key) const {
        (void)key;
        return false;
    }
    // A box, in world x and y, holding every quad EmitQuads would append now (nullopt: it appends none),
    // cheaper to find than the quads: the drawing path passes over a renderer whose box no camera sees.
    // False: it cannot tell, and is asked for its quads.
    virtual bool QuadsReach(std::optional<Rect>& world) const {
        (void)world;
        return false;
    }
    // The one quad a renderer with a key draws, as a rectangle in its transform's local space (flips as
    // AppendQuad takes them): while the key holds, a move of the transform alone is redrawn from this
    // through QuadCorners, without asking for the quads again. False: no such single rectangle.
    struct LocalQuad {
        Rect local;
        bool flipX = false, flipY = false;
    };
    virtual bool LocalQuadOf(LocalQuad& quad) const {
        (void)quad;
        return false;
    }

    // Appends a quad showing `source` of `texture` over `local`, a rectangle in the local space of `space`.
    // A flip mirrors the picture inside `local`.
    static void AppendQuad(DrawList& list, const Texture2D* texture, Rect source, Rect local,
                           const Transform& space, Color color, const Material* material, bool flipX = false,
                           bool flipY = false);
    // The world corners AppendQuad gives `local` under the map `toWorld`, in DrawQuad's order.
    static std::array<Vector3, 4> QuadCorners(const LocalToWorld& toWorld, Rect local, bool flipX = false,
                                              bool flipY = false);
    // The rectangle AppendSprite draws `sprite` over, with its pivot at `localOrigin` (x and y).
    static Rect SpriteRect(const Sprite& sprite, Vector3 localOrigin, bool flipX = false, bool flipY = false);
    // Appends `sprite` at its own size with its pivot at `localOrigin` of `space`, flipped about the pivot.
    // Nothing for a sprite that is destroyed or whose texture is.
    static void AppendSprite(DrawList& list, const Sprite& sprite, const Transform& space,
                             Vector3 localOrigin, Color color, const Material* material, bool flipX = false,
                             bool flipY = false);

    // Its key in the drawing order (its groups' places and its own) is kept; this says it must be made
    // again: its layer, order, a group above or its parent changed.
    void SortKeyChanged();

protected:
    void SortingPlaceChanged() override { SortKeyChanged(); }
    // An override calls this one.
    void OnTransformParentChanged() override { SortKeyChanged(); }

private:
    friend struct DrawOrderAccess;

    // Kept by the drawing order: the key, outermost group first and this renderer last, and its place in
    // the last sorted list (valid for that list's generation only).
    struct SortLevel {
        int layer;
        std::int32_t order;
        std::uint64_t sequence;
    };
    std::vector<SortLevel> _sortKey;
    bool _sortKeyStale = true;
    std::size_t _drawRank = 0;
    std::uint64_t _drawGeneration = 0;

    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace engine
