#pragma once
// Blends sprite pixels straight into a 32-bit ARGB pixel buffer: the drawing path's common case (an
// axis-aligned quad at one pixel per pixel or nearest-neighbour scale, alpha blend, optional tint) done
// in place instead of one SDL call per quad, which spends most of a crowded frame setting up SDL's blitter.
//
// The results are SDL's software blitter's, bit for bit, so a frame looks the same whichever path drew a
// quad: without a tint SDL's alpha blitter (copies opaque pixels, shifts by 8); with one its generic
// blitter (modulated, premultiplied, divided by 255 with the remainder dropped). Nearest-neighbour sampling
// takes the source pixel under each target pixel's centre in 16.16 steps, as SDL does. Mirroring is done
// over the whole quad before clipping.
//
// How it keeps near memory speed: rows are read through direct pointers at one pixel per pixel, and a
// scaled source row is sampled once for all the target rows that repeat it; the clear margins of every
// source row are known beforehand and never read; each row's stretches are sorted once, when the source is
// made, into those copied whole (opaque), those blended and the clear ones between them, which are skipped,
// so a one-to-one row is copied and blended without testing its pixels; four pixels go at a time through
// SSE2 (every x86-64 has it, plain C++ elsewhere), eight through AVX2 where the processor has it; the
// divides by 255 are exact. Only the pixels of the quad inside the clip and the target are touched.
//
// What it cannot do: rotation, bilinear scaling, masks and the CPU effects; the drawing path keeps SDL for
// those.

#include <cstddef>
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

// The columns [from, to) of a source row outside which every pixel is clear.
struct BlitSpan {
    int from = 0, to = 0;
};

// Columns [from, to) of a source row that are copied (every alpha 255) or blended pixel by pixel (any
// alphas; at least eight columns where the row has them, so that a blend goes eight at a time).
struct BlitRun {
    int from = 0, to = 0;
    bool opaque = false;
};

// A texture's pixels as the blitter reads them: 0xAARRGGBB, top row first, no padding.
struct BlitSource {
    std::vector<std::uint32_t> pixels;
    // One a row (ToBlitSource fills it); a source without them is read whole.
    std::vector<BlitSpan> shown;
    // Each row's runs left to right, the columns between them clear: row y's are runs[runStart[y]] up to
    // runs[runStart[y + 1]] (MeasureRuns fills them). A source without them is read eight pixels at a time,
    // each group tested. Whoever changes `pixels` measures them again or clears them.
    std::vector<BlitRun> runs;
    std::vector<std::uint32_t> runStart;
    int width = 0, height = 0;
    bool opaque = false;  // every alpha is 255: rows can be copied
};

// Converts bottom-row-first RGBA8 (a Texture2D's raw data) into `out`, its runs measured.
void ToBlitSource(const std::uint8_t* rgba, int width, int height, BlitSource& out);

// Sorts each row of `source.pixels` into runs (BlitSource::runs), for a source made by hand.
void MeasureRuns(BlitSource& source);

// Blends `src` (top-first source pixels, inside the source) over `dst` (target pixels, y down), mirrored as
// asked, times `modulate`, keeping to `clip` and the target. An empty rectangle draws nothing. Returns the
// target pixels the quad covers there, drawn or left as they were.
std::size_t BlendQuad(const BlitTarget& target, BlitRect clip, const BlitSource& source, BlitRect src,
                      BlitRect dst, bool flipX, bool flipY, Color32 modulate);

// Whether BlendQuad of these takes SDL's generic blitter (premultiplied) rather than its alpha blitter.
bool QuadPremultiplies(const BlitTarget& target, BlitRect src, BlitRect dst, Color32 modulate);

// A scaled or mirrored quad's source as BlendQuad samples it, at the quad's size (`dst`'s), mirrored, and
// premultiplied by `modulate` when `premultiplied` (as QuadPremultiplies says): a quad that stays the same
// size is sampled once for many frames.
void PrepareQuad(const BlitSource& source, BlitRect src, int w, int h, bool flipX, bool flipY,
                 Color32 modulate, bool premultiplied, BlitSource& out);

// Blends `prepared` one to one over `dst` (its size) as BlendQuad would have blended what it was prepared
// from; returns the same count.
std::size_t BlendPrepared(const BlitTarget& target, BlitRect clip, const BlitSource& prepared, BlitRect dst,
                          bool premultiplied);

// A stretched quad's source sampled across once for each of its rows, for the target columns [x0, x1) only
// (inside the quad): `out` is x1 - x0 pixels wide and src.h high, each row as BlendQuad samples the columns
// (mirrored as asked). A big stretched picture that stays put is then drawn by copying rows (CopyDown).
void SampleAcross(const BlitSource& source, BlitRect src, BlitRect dst, bool flipX, int x0, int x1,
                  BlitSource& out);

// Copies the rows of `across` (SampleAcross's of an opaque quad, from target column x0) down over `dst`,
// rows sampled as BlendQuad samples them, keeping to `clip` and the target: the pixels BlendQuad writes for
// an opaque untinted quad that crosses the target's edge. Returns the same count. Pixels inside `skip`
// (sorted by x; what is drawn over whole later) are counted but left as they were.
std::size_t CopyDown(const BlitTarget& target, BlitRect clip, const BlitSource& across, int x0, BlitRect src,
                     BlitRect dst, bool flipY, const std::vector<BlitRect>& skip = {});

// Whether BlendQuad with these writes every target pixel it covers with an opaque pixel, whatever was there.
bool QuadReplaces(const BlitSource& source, BlitRect src, BlitRect dst, Color32 modulate);

// Blends `colour` over `dst` (keeping to `clip` and the target) as SDL's renderer blends a filled
// rectangle: the colour premultiplied by its alpha, over the target. Returns the pixels covered.
std::size_t BlendFill(const BlitTarget& target, BlitRect clip, BlitRect dst, Color32 colour);

// Fills `rect` (clipped to the target) with `argb`, replacing what was there.
void FillRect(const BlitTarget& target, BlitRect rect, std::uint32_t argb);

}  // namespace engine::sdl
