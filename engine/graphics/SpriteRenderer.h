#pragma once
// Draws one sprite at its object: whole (simple), nine-sliced by the sprite's border (sliced), or with
// its centre repeated (tiled) over a size in world units. Flips mirror about the pivot. A colour above 1
// brightens instead of darkening (see Effects.h).

#include <memory>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/tween/Targets.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer>, public tween::IColorTarget {
public:
    // nullptr, or a sprite that was destroyed (or whose texture was), draws nothing.
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    const Color& color() const { return _color; }

    bool flipX = false;
    bool flipY = false;

    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // Size in world units of sliced and tiled drawing; the sprite's own size until set.
    Vector2 size() const;
    void SetSize(Vector2 size) {
        _size = size;
        _sizeSet = true;
    }

    void EmitQuads(DrawList& list) const override;
    // Only a simple sprite without a material: slicing, tiling and materials have more state than is
    // worth checking each frame.
    bool QuadsKeyOf(QuadsKey& key) const override;
    bool LocalQuadOf(LocalQuad& quad) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size;
    bool _sizeSet = false;
};

}  // namespace engine
