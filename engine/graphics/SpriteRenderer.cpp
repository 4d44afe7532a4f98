#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

// A size far beyond the sprite's should not turn into millions of quads.
constexpr int kMaxTiles = 4096;

// One run along an axis: where it goes in local units and which texture pixels it shows.
struct Segment {
    float at, length;         // local units
    float source, sourceLen;  // texture pixels
};

// Splits one axis of a sliced or tiled sprite into runs. `lo` and `hi` are the border pixels at each end,
// `pixels` the sprite's extent, `start` its first texture pixel, `size` the drawn length in local units.
std::vector<Segment> Segments(float start, float pixels, float lo, float hi, float origin, float size,
                              float ppu, bool tiled) {
    std::vector<Segment> out;
    float loW = lo / ppu, hiW = hi / ppu;
    if (loW + hiW > size && loW + hiW > 0) {
        // Too small for both ends: shrink them alike, and there is no middle.
        float k = size / (loW + hiW);
        loW *= k;
        hiW *= k;
    }
    float middleW = size - loW - hiW;
    float middlePx = pixels - lo - hi;
    if (loW > 0) out.push_back({origin, loW, start, lo});
    if (middleW > 1e-6f && middlePx > 0) {
        if (!tiled) {
            out.push_back({origin + loW, middleW, start + lo, middlePx});
        } else {
            float tileW = middlePx / ppu;
            // Whole tiles from the start; the last one is cut to what is left.
            int count = static_cast<int>(std::ceil(middleW / tileW - 1e-4f));
            count = std::clamp(count, 1, kMaxTiles);
            for (int i = 0; i < count; ++i) {
                float done = static_cast<float>(i) * tileW;
                float w = std::min(tileW, middleW - done);
                out.push_back({origin + loW + done, w, start + lo, w * ppu});
            }
        }
    }
    if (hiW > 0) out.push_back({origin + size - hiW, hiW, start + pixels - hi, hi});
    return out;
}

}  // namespace

bool SpriteRenderer::QuadsKeyOf(QuadsKey& key) const {
    if (_drawMode != SpriteDrawMode::Simple || sharedMaterial() || !_sprite || !_sprite->IsAlive())
        return false;
    const Texture2D* texture = _sprite->texture();
    if (!texture) return false;
    const Rect& r = _sprite->packingRect();
    // Instance ids, not addresses: a new sprite may take a destroyed one's memory.
    key = {static_cast<std::uint32_t>(_sprite->GetInstanceID()),
           static_cast<std::uint32_t>(texture->GetInstanceID()),
           static_cast<std::uint32_t>(texture->width()),
           static_cast<std::uint32_t>(texture->height()),
           static_cast<std::uint32_t>(texture->filterMode()) << 2 | (flipX ? 1u : 0u) | (flipY ? 2u : 0u),
           std::bit_cast<std::uint32_t>(r.x),
           std::bit_cast<std::uint32_t>(r.y),
           std::bit_cast<std::uint32_t>(r.width),
           std::bit_cast<std::uint32_t>(r.height),
           std::bit_cast<std::uint32_t>(_color.r),
           std::bit_cast<std::uint32_t>(_color.g),
           std::bit_cast<std::uint32_t>(_color.b),
           std::bit_cast<std::uint32_t>(_color.a),
           0};
    return true;
}

bool SpriteRenderer::LocalQuadOf(LocalQuad& quad) const {
    // What EmitQuads hands over for a simple sprite, less the transform.
    if (_drawMode != SpriteDrawMode::Simple || !_sprite || !_sprite->IsAlive() || !_sprite->texture())
        return false;
    quad = {SpriteRect(*_sprite, {0, 0, 0}, flipX, flipY), flipX, flipY};
    return true;
}

Vector2 SpriteRenderer::size() const {
    if (_sizeSet) return _size;
    return _sprite ? _sprite->size() : Vector2{};
}

void SpriteRenderer::EmitQuads(DrawList& list) const {
    if (!_sprite || !_sprite->IsAlive() || !_sprite->texture()) return;
    const Sprite& s = *_sprite;
    const Material* mat = sharedMaterial().get();
    if (_drawMode == SpriteDrawMode::Simple) {
        AppendSprite(list, s, *transform(), {0, 0, 0}, _color, mat, flipX, flipY);
        return;
    }
    const Texture2D* texture = s.texture();
    Vector2 drawn = size();
    Rect src = s.packingRect();
    const Vector4& border = s.border();
    float ppu = s.pixelsPerUnit();
    bool tiled = _drawMode == SpriteDrawMode::Tiled;
    auto xs = Segments(src.x, src.width, border.x, border.z, -s.pivot().x * drawn.x, drawn.x, ppu, tiled);
    auto ys = Segments(src.y, src.height, border.y, border.w, -s.pivot().y * drawn.y, drawn.y, ppu, tiled);
    for (const Segment& y : ys) {
        for (const Segment& x : xs) {
            Rect local{x.at, y.at, x.length, y.length};
            // Mirroring about the pivot, as a simple sprite does.
            if (flipX) local.x = -local.xMax();
            if (flipY) local.y = -local.yMax();
            AppendQuad(list, texture, {x.source, y.source, x.sourceLen, y.sourceLen}, local, *transform(),
                       _color, mat, flipX, flipY);
        }
    }
}

}  // namespace engine
