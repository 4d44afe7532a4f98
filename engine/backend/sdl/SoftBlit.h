#pragma once
// Blends sprite pixels straight into a 32-bit ARGB pixel buffer: the drawing path's common case (an
// axis-aligned quad at one pixel per pixel or nearest-neighbour scale, alpha blend, optional tint) done
// in place instead of one SDL call per quad, which spends most of a crowded frame setting up SDL's blitter.
//
// The arithmetic is SDL's software blitter's, so a frame looks the same whichever path drew a quad: without
// a tint SDL's alpha blitter (copies opaque pixels, shifts by 8); with one its generic blitter
// (premultiplied, divides by 255). Nearest-neighbour sampling takes the source pixel under each target
// pixel's centre in 16.16 steps, as SDL does. Mirroring is done over the whole quad before clipping.
//
// What it cannot do: rotation, bilinear scaling, masks and the CPU effects; the drawing path keeps SDL for
// those.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::sdl {

struct BlitRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Rows top first; `stride` counts pixels. Pixels are 0xAARRGGBB.
struct BlitTarget {
    std::uint32_t* pixels = nullptr;
    int stride = 0, width = 0, height = 0;
};

// A texture's pixels as the blitter reads them: 0xAARRGGBB, top row first, no padding.
struct BlitSource {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    bool opaque = false;  // every alpha is 255: rows can be copied
};

// Converts bottom-row-first RGBA8 (a Texture2D's raw data) into `out`.
void ToBlitSource(const std::uint8_t* rgba, int width, int height, BlitSource& out);

// Blends `src` (top-first source pixels, inside the source) over `dst` (target pixels, y down), mirrored as
// asked, times `modulate`, keeping to `clip` and the target. An empty rectangle draws nothing.
void BlendQuad(const BlitTarget& target, BlitRect clip, const BlitSource& source, BlitRect src, BlitRect dst,
               bool flipX, bool flipY, Color32 modulate);

// Fills `rect` (clipped to the target) with `argb`, replacing what was there.
void FillRect(const BlitTarget& target, BlitRect rect, std::uint32_t argb);

}  // namespace engine::sdl
