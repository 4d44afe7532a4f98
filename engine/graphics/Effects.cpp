/*
 * Turns a material and a renderer colour into quantised pixel operations plus a colour left for
 * modulation, then bakes those operations into a copy of a texture region. ResolveEffect makes the
 * choice and ComposeVariant carries it out pixel by pixel. Hash mixes the same fields that
 * Effect's equality compares, so the two agree when an Effect is used as a key. No state is held
 * between calls.
 */
#include "engine/graphics/Effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

// Rounds to the nearest 255th, so 1.5 becomes 383. The negated test sends NaN to 0 along with zero
// and negatives, and the cap keeps infinity within what the integer cast can hold.
std::uint32_t TintUnits(float v) {
    if (!(v > 0)) return 0;
    return static_cast<std::uint32_t>(std::min(std::floor(v * 255.0f + 0.5f), 16777215.0f));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Each value is mixed whole and in a fixed order. A field added to Effect belongs here too, or
// effects that differ only in it will collide.
std::uint64_t Effect::Hash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    auto mixc = [&mix](Color32 c) {
        // Alpha is widened before the shift because 128 or more would otherwise reach the sign bit
        // of an int and fill the upper half with ones.
        mix(c.r | (c.g << 8) | (c.b << 16) | (static_cast<std::uint64_t>(c.a) << 24));
    };
    mix(greyscale);
    mix(flashAmount);
    mixc(flashColor);
    mix(gradient);
    mixc(bottomLeft);
    mixc(bottomRight);
    mixc(topLeft);
    mixc(topRight);
    mix(tint);
    mix(tintR);
    mix(tintG);
    mix(tintB);
    mix(tintA);
    return h;
}

ResolvedEffect ResolveEffect(const Material* material, Color color) {
    ResolvedEffect out;
    bool colourForCpu = false;
    if (material) {
        const std::string& shader = material->shaderName();
        if (shader == shaders::kGreyscale) {
            out.effect.greyscale = true;
        } else if (shader == shaders::kHitFlash) {
            out.effect.flashAmount = Texture2D::ToByte(material->GetFloat(properties::kHitEffectBlend));
            out.effect.flashColor = Texture2D::ToColor32(material->GetColor(properties::kFlashColor));
            // Must come before the test for channels above 1: with rgb reset to white, only an
            // alpha above 1 can still cause a tint here.
            color = {1, 1, 1, color.a};
        } else if (shader == shaders::kGradient) {
            out.effect.gradient = true;
            out.effect.bottomLeft = Texture2D::ToColor32(material->GetColor(properties::kBottomLeftColor));
            out.effect.bottomRight = Texture2D::ToColor32(material->GetColor(properties::kBottomRightColor));
            out.effect.topLeft = Texture2D::ToColor32(material->GetColor(properties::kTopLeftColor));
            out.effect.topRight = Texture2D::ToColor32(material->GetColor(properties::kTopRightColor));
        }
    }
    // One channel above 1 moves the whole colour into the pixels, and modulation turns white so
    // that nothing is applied twice. For example (2, 0.5, 1, 1) gives tints 510, 128, 255 and 255.
    colourForCpu = color.r > 1 || color.g > 1 || color.b > 1 || color.a > 1;
    if (colourForCpu) {
        out.effect.tint = true;
        out.effect.tintR = TintUnits(color.r);
        out.effect.tintG = TintUnits(color.g);
        out.effect.tintB = TintUnits(color.b);
        out.effect.tintA = TintUnits(color.a);
        out.modulate = Color::White();
    } else {
        out.modulate = color;
    }
    return out;
}

void ComposeVariant(const Texture2D& source, const Rect& region, const Effect& effect, Texture2D& out,
                    const PixelTest& keep) {
    // Fractions are cut off here, so the fit is checked on the same whole pixels the loops use,
    // before anything is written to the output.
    const int x0 = static_cast<int>(region.x), y0 = static_cast<int>(region.y);
    const int w = static_cast<int>(region.width), h = static_cast<int>(region.height);
    if (w != out.width() || h != out.height() || x0 < 0 || y0 < 0 || x0 + w > source.width() ||
        y0 + h > source.height()) {
        throw std::invalid_argument("ComposeVariant: region and output do not fit the source");
    }
    auto f = [](std::uint8_t v) { return Texture2D::ToFloat(v); };
    const float flash = f(effect.flashAmount);
    const Color flashColor = Texture2D::ToColor(effect.flashColor);
    const Color bl = Texture2D::ToColor(effect.bottomLeft), br = Texture2D::ToColor(effect.bottomRight);
    const Color tl = Texture2D::ToColor(effect.topLeft), tr = Texture2D::ToColor(effect.topRight);
    const Color tint = {effect.tintR / 255.0f, effect.tintG / 255.0f, effect.tintB / 255.0f,
                        effect.tintA / 255.0f};
    for (int y = 0; y < h; ++y) {
        auto src = source.Row(y0 + y).subspan(static_cast<size_t>(x0) * 4, static_cast<size_t>(w) * 4);
        auto dst = out.Row(y);
        // Dividing by h - 1 puts the first row at 0 and the last at 1: five rows give 0, 0.25,
        // 0.5, 0.75 and 1. A single row takes the middle, which also avoids 0 / 0.
        const float v = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.5f;
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(x) * 4;
            // The test gets source coordinates, not output ones, and an empty function keeps every
            // pixel.
            if (keep && !keep(x0 + x, y0 + y)) {
                dst[i] = dst[i + 1] = dst[i + 2] = dst[i + 3] = 0;
                continue;
            }
            Color c{f(src[i]), f(src[i + 1]), f(src[i + 2]), f(src[i + 3])};
            if (effect.greyscale) {
                float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
                c = {g, g, g, c.a};
            }
            if (effect.flashAmount) {
                c = {Lerp(c.r, flashColor.r, flash), Lerp(c.g, flashColor.g, flash),
                     Lerp(c.b, flashColor.b, flash), c.a};
            }
            if (effect.gradient) {
                const float u = w > 1 ? static_cast<float>(x) / static_cast<float>(w - 1) : 0.5f;
                Color bottom = Color::Lerp(bl, br, u), top = Color::Lerp(tl, tr, u);
                c = c * Color::Lerp(bottom, top, v);
            }
            // Channels may pass 1 here and are held as floats until the final conversion. With a
            // tint of 510, a channel of 100 ends as 200.
            if (effect.tint) c = c * tint;
            dst[i] = Texture2D::ToByte(c.r);
            dst[i + 1] = Texture2D::ToByte(c.g);
            dst[i + 2] = Texture2D::ToByte(c.b);
            dst[i + 3] = Texture2D::ToByte(c.a);
        }
    }
}

}  // namespace engine
