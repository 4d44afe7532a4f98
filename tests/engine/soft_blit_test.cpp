// The blitter's fast rows (four pixels at a time, clear margins skipped, sampled rows shared) must give
// what the plainest per-pixel loop of SDL's two blend formulas gives, bit for bit, and write nothing
// outside the quad, the clip and the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/sdl/SoftBlit.h"

using engine::Color32;
using namespace engine::sdl;

namespace {

// SDL's alpha blitter and its generic one, as written down: a divide for every channel.
std::uint32_t PlainAlpha(std::uint32_t s, std::uint32_t d) {
    const int a = static_cast<int>(s >> 24);
    if (a == 255) return s;
    if (a == 0) return d;
    auto ch = [a](std::uint32_t sv, std::uint32_t dv, int shift) {
        const int sc = static_cast<int>((sv >> shift) & 255), dc = static_cast<int>((dv >> shift) & 255);
        return static_cast<std::uint32_t>((((sc - dc) * a) >> 8) + dc) << shift;
    };
    const std::uint32_t outA =
        static_cast<std::uint32_t>(a) + (((d >> 24) * static_cast<std::uint32_t>(255 - a)) >> 8);
    return (outA << 24) | ch(s, d, 16) | ch(s, d, 8) | ch(s, d, 0);
}

std::uint32_t PlainGeneric(std::uint32_t s, std::uint32_t d, Color32 m) {
    const std::uint32_t sa = (s >> 24) * m.a / 255;
    if (sa == 0) return d;
    std::uint32_t sr = ((s >> 16) & 255) * m.r / 255, sg = ((s >> 8) & 255) * m.g / 255,
                  sb = (s & 255) * m.b / 255;
    if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    const std::uint32_t k = 255 - sa;
    return ((sa + k * (d >> 24) / 255) << 24) | ((sr + k * ((d >> 16) & 255) / 255) << 16) |
           ((sg + k * ((d >> 8) & 255) / 255) << 8) | (sb + k * (d & 255) / 255);
}

// Each target pixel of the quad from the source pixel under its centre, one at a time.
void PlainQuad(std::vector<std::uint32_t>& pixels, int width, int height, BlitRect clip,
               const BlitSource& source, BlitRect src, BlitRect dst, bool flipX, bool flipY, Color32 m) {
    const bool scaled = src.w != dst.w || src.h != dst.h;
    const bool tinted = m.r != 255 || m.g != 255 || m.b != 255 || m.a != 255;
    const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= width && dst.y + dst.h <= height;
    const bool generic = tinted || (scaled && inside);
    auto sample = [](int start, int srcLength, int dstLength, bool flip, int i) {
        const int j = flip ? dstLength - 1 - i : i;
        const std::uint64_t step =
            (static_cast<std::uint64_t>(srcLength) << 16) / static_cast<std::uint64_t>(dstLength);
        return start + static_cast<int>((step / 2 + step * static_cast<std::uint64_t>(j)) >> 16);
    };
    for (int y = dst.y; y < dst.y + dst.h; ++y) {
        for (int x = dst.x; x < dst.x + dst.w; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            if (x < clip.x || y < clip.y || x >= clip.x + clip.w || y >= clip.y + clip.h) continue;
            const int sx = sample(src.x, src.w, dst.w, flipX, x - dst.x),
                      sy = sample(src.y, src.h, dst.h, flipY, y - dst.y);
            const std::uint32_t s = source.pixels[static_cast<size_t>(sy * source.width + sx)];
            std::uint32_t& d = pixels[static_cast<size_t>(y * width + x)];
            d = generic ? PlainGeneric(s, d, m) : PlainAlpha(s, d);
        }
    }
}

// RGBA rows bottom first, as a texture holds them: noise of every alpha with clear margins round it, a
// clear row, an opaque row, or all opaque.
std::vector<std::uint8_t> Picture(int w, int h, unsigned seed, bool opaque) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(random());
            const unsigned kind = random() % 4;
            std::uint8_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(random());
            if (x < y % 5 || x >= w - (y * 3) % 4 || y == h / 2) a = 0;  // margins, and a clear row
            if (y == h / 3) a = 255;
            p[3] = opaque ? 255 : a;
        }
    }
    return rgba;
}

struct Case {
    const char* name;
    int sourceW, sourceH;
    BlitRect src, dst;
    bool flipX = false, flipY = false;
    Color32 modulate{255, 255, 255, 255};
    bool opaque = false;
    BlitRect clip{0, 0, 1000, 1000};
};

TEST(SoftBlitTest, FastRowsMatchThePlainLoop) {
    constexpr int W = 61, H = 47;
    constexpr BlitRect inset{17, 9, 21, 13};
    const Case cases[] = {
        {"one to one", 23, 19, {0, 0, 23, 19}, {5, 7, 23, 19}},
        {"part of the source", 23, 19, {3, 2, 17, 13}, {30, 20, 17, 13}},
        {"mirrored both ways", 23, 19, {1, 1, 21, 17}, {9, 4, 21, 17}, true, true},
        {"tinted", 23, 19, {0, 0, 23, 19}, {11, 3, 23, 19}, false, false, {200, 90, 255, 255}},
        {"tinted see-through", 13, 9, {0, 0, 13, 9}, {2, 30, 13, 9}, false, true, {255, 128, 64, 77}},
        {"modulated clear", 13, 9, {0, 0, 13, 9}, {2, 30, 13, 9}, false, false, {255, 255, 255, 0}},
        {"across every edge", 80, 60, {0, 0, 80, 60}, {-9, -6, 80, 60}},
        {"tinted, edges", 80, 60, {0, 0, 80, 60}, {-9, -6, 80, 60}, true, false, {90, 255, 180, 200}},
        {"twice the size inside", 11, 9, {0, 0, 11, 9}, {4, 4, 22, 18}},
        {"three times, mirrored", 7, 5, {0, 0, 7, 5}, {3, 6, 21, 15}, true, false},
        {"uneven scale, tinted", 10, 12, {1, 2, 9, 9}, {8, 8, 14, 7}, false, true, {255, 255, 255, 140}},
        {"far past it", 16, 9, {0, 0, 16, 9}, {-300, -170, 400, 260}, false, false, {255, 230, 210, 180}},
        {"stretched across an edge untinted", 9, 7, {0, 0, 9, 7}, {50, 40, 27, 21}},
        {"shrunk", 40, 30, {0, 0, 40, 30}, {10, 10, 17, 11}},
        {"stretched only down", 15, 6, {0, 0, 15, 6}, {6, 3, 15, 26}},
        {"stretched only down, mirrored, edge", 15, 6, {1, 0, 13, 6}, {50, -5, 13, 30}, false, true},
        {"stretched only down, opaque",
         15,
         6,
         {0, 0, 15, 6},
         {-2, 10, 15, 18},
         false,
         false,
         {255, 255, 255, 255},
         true},
        {"opaque copy", 19, 11, {0, 0, 19, 11}, {-4, 36, 19, 11}, false, false, {255, 255, 255, 255}, true},
        {"opaque flipped scaled", 9, 6, {0, 0, 9, 6}, {20, 20, 13, 14}, true, false, {255, 255, 255}, true},
        {"opaque tinted", 19, 11, {0, 0, 19, 11}, {4, 6, 19, 11}, false, false, {255, 255, 255, 128}, true},
        {"in a clip", 30, 30, {0, 0, 30, 30}, {10, 5, 30, 30}, false, false, {255, 255, 255}, false, inset},
        {"one pixel panel", 1, 1, {0, 0, 1, 1}, {7, 5, 33, 21}, false, false, {180, 255, 255, 200}},
        {"one pixel, untinted", 1, 1, {0, 0, 1, 1}, {-3, 40, 14, 10}},
        {"one pixel, untinted, every step", 1, 1, {0, 0, 1, 1}, {-2, 2, 15, 6}},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlitSource source;
        const auto rgba = Picture(c.sourceW, c.sourceH, seed++, c.opaque);
        ToBlitSource(rgba.data(), c.sourceW, c.sourceH, source);
        // A half see-through pixel for the one-pixel panels, so that both formulas have work.
        if (c.sourceW == 1) {
            source.pixels[0] = 0x9A30C070u;
            source.opaque = false;
            source.shown = {{0, 1}};
        }
        ASSERT_EQ(source.opaque, c.opaque);

        // The target sits inside a larger buffer whose border must stay as it was.
        constexpr int Border = 3, Stride = W + 2 * Border;
        std::vector<std::uint32_t> buffer(static_cast<size_t>(Stride) * (H + 2 * Border));
        std::mt19937 random(seed++);
        for (auto& p : buffer) p = random();
        std::vector<std::uint32_t> expected(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                expected[static_cast<size_t>(y * W + x)] =
                    buffer[static_cast<size_t>((y + Border) * Stride + x + Border)];
        const std::vector<std::uint32_t> before = buffer;
        PlainQuad(expected, W, H, c.clip, source, c.src, c.dst, c.flipX, c.flipY, c.modulate);

        // The same quad sampled once at its size and blended from that must come out the same.
        std::vector<std::uint32_t> again = buffer;
        const BlitTarget target{buffer.data() + Border * Stride + Border, Stride, W, H};
        BlendQuad(target, c.clip, source, c.src, c.dst, c.flipX, c.flipY, c.modulate);
        const BlitTarget second{again.data() + Border * Stride + Border, Stride, W, H};
        const bool premultiplied = QuadPremultiplies(second, c.src, c.dst, c.modulate);
        BlitSource prepared;
        PrepareQuad(source, c.src, c.dst.w, c.dst.h, c.flipX, c.flipY, c.modulate, premultiplied, prepared);
        BlendPrepared(second, c.clip, prepared, c.dst, premultiplied);
        EXPECT_EQ(again, buffer) << "prepared first";
        int bad = 0;
        std::string where;
        for (int y = -Border; y < H + Border; ++y) {
            for (int x = -Border; x < W + Border; ++x) {
                const size_t at = static_cast<size_t>((y + Border) * Stride + x + Border);
                const bool onTarget = x >= 0 && y >= 0 && x < W && y < H;
                const std::uint32_t want = onTarget ? expected[static_cast<size_t>(y * W + x)] : before[at];
                if (buffer[at] != want && ++bad <= 4)
                    where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        EXPECT_EQ(bad, 0) << "pixels differ at" << where;
    }
}

// RGBA rows bottom first of stretches 1 to 40 pixels long, each clear, opaque or of mixed alphas, as
// pixel art and text are, with a row narrower than a group at the top.
std::vector<std::uint8_t> Stretches(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const int width = y == h - 1 ? 5 : w;
        for (int x = 0; x < width;) {
            const unsigned kind = random() % 3, length = 1 + random() % 40;
            for (unsigned i = 0; i < length && x < width; ++i, ++x) {
                std::uint8_t* p = rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
                for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(random());
                p[3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(1 + random() % 254);
            }
        }
    }
    return rgba;
}

// A source's runs cover every pixel that is not clear, one each, left to right; an opaque one holds only
// opaque pixels, and a blended one is a group wide wherever its row is.
void ExpectRunsHold(const BlitSource& source) {
    ASSERT_EQ(source.runStart.size(), static_cast<size_t>(source.height) + 1);
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* row = source.pixels.data() + static_cast<size_t>(y) * source.width;
        int at = 0;
        for (std::uint32_t r = source.runStart[static_cast<size_t>(y)];
             r < source.runStart[static_cast<size_t>(y) + 1]; ++r) {
            const BlitRun& run = source.runs[r];
            ASSERT_LE(at, run.from) << "row " << y;
            ASSERT_LT(run.from, run.to) << "row " << y;
            ASSERT_LE(run.to, source.width) << "row " << y;
            for (int x = at; x < run.from; ++x) ASSERT_EQ(row[x] >> 24, 0u) << "row " << y << ", " << x;
            for (int x = run.from; x < run.to && run.opaque; ++x) ASSERT_EQ(row[x] >> 24, 255u);
            if (!run.opaque && source.width >= 8) {
                EXPECT_GE(run.to - run.from, 8) << "row " << y;
            }
            at = run.to;
        }
        for (int x = at; x < source.width; ++x) ASSERT_EQ(row[x] >> 24, 0u) << "row " << y << ", " << x;
    }
}

// Rows sorted into runs (copied, blended, skipped) give the plain loop's pixels wherever the quad's clip
// cuts them, one to one, tinted and stretched down, and through a prepared source.
TEST(SoftBlitTest, RowsInRunsMatchThePlainLoop) {
    constexpr int W = 150, H = 24, SourceW = 130, SourceH = 20;
    BlitSource source;
    const auto rgba = Stretches(SourceW, SourceH, 21);
    ToBlitSource(rgba.data(), SourceW, SourceH, source);
    ExpectRunsHold(source);
    const struct {
        const char* name;
        BlitRect dst;
        Color32 modulate{255, 255, 255, 255};
        bool flipX = false;
    } cases[] = {
        {"one to one", {7, 2, SourceW, SourceH}},
        {"across the left edge", {-13, 2, SourceW, SourceH}},
        {"tinted", {3, 1, SourceW, SourceH}, {120, 255, 40, 255}},
        {"tinted see-through", {3, 1, SourceW, SourceH}, {255, 200, 255, 140}},
        {"stretched down", {9, 0, SourceW, H}},
        {"mirrored (prepared)", {2, 3, SourceW, SourceH}, {255, 255, 255, 255}, true},
        {"wider (prepared)", {0, 2, W, SourceH}, {200, 255, 255, 255}},
    };
    std::mt19937 random(5);
    for (const auto& c : cases) {
        // Clips that start and end at every offset within a group, and one row high.
        for (int cut = 0; cut < 9; ++cut) {
            SCOPED_TRACE(std::string(c.name) + ", cut " + std::to_string(cut));
            const BlitRect clip{c.dst.x + cut, cut == 8 ? 5 : 0, W - 2 * cut - (cut % 3), cut == 8 ? 1 : H};
            std::vector<std::uint32_t> pixels(static_cast<size_t>(W) * H);
            for (auto& p : pixels) p = random();
            std::vector<std::uint32_t> expected = pixels, prepared = pixels;
            const BlitRect src{0, 0, SourceW, SourceH};
            PlainQuad(expected, W, H, clip, source, src, c.dst, c.flipX, false, c.modulate);
            const BlitTarget target{pixels.data(), W, W, H}, second{prepared.data(), W, W, H};
            BlendQuad(target, clip, source, src, c.dst, c.flipX, false, c.modulate);
            EXPECT_EQ(pixels, expected) << "blended";
            const bool premultiplied = QuadPremultiplies(second, src, c.dst, c.modulate);
            BlitSource once;
            PrepareQuad(source, src, c.dst.w, c.dst.h, c.flipX, false, c.modulate, premultiplied, once);
            ExpectRunsHold(once);
            BlendPrepared(second, clip, once, c.dst, premultiplied);
            EXPECT_EQ(prepared, expected) << "prepared";
        }
    }
}

// A plain colour fill is a white pixel through the generic formula; widths up to 20 take every row length
// the eight-, four- and one-pixel steps leave.
TEST(SoftBlitTest, ColourFillsMatchThePlainLoop) {
    std::mt19937 random(11);
    const Color32 colours[] = {{255, 255, 255, 1}, {30, 200, 90, 128}, {250, 10, 60, 254}, {0, 0, 0, 77}};
    for (const Color32 colour : colours) {
        for (int w = 1; w <= 20; ++w) {
            std::vector<std::uint32_t> pixels(static_cast<size_t>(w + 2) * 3);
            for (auto& p : pixels) p = random();
            std::vector<std::uint32_t> expected = pixels;
            for (int x = 1; x <= w; ++x)
                expected[static_cast<size_t>(w + 2 + x)] =
                    PlainGeneric(0xFFFFFFFFu, expected[static_cast<size_t>(w + 2 + x)], colour);
            const BlitTarget target{pixels.data(), w + 2, w + 2, 3};
            EXPECT_EQ(BlendFill(target, {0, 0, w + 2, 3}, {1, 1, w, 1}, colour), static_cast<size_t>(w));
            EXPECT_EQ(pixels, expected) << "width " << w << ", alpha " << int{colour.a};
        }
    }
}

// An opaque picture stretched across the target's edges, sampled across once for the columns that show
// and copied down, must write what BlendQuad writes of it, and nothing else: mirrored either way, far past
// the target, in a clip.
TEST(SoftBlitTest, SampledAcrossAndCopiedDownIsTheStretchedBlend) {
    constexpr int W = 61, H = 47;
    const struct {
        const char* name;
        BlitRect src, dst;
        bool flipX, flipY;
        BlitRect clip = {0, 0, W, H};
    } cases[] = {
        {"whole picture, far past", {0, 0, 16, 9}, {-300, -170, 400, 260}, false, false},
        {"part of it, across the left", {2, 1, 11, 7}, {-20, 3, 50, 40}, false, false},
        {"mirrored across", {0, 0, 16, 9}, {-37, -11, 131, 75}, true, false},
        {"mirrored down", {0, 0, 16, 9}, {-37, -11, 131, 75}, false, true},
        {"mirrored both, in a clip", {1, 0, 15, 9}, {-50, -20, 160, 90}, true, true, {13, 7, 30, 25}},
    };
    BlitSource source;
    const auto rgba = Picture(16, 9, 5, true);
    ToBlitSource(rgba.data(), 16, 9, source);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        std::vector<std::uint32_t> blended(static_cast<size_t>(W) * H);
        for (auto& p : blended) p = random();
        std::vector<std::uint32_t> copied = blended;
        const BlitTarget a{blended.data(), W, W, H}, b{copied.data(), W, W, H};
        const std::size_t covered =
            BlendQuad(a, c.clip, source, c.src, c.dst, c.flipX, c.flipY, {255, 255, 255, 255});
        const int x0 = std::max({c.dst.x, c.clip.x, 0}),
                  x1 = std::min({c.dst.x + c.dst.w, c.clip.x + c.clip.w, W});
        BlitSource across;
        SampleAcross(source, c.src, c.dst, c.flipX, x0, x1, across);
        EXPECT_TRUE(across.opaque);
        EXPECT_EQ(CopyDown(b, c.clip, across, x0, c.src, c.dst, c.flipY), covered);
        EXPECT_EQ(copied, blended);
    }
}

TEST(SoftBlitTest, CoveredPixelsAreThoseOnTheTargetAndInTheClip) {
    BlitSource source;
    const auto rgba = Picture(10, 10, 3, false);
    ToBlitSource(rgba.data(), 10, 10, source);
    std::vector<std::uint32_t> pixels(100 * 50);
    const BlitTarget target{pixels.data(), 100, 100, 50};
    EXPECT_EQ(BlendQuad(target, {0, 0, 100, 50}, source, {0, 0, 10, 10}, {5, 5, 10, 10}, false, false,
                        {255, 255, 255, 255}),
              100u);
    // A background stretched far beyond the target covers the target, no more.
    EXPECT_EQ(BlendQuad(target, {0, 0, 100, 50}, source, {0, 0, 10, 10}, {-1000, -700, 5000, 3000}, false,
                        false, {255, 255, 255, 128}),
              5000u);
    EXPECT_EQ(BlendQuad(target, {90, 40, 50, 50}, source, {0, 0, 10, 10}, {85, 35, 40, 40}, false, false,
                        {255, 255, 255, 255}),
              100u);
    EXPECT_EQ(BlendQuad(target, {0, 0, 100, 50}, source, {0, 0, 10, 10}, {200, 5, 10, 10}, false, false,
                        {255, 255, 255, 255}),
              0u);
}

}  // namespace
