#include "engine/backend/sdl/SoftBlit.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {
namespace {

// SDL's alpha blitter: opaque pixels are copied, clear ones skipped, the rest moved toward the source by
// alpha / 256 (which is why a blended pixel over an opaque one ends at alpha 254, as it always has).
inline std::uint32_t BlendAlpha(std::uint32_t s, std::uint32_t d) {
    const int a = static_cast<int>(s >> 24);
    if (a == 255) return s;
    if (a == 0) return d;
    auto ch = [a](std::uint32_t sv, std::uint32_t dv, int shift) {
        const int sc = static_cast<int>((sv >> shift) & 255), dc = static_cast<int>((dv >> shift) & 255);
        return static_cast<std::uint32_t>((((sc - dc) * a) >> 8) + dc) << shift;
    };
    const std::uint32_t da = d >> 24;
    const std::uint32_t outA =
        static_cast<std::uint32_t>(a) + ((da * static_cast<std::uint32_t>(255 - a)) >> 8);
    return (outA << 24) | ch(s, d, 16) | ch(s, d, 8) | ch(s, d, 0);
}

// SDL's generic blitter, used for tinted and for scaled copies: modulate, premultiply, then divide by 255.
struct Modulated {
    std::uint32_t r, g, b, a;

    std::uint32_t operator()(std::uint32_t s, std::uint32_t d) const {
        std::uint32_t sa = (s >> 24) * a / 255;
        if (sa == 0) return d;
        std::uint32_t sr = ((s >> 16) & 255) * r / 255, sg = ((s >> 8) & 255) * g / 255,
                      sb = (s & 255) * b / 255;
        if (sa < 255) {
            sr = sr * sa / 255;
            sg = sg * sa / 255;
            sb = sb * sa / 255;
        }
        const std::uint32_t k = 255 - sa;
        const std::uint32_t outR = sr + k * ((d >> 16) & 255) / 255, outG = sg + k * ((d >> 8) & 255) / 255,
                            outB = sb + k * (d & 255) / 255, outA = sa + k * (d >> 24) / 255;
        return (outA << 24) | (outR << 16) | (outG << 8) | outB;
    }
};

// Where each target column (or row) of a quad samples its source, mirrored first when asked.
void Samples(int srcStart, int srcLength, int dstLength, bool flip, int from, int to, std::vector<int>& out) {
    out.clear();
    const std::uint64_t step =
        (static_cast<std::uint64_t>(srcLength) << 16) / static_cast<std::uint64_t>(dstLength);
    for (int i = from; i < to; ++i) {
        const int j = flip ? dstLength - 1 - i : i;
        out.push_back(srcStart + static_cast<int>((step / 2 + step * static_cast<std::uint64_t>(j)) >> 16));
    }
}

template <class Blend>
void Rows(const BlitTarget& target, const BlitSource& source, const std::vector<int>& columns,
          const std::vector<int>& rows, int x0, int y0, Blend blend) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::uint32_t* in = source.pixels.data() + static_cast<std::size_t>(rows[r]) * source.width;
        std::uint32_t* out =
            target.pixels + static_cast<std::size_t>(y0 + static_cast<int>(r)) * target.stride + x0;
        for (std::size_t c = 0; c < columns.size(); ++c) out[c] = blend(in[columns[c]], out[c]);
    }
}

void Fill(const BlitTarget& target, int x0, int x1, int y0, int y1, std::uint32_t argb) {
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.stride;
        std::fill(row + x0, row + x1, argb);
    }
}

// The blenders above for a source of one colour `s`, each result the same as theirs pixel for pixel.
void BlendOne(const BlitTarget& target, int x0, int x1, int y0, int y1, std::uint32_t s, bool generic,
              Color32 modulate) {
    auto each = [&](auto blend) {
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* out = target.pixels + static_cast<std::size_t>(y) * target.stride;
            for (int x = x0; x < x1; ++x) out[x] = blend(out[x]);
        }
    };
    if (!generic) {
        const std::uint32_t a = s >> 24;
        if (a == 0) return;
        if (a == 255) return Fill(target, x0, x1, y0, y1, s);
        return each([s](std::uint32_t d) { return BlendAlpha(s, d); });
    }
    const Modulated m{modulate.r, modulate.g, modulate.b, modulate.a};
    std::uint32_t sa = (s >> 24) * m.a / 255;
    if (sa == 0) return;
    std::uint32_t sr = ((s >> 16) & 255) * m.r / 255, sg = ((s >> 8) & 255) * m.g / 255, sb = (s & 255) * m.b / 255;
    if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    const std::uint32_t k = 255 - sa;
    if (k == 0) return Fill(target, x0, x1, y0, y1, (sa << 24) | (sr << 16) | (sg << 8) | sb);
    each([=](std::uint32_t d) {
        const std::uint32_t outR = sr + k * ((d >> 16) & 255) / 255, outG = sg + k * ((d >> 8) & 255) / 255,
                            outB = sb + k * (d & 255) / 255, outA = sa + k * (d >> 24) / 255;
        return (outA << 24) | (outR << 16) | (outG << 8) | outB;
    });
}

}  // namespace

void ToBlitSource(const std::uint8_t* rgba, int width, int height, BlitSource& out) {
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    std::uint32_t all = 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rgba + static_cast<std::size_t>(height - 1 - y) * width * 4;
        std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x, in += 4) {
            row[x] = (std::uint32_t{in[3]} << 24) | (std::uint32_t{in[0]} << 16) |
                     (std::uint32_t{in[1]} << 8) | in[2];
            all &= row[x];
        }
    }
    out.opaque = (all & 0xFF000000u) == 0xFF000000u;
}

void BlendQuad(const BlitTarget& target, BlitRect clip, const BlitSource& source, BlitRect src, BlitRect dst,
               bool flipX, bool flipY, Color32 modulate) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (src.x < 0 || src.y < 0 || src.x + src.w > source.width || src.y + src.h > source.height) return;
    const int x0 = std::max({dst.x, clip.x, 0}),
              x1 = std::min({dst.x + dst.w, clip.x + clip.w, target.width});
    const int y0 = std::max({dst.y, clip.y, 0}),
              y1 = std::min({dst.y + dst.h, clip.y + clip.h, target.height});
    if (x0 >= x1 || y0 >= y1) return;

    const bool scaled = src.w != dst.w || src.h != dst.h;
    const bool tinted = modulate.r != 255 || modulate.g != 255 || modulate.b != 255 || modulate.a != 255;
    if (!scaled && !tinted && !flipX && source.opaque) {
        // Opaque and untinted: the blend is a copy.
        for (int y = y0; y < y1; ++y) {
            const int j = flipY ? dst.h - 1 - (y - dst.y) : y - dst.y;
            const std::uint32_t* in = source.pixels.data() +
                                      static_cast<std::size_t>(src.y + j) * source.width + src.x +
                                      (x0 - dst.x);
            std::memcpy(target.pixels + static_cast<std::size_t>(y) * target.stride + x0, in,
                        static_cast<std::size_t>(x1 - x0) * 4);
        }
        return;
    }
    // SDL scales a quad that crosses the target's edge into a scratch surface first and then blits that
    // one to one, so only a scaled quad inside the target takes the generic blitter's rounding untinted.
    const bool inside =
        dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= target.width && dst.y + dst.h <= target.height;
    const bool generic = tinted || (scaled && inside);
    if (source.width == 1 && source.height == 1) {
        // One source pixel stretched over the quad (a plain panel, a bubble, the sky in its colour): the
        // same blend of one colour over every target pixel, so its source half is worked out once.
        BlendOne(target, x0, x1, y0, y1, source.pixels[0], generic, modulate);
        return;
    }
    thread_local std::vector<int> columns, rows;
    if (scaled) {
        Samples(src.x, src.w, dst.w, flipX, x0 - dst.x, x1 - dst.x, columns);
        Samples(src.y, src.h, dst.h, flipY, y0 - dst.y, y1 - dst.y, rows);
    } else {
        columns.clear();
        rows.clear();
        for (int i = x0 - dst.x; i < x1 - dst.x; ++i) columns.push_back(src.x + (flipX ? dst.w - 1 - i : i));
        for (int i = y0 - dst.y; i < y1 - dst.y; ++i) rows.push_back(src.y + (flipY ? dst.h - 1 - i : i));
    }
    if (generic) {
        Rows(target, source, columns, rows, x0, y0,
             Modulated{modulate.r, modulate.g, modulate.b, modulate.a});
    } else {
        Rows(target, source, columns, rows, x0, y0, BlendAlpha);
    }
}

void FillRect(const BlitTarget& target, BlitRect rect, std::uint32_t argb) {
    const int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.w, target.width);
    const int y0 = std::max(rect.y, 0), y1 = std::min(rect.y + rect.h, target.height);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.stride;
        std::fill(row + x0, row + x1, argb);
    }
}

}  // namespace engine::sdl
