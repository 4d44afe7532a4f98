#pragma once
// The effects the drawing path cannot ask of SDL (its colour modulation only darkens and has no shaders),
// made on the CPU as variants of a sprite's pixels. Every parameter is quantised to 8 bits first (the
// texture rule), so equal keys give equal pixels and the drawing path can cache variants by them.
//
// Applied in this order to each pixel, in floats from its 8-bit channels, then quantised once:
//   greyscale  r = g = b = 0.299 r + 0.587 g + 0.114 b, alpha kept          (shader "Sprites/Greyscale")
//   hit flash  rgb toward the flash colour by the amount, alpha kept           ("Sprites/HitFlash")
//   gradient   every channel times the corner colours interpolated across the region; the corner pixels
//              take the corner colours exactly                                 ("Sprites/Gradient")
//   tint       every channel times the renderer's colour, clamped to 1: only for a colour above 1
//   mask       alpha 0 where the caller's mask test refuses the pixel

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Material;
class Texture2D;

struct Effect {
    bool greyscale = false;
    std::uint8_t flashAmount = 0;  // 0: no flash
    Color32 flashColor = {255, 255, 255, 255};
    bool gradient = false;
    Color32 bottomLeft, bottomRight, topLeft, topRight;
    bool tint = false;
    // The tint in 255ths of a unit (so 255.0 is 65025), per channel.
    std::uint32_t tintR = 255, tintG = 255, tintB = 255, tintA = 255;

    bool IsPlain() const { return !greyscale && flashAmount == 0 && !gradient && !tint; }
    bool operator==(const Effect&) const = default;
    std::uint64_t Hash() const;
};

// What a material and a renderer colour ask for: the CPU effect, and the colour left for SDL's colour and
// alpha modulation (white when the effect took the colour in).
struct ResolvedEffect {
    Effect effect;
    Color modulate = Color::White();
};

// Picks the effect of a material's shader and a colour. The hit-flash shader applies only the alpha of
// the colour, so a renderer kept at a colour above 1 shows its own pixels until it flashes.
ResolvedEffect ResolveEffect(const Material* material, Color color);

// Pixel coordinates of the source texture, counted from its lower-left corner.
using PixelTest = std::function<bool(int x, int y)>;

// Writes `region` of `source` with `effect` applied into `out`, which must be region-sized; a pixel that
// `keep` refuses comes out fully transparent. `region` must lie inside the source.
void ComposeVariant(const Texture2D& source, const Rect& region, const Effect& effect, Texture2D& out,
                    const PixelTest& keep = {});

}  // namespace engine
