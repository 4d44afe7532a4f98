#include "engine/backend/sdl/SoftBlit.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QM_BLIT_AVX2 1
#endif

namespace engine::sdl {
namespace {

constexpr std::uint32_t kAlpha = 0xFF000000u;

// x / 255 with the remainder dropped, exact for every product of two bytes.
constexpr std::uint32_t Div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// SDL's alpha blitter: opaque pixels are copied, clear ones skipped, the rest moved toward the source by
// alpha / 256 (which is why a blended pixel over an opaque one ends at alpha 254, as it always has).
// (s - d) * a >> 8 + d is written as (s * a + d * (256 - a)) >> 8, the same number without a sign.
inline std::uint32_t BlendAlpha(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    auto ch = [a](std::uint32_t sv, std::uint32_t dv, int shift) {
        return ((((sv >> shift) & 255) * a + ((dv >> shift) & 255) * (256 - a)) >> 8) << shift;
    };
    const std::uint32_t outA = a + (((d >> 24) * (255 - a)) >> 8);
    return (outA << 24) | ch(s, d, 16) | ch(s, d, 8) | ch(s, d, 0);
}

// The source half of SDL's generic blitter, used for tinted and for scaled copies: modulated, then
// premultiplied by the modulated alpha, which stays in the top byte.
inline std::uint32_t Premultiply(std::uint32_t s, Color32 m) {
    const std::uint32_t sa = Div255((s >> 24) * m.a);
    auto ch = [sa](std::uint32_t v, std::uint32_t mod) { return Div255(Div255(v * mod) * sa); };
    return (sa << 24) | (ch((s >> 16) & 255, m.r) << 16) | (ch((s >> 8) & 255, m.g) << 8) | ch(s & 255, m.b);
}

// Its target half: the premultiplied source over the target, which keeps (255 - alpha) / 255 of itself.
// A clear source leaves the target exactly as it was, an opaque one replaces it.
inline std::uint32_t BlendPremultiplied(std::uint32_t q, std::uint32_t d) {
    const std::uint32_t k = 255 - (q >> 24);
    auto ch = [k](std::uint32_t qv, std::uint32_t dv, int shift) {
        return (((qv >> shift) & 255) + Div255(k * ((dv >> shift) & 255))) << shift;
    };
    return ch(q, d, 24) | ch(q, d, 16) | ch(q, d, 8) | ch(q, d, 0);
}

// Opaque stretches narrower than this beside blended pixels are blended with them rather than copied as a
// run of their own, and clear gaps narrower than this between blended runs blended over rather than
// skipped: a run of its own costs more than a few pixels' blend.
constexpr int kShortestCopy = 16, kShortestGap = 16;
// A blended run is at least this wide where its row allows, so that it goes eight pixels at a time.
constexpr int kWidestGroup = 8;

#if defined(__SSE2__)
// Two pixels a register, a channel in each 16-bit lane (blue lowest), so every product of two bytes fits.
// x / 255 for x up to 255 * 255 is (x * 0x8081) >> 23, the same number as Div255.
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}
inline __m128i AlphaOf(__m128i pixels16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}
inline __m128i Load(const std::uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(std::uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
#endif

#if defined(QM_BLIT_AVX2)
// The same rows eight pixels at a time where the processor has AVX2 (chosen once, at run time): the
// arithmetic is the SSE2 rows' lane for lane, so the pixels are the same. The unpacks and packs work
// inside each 128-bit half, which keeps the pixels in order.
#define QM_AVX2 __attribute__((target("avx2")))
QM_AVX2 inline __m256i Div255x16(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}
QM_AVX2 inline __m256i AlphaOf16(__m256i pixels16) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
}
QM_AVX2 inline __m256i Load8(const std::uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
QM_AVX2 inline void Store8(std::uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Eight pixels in 16-bit lanes without unpacking them: blue and red (`pixels & 0x00FF00FF`) in one
// register, green and alpha (`pixels >> 8` in each lane) in another, each pixel's alpha spread to both of
// its lanes by one shuffle.
QM_AVX2 inline __m256i SpreadAlpha8(__m256i pixels) {
    const __m256i spread = _mm256_set_epi8(-1, 15, -1, 15, -1, 11, -1, 11, -1, 7, -1, 7, -1, 3, -1, 3, -1, 15,
                                           -1, 15, -1, 11, -1, 11, -1, 7, -1, 7, -1, 3, -1, 3);
    return _mm256_shuffle_epi8(pixels, spread);
}

// SDL's alpha blend of eight pixels, clear and opaque ones among them.
QM_AVX2 inline __m256i AlphaMix8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(static_cast<int>(kAlpha));
    const __m256i low = _mm256_set1_epi32(0x00FF00FF);
    const __m256i a = SpreadAlpha8(s);
    // The source weighs a in the colours and 256 in alpha, the target 256 - a and 255 - a.
    const __m256i sourceGa = _mm256_blend_epi16(a, _mm256_set1_epi16(256), 0xAA);
    const __m256i targetBr = _mm256_sub_epi16(_mm256_set1_epi16(256), a),
                  targetGa = _mm256_sub_epi16(_mm256_set1_epi32(0x00FF0100), a);
    const __m256i br =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(s, low), a),
                                           _mm256_mullo_epi16(_mm256_and_si256(d, low), targetBr)),
                          8);
    const __m256i ga =
        _mm256_andnot_si256(low, _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(s, 8), sourceGa),
                                                  _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), targetGa)));
    const __m256i sa = _mm256_and_si256(s, alpha);
    const __m256i kept = _mm256_blendv_epi8(_mm256_or_si256(br, ga), s, _mm256_cmpeq_epi32(sa, alpha));
    return _mm256_blendv_epi8(kept, d, _mm256_cmpeq_epi32(sa, zero));
}

// The generic blitter's target half for eight premultiplied pixels: exact for clear and opaque ones too.
QM_AVX2 inline __m256i PremultipliedMix8(__m256i q, __m256i d) {
    const __m256i low = _mm256_set1_epi32(0x00FF00FF);
    const __m256i k = _mm256_sub_epi16(_mm256_set1_epi16(255), SpreadAlpha8(q));
    const __m256i br = Div255x16(_mm256_mullo_epi16(_mm256_and_si256(d, low), k)),
                  ga = Div255x16(_mm256_mullo_epi16(_mm256_srli_epi16(d, 8), k));
    return _mm256_adds_epu8(q, _mm256_or_si256(br, _mm256_slli_epi16(ga, 8)));
}

// Returns the pixels done; the caller finishes the rest. A row of no runs: each group of eight is tested,
// clear ones skipped and opaque ones stored.
QM_AVX2 int AlphaRowAvx2(const std::uint32_t* in, std::uint32_t* out, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(static_cast<int>(kAlpha));
    for (; i + 8 <= n; i += 8) {
        const __m256i s = Load8(in + i);
        const __m256i sa = _mm256_and_si256(s, alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alpha)) == -1) {
            Store8(out + i, s);
            continue;
        }
        Store8(out + i, AlphaMix8(s, Load8(out + i)));
    }
    return i;
}

QM_AVX2 int PremultipliedRowAvx2(const std::uint32_t* in, std::uint32_t* out, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(static_cast<int>(kAlpha));
    for (; i + 8 <= n; i += 8) {
        const __m256i q = Load8(in + i);
        const __m256i qa = _mm256_and_si256(q, alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(qa, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(qa, alpha)) == -1) {
            Store8(out + i, q);
            continue;
        }
        Store8(out + i, PremultipliedMix8(q, Load8(out + i)));
    }
    return i;
}

template <bool Premultiplied>
QM_AVX2 inline __m256i Mix8(__m256i s, __m256i d) {
    if constexpr (Premultiplied) return PremultipliedMix8(s, d);
    return AlphaMix8(s, d);
}

// A blend over n >= 8 pixels, none tested: the last group overlaps the one before it, so it is worked out
// from the target as it was before any of the row is stored.
template <bool Premultiplied>
QM_AVX2 inline void MixRunAvx2(const std::uint32_t* in, std::uint32_t* out, int n) {
    constexpr auto mix = Mix8<Premultiplied>;
    const bool uneven = (n & 7) != 0;
    const __m256i last = uneven ? mix(Load8(in + n - 8), Load8(out + n - 8)) : _mm256_setzero_si256();
    for (int i = 0; i + 8 <= n; i += 8) Store8(out + i, mix(Load8(in + i), Load8(out + i)));
    if (uneven) Store8(out + n - 8, last);
}

QM_AVX2 inline void CopyRunAvx2(const std::uint32_t* in, std::uint32_t* out, int n) {
    if (n < 8 || n > 256) {
        std::memcpy(out, in, static_cast<std::size_t>(n) * 4);
        return;
    }
    const __m256i last = Load8(in + n - 8);
    for (int i = 0; i + 8 <= n; i += 8) Store8(out + i, Load8(in + i));
    Store8(out + n - 8, last);
}

QM_AVX2 int PremultiplyRowAvx2(const std::uint32_t* in, std::uint32_t* out, int n, Color32 m) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mod =
        _mm256_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const __m256i colour = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i alpha255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    auto premultiply = [&](__m256i s16) QM_AVX2 {
        const __m256i p = Div255x16(_mm256_mullo_epi16(s16, mod));
        const __m256i by = _mm256_or_si256(_mm256_and_si256(AlphaOf16(p), colour), alpha255);
        return Div255x16(_mm256_mullo_epi16(p, by));
    };
    for (; i + 8 <= n; i += 8) {
        const __m256i s = Load8(in + i);
        Store8(out + i, _mm256_packus_epi16(premultiply(_mm256_unpacklo_epi8(s, zero)),
                                            premultiply(_mm256_unpackhi_epi8(s, zero))));
    }
    return i;
}

// One colour over a row (ConstantRow): `add` and `by` are the colour's terms, unpacked to 16-bit lanes.
QM_AVX2 int ConstantRowAvx2(__m128i add, __m128i by, bool generic, std::uint32_t* out, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a = _mm256_broadcastsi128_si256(add), k = _mm256_broadcastsi128_si256(by);
    auto blend = [&](__m256i d) QM_AVX2 {
        return generic ? _mm256_add_epi16(a, _mm256_mulhi_epu16(d, k))
                       : _mm256_srli_epi16(_mm256_add_epi16(a, _mm256_mullo_epi16(d, k)), 8);
    };
    for (; i + 8 <= n; i += 8) {
        const __m256i d = Load8(out + i);
        Store8(out + i, _mm256_packus_epi16(blend(_mm256_unpacklo_epi8(d, zero)),
                                            blend(_mm256_unpackhi_epi8(d, zero))));
    }
    return i;
}

QM_AVX2 int FillRowAvx2(std::uint32_t* out, int n, std::uint32_t argb) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(argb));
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        Store8(out + i, v);
        Store8(out + i + 8, v);
        Store8(out + i + 16, v);
        Store8(out + i + 24, v);
    }
    for (; i + 8 <= n; i += 8) Store8(out + i, v);
    return i;
}

const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// BlendAlpha over a row.
void AlphaRow(const std::uint32_t* in, std::uint32_t* out, int n) {
    int i = 0;
#if defined(QM_BLIT_AVX2)
    if (kHasAvx2) i = AlphaRowAvx2(in, out, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(kAlpha));
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    // The source weighs a in the colours and 256 in alpha, the target 256 - a and 255 - a.
    const __m128i alpha256 = _mm_set_epi16(256, 0, 0, 0, 256, 0, 0, 0);
    const __m128i keep = _mm_set_epi16(255, 256, 256, 256, 255, 256, 256, 256);
    auto blend2 = [&](__m128i s, __m128i d) {
        const __m128i a = AlphaOf(s);
        const __m128i ms = _mm_or_si128(_mm_and_si128(a, colour), alpha256), md = _mm_sub_epi16(keep, a);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, ms), _mm_mullo_epi16(d, md)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = Load(in + i);
        const __m128i sa = _mm_and_si128(s, alpha);
        const __m128i clear = _mm_cmpeq_epi32(sa, zero), opaque = _mm_cmpeq_epi32(sa, alpha);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            Store(out + i, s);
            continue;
        }
        const __m128i d = Load(out + i);
        const __m128i mixed =
            _mm_packus_epi16(blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i copied = _mm_or_si128(_mm_and_si128(opaque, s), _mm_and_si128(clear, d));
        Store(out + i, _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), mixed), copied));
    }
#endif
    for (; i < n; ++i) out[i] = BlendAlpha(in[i], out[i]);
}

// Premultiply over a row; `in` and `out` may be the same.
void PremultiplyRow(const std::uint32_t* in, std::uint32_t* out, int n, Color32 m) {
    int i = 0;
#if defined(QM_BLIT_AVX2)
    if (kHasAvx2) i = PremultiplyRowAvx2(in, out, n, m);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto premultiply2 = [&](__m128i s) {
        const __m128i p = Div255x8(_mm_mullo_epi16(s, mod));
        const __m128i by = _mm_or_si128(_mm_and_si128(AlphaOf(p), colour), alpha255);
        return Div255x8(_mm_mullo_epi16(p, by));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = Load(in + i);
        Store(out + i, _mm_packus_epi16(premultiply2(_mm_unpacklo_epi8(s, zero)),
                                        premultiply2(_mm_unpackhi_epi8(s, zero))));
    }
#endif
    for (; i < n; ++i) out[i] = Premultiply(in[i], m);
}

// BlendPremultiplied over a row.
void PremultipliedRow(const std::uint32_t* in, std::uint32_t* out, int n) {
    int i = 0;
#if defined(QM_BLIT_AVX2)
    if (kHasAvx2) i = PremultipliedRowAvx2(in, out, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(kAlpha));
    const __m128i full = _mm_set1_epi16(255);
    auto blend2 = [&](__m128i q, __m128i d) {
        return _mm_add_epi16(q, Div255x8(_mm_mullo_epi16(d, _mm_sub_epi16(full, AlphaOf(q)))));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i q = Load(in + i);
        const __m128i qa = _mm_and_si128(q, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(qa, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(qa, alpha)) == 0xFFFF) {
            Store(out + i, q);
            continue;
        }
        const __m128i d = Load(out + i);
        Store(out + i, _mm_packus_epi16(blend2(_mm_unpacklo_epi8(q, zero), _mm_unpacklo_epi8(d, zero)),
                                        blend2(_mm_unpackhi_epi8(q, zero), _mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; i < n; ++i) out[i] = BlendPremultiplied(in[i], out[i]);
}

// A prepared row onto the target: premultiplied terms, a plain copy of opaque pixels, or straight alpha.
void PreparedRow(const std::uint32_t* in, std::uint32_t* out, int n, bool premultiplied, bool opaque) {
    if (premultiplied) {
        PremultipliedRow(in, out, n);
    } else if (opaque) {
        std::memcpy(out, in, static_cast<std::size_t>(n) * 4);
    } else {
        AlphaRow(in, out, n);
    }
}

// The runs [run, end) of a source row cut to its columns [first, last): `in` and `out` are column first's
// source pixel (premultiplied when `premultiplied`) and target pixel. Opaque runs are copied when
// `copies` (their pixels are opaque as given), else blended as the rest.
#if defined(QM_BLIT_AVX2)
QM_AVX2 void RunsRowAvx2(const std::uint32_t* in, std::uint32_t* out, const BlitRun* run, const BlitRun* end,
                         int first, int last, bool premultiplied, bool copies) {
    for (; run != end && run->from < last; ++run) {
        const int a = std::max(run->from, first), n = std::min(run->to, last) - a;
        if (n <= 0) continue;
        const std::uint32_t* i = in + (a - first);
        std::uint32_t* o = out + (a - first);
        if (run->opaque && copies) {
            CopyRunAvx2(i, o, n);
        } else if (n < kWidestGroup) {
            PreparedRow(i, o, n, premultiplied, false);
        } else if (premultiplied) {
            MixRunAvx2<true>(i, o, n);
        } else {
            MixRunAvx2<false>(i, o, n);
        }
    }
}
#endif

void RunsRow(const std::uint32_t* in, std::uint32_t* out, const BlitRun* run, const BlitRun* end, int first,
             int last, bool premultiplied, bool copies) {
#if defined(QM_BLIT_AVX2)
    if (kHasAvx2) return RunsRowAvx2(in, out, run, end, first, last, premultiplied, copies);
#endif
    for (; run != end && run->from < last; ++run) {
        const int a = std::max(run->from, first), n = std::min(run->to, last) - a;
        if (n <= 0) continue;
        if (run->opaque && copies) {
            std::memcpy(out + (a - first), in + (a - first), static_cast<std::size_t>(n) * 4);
        } else {
            PreparedRow(in + (a - first), out + (a - first), n, premultiplied, false);
        }
    }
}

// One colour `q` of an alpha strictly between 0 and 255 over a row: BlendPremultiplied (`generic`, `q`
// premultiplied) or BlendAlpha of it over every pixel, its source half worked out once for the row.
void ConstantRow(std::uint32_t q, bool generic, std::uint32_t* out, int n) {
    int i = 0;
#if defined(__SSE2__)
    const std::int16_t qa = static_cast<std::int16_t>(q >> 24),
                       qr = static_cast<std::int16_t>((q >> 16) & 255),
                       qg = static_cast<std::int16_t>((q >> 8) & 255),
                       qb = static_cast<std::int16_t>(q & 255);
    // Generic: q + k * d / 255, k = 255 - alpha in every channel, which is (d * by) >> 16 with
    // by = ceil(k * 65536 / 255), exact for every byte d and k below 255. SDL's alpha blitter:
    // (s * a + d * (256 - a)) >> 8 in the colours, (256 * a + d * (255 - a)) >> 8 in alpha.
    const std::int16_t k = static_cast<std::int16_t>(255 - qa);
    const std::int16_t byK = static_cast<std::int16_t>((static_cast<std::uint32_t>(k) * 65536u + 254) / 255);
    const __m128i add =
        generic ? _mm_set_epi16(qa, qr, qg, qb, qa, qr, qg, qb)
                : _mm_set_epi16(static_cast<std::int16_t>(qa * 256), static_cast<std::int16_t>(qr * qa),
                                static_cast<std::int16_t>(qg * qa), static_cast<std::int16_t>(qb * qa),
                                static_cast<std::int16_t>(qa * 256), static_cast<std::int16_t>(qr * qa),
                                static_cast<std::int16_t>(qg * qa), static_cast<std::int16_t>(qb * qa));
    const std::int16_t kc = generic ? byK : static_cast<std::int16_t>(256 - qa), ka = generic ? byK : k;
    const __m128i by = _mm_set_epi16(ka, kc, kc, kc, ka, kc, kc, kc);
#if defined(QM_BLIT_AVX2)
    if (kHasAvx2) i = ConstantRowAvx2(add, by, generic, out, n);
#endif
    const __m128i zero = _mm_setzero_si128();
    auto blend2 = [&](__m128i d) {
        return generic ? _mm_add_epi16(add, _mm_mulhi_epu16(d, by))
                       : _mm_srli_epi16(_mm_add_epi16(add, _mm_mullo_epi16(d, by)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i d = Load(out + i);
        Store(out + i,
              _mm_packus_epi16(blend2(_mm_unpacklo_epi8(d, zero)), blend2(_mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; i < n; ++i) out[i] = generic ? BlendPremultiplied(q, out[i]) : BlendAlpha(q, out[i]);
}

// Where target column (or row) i of a quad samples its source, mirrored first when asked: the pixel under
// its centre in SDL's 16.16 steps when scaled.
struct Sampler {
    int srcStart, srcLength, dstLength;
    bool flip;
    std::uint64_t step;

    Sampler(int start, int srcLen, int dstLen, bool flipped)
        : srcStart(start),
          srcLength(srcLen),
          dstLength(dstLen),
          flip(flipped),
          step(srcLen == dstLen
                   ? 0
                   : (static_cast<std::uint64_t>(srcLen) << 16) / static_cast<std::uint64_t>(dstLen)) {}

    int operator()(int i) const {
        const int j = flip ? dstLength - 1 - i : i;
        if (srcLength == dstLength) return srcStart + j;
        return srcStart + static_cast<int>((step / 2 + step * static_cast<std::uint64_t>(j)) >> 16);
    }
};

// The compiler leaves std::fill of 32-bit pixels one store at a time, a quarter of memory speed.
void FillRow(std::uint32_t* out, int n, std::uint32_t argb) {
    int i = 0;
#if defined(QM_BLIT_AVX2)
    if (kHasAvx2) i = FillRowAvx2(out, n, argb);
#endif
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(argb));
    for (; i + 4 <= n; i += 4) Store(out + i, v);
#endif
    for (; i < n; ++i) out[i] = argb;
}

void Fill(const BlitTarget& target, int x0, int x1, int y0, int y1, std::uint32_t argb) {
    for (int y = y0; y < y1; ++y)
        FillRow(target.pixels + static_cast<std::size_t>(y) * target.stride + x0, x1 - x0, argb);
}

// A source of one colour `s` stretched over the quad (a plain panel, a bubble, the sky in its colour): the
// same blend of one colour over every target pixel, so its source half is worked out once.
void BlendOne(const BlitTarget& target, int x0, int x1, int y0, int y1, std::uint32_t s, bool generic,
              Color32 modulate) {
    const std::uint32_t q = generic ? Premultiply(s, modulate) : s;
    const std::uint32_t a = q >> 24;
    if (a == 0) return;
    if (a == 255) return Fill(target, x0, x1, y0, y1, q);
    for (int y = y0; y < y1; ++y)
        ConstantRow(q, generic, target.pixels + static_cast<std::size_t>(y) * target.stride + x0, x1 - x0);
}

// Pixels asked of the memory a few rows before they are blended: a quad's rows are a stride apart, and a
// blend waits for both the source and the target pixels it reads.
constexpr int kAhead = 2;
inline void Prefetch(const std::uint32_t* p, int n) {
    for (int x = 0; x < n; x += 16) __builtin_prefetch(p + x);
    __builtin_prefetch(p + n - 1);
}

// One row's runs onto `out`: stretches of one kind, clear ones left out, short opaque ones and short gaps
// between blended ones taken into the blend, then blended runs widened to a group over what is beside them
// (clear pixels, or the next run, which then is blended too).
void MeasureRow(const std::uint32_t* row, int w, std::vector<BlitRun>& out) {
    const std::size_t begin = out.size();
    for (int x = 0; x < w;) {
        const std::uint32_t a = row[x] >> 24;
        int e = x + 1;
        auto same = [&](std::uint32_t b) { return a == 0 || a == 255 ? b == a : b != 0 && b != 255; };
        while (e < w && same(row[e] >> 24)) ++e;
        if (a != 0) {
            const bool opaque = a == 255 && e - x >= kShortestCopy;
            if (!opaque && out.size() > begin && !out.back().opaque && x - out.back().to < kShortestGap)
                out.back().to = e;
            else
                out.push_back({x, e, opaque});
        }
        x = e;
    }
    if (w < kWidestGroup) return;
    for (std::size_t i = begin; i < out.size();) {
        BlitRun& r = out[i];
        if (!r.opaque && r.to - r.from < kWidestGroup) {
            r.to = std::min(i + 1 < out.size() ? out[i + 1].from : w, r.from + kWidestGroup);
            r.from = std::max(i > begin ? out[i - 1].to : 0, r.to - kWidestGroup);
        }
        if (r.opaque || r.to - r.from >= kWidestGroup) {
            ++i;
            continue;
        }
        // Hemmed in: one run with its neighbour, looked at again.
        i = i + 1 < out.size() ? i : i - 1;
        out[i] = {out[i].from, out[i + 1].to, false};
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
}

}  // namespace

void MeasureRuns(BlitSource& source) {
    source.runs.clear();
    source.runStart.assign(static_cast<std::size_t>(source.height) + 1, 0);
    for (int y = 0; y < source.height; ++y) {
        MeasureRow(source.pixels.data() + static_cast<std::size_t>(y) * source.width, source.width,
                   source.runs);
        source.runStart[static_cast<std::size_t>(y) + 1] = static_cast<std::uint32_t>(source.runs.size());
    }
}

void ToBlitSource(const std::uint8_t* rgba, int width, int height, BlitSource& out) {
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    out.shown.resize(static_cast<std::size_t>(height));
    std::uint32_t all = kAlpha;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rgba + static_cast<std::size_t>(height - 1 - y) * width * 4;
        std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * width;
        int from = width, to = 0;
        for (int x = 0; x < width; ++x, in += 4) {
            row[x] = (std::uint32_t{in[3]} << 24) | (std::uint32_t{in[0]} << 16) |
                     (std::uint32_t{in[1]} << 8) | in[2];
            all &= row[x];
            if (in[3] != 0) {
                from = std::min(from, x);
                to = x + 1;
            }
        }
        out.shown[static_cast<std::size_t>(y)] = from < to ? BlitSpan{from, to} : BlitSpan{};
    }
    out.opaque = (all & kAlpha) == kAlpha;
    MeasureRuns(out);
}

std::size_t BlendQuad(const BlitTarget& target, BlitRect clip, const BlitSource& source, BlitRect src,
                      BlitRect dst, bool flipX, bool flipY, Color32 modulate) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return 0;
    if (src.x < 0 || src.y < 0 || src.x + src.w > source.width || src.y + src.h > source.height) return 0;
    // Only the part on the target and in the clip is ever worked out, however far the quad is stretched.
    const int x0 = std::max({dst.x, clip.x, 0}),
              x1 = std::min({dst.x + dst.w, clip.x + clip.w, target.width});
    const int y0 = std::max({dst.y, clip.y, 0}),
              y1 = std::min({dst.y + dst.h, clip.y + clip.h, target.height});
    if (x0 >= x1 || y0 >= y1) return 0;
    const std::size_t covered = static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0);

    const bool scaled = src.w != dst.w || src.h != dst.h;
    const bool tinted = modulate.r != 255 || modulate.g != 255 || modulate.b != 255 || modulate.a != 255;
    const Sampler columnOf(src.x, src.w, dst.w, flipX), rowOf(src.y, src.h, dst.h, flipY);
    const int n = x1 - x0;
    if (!scaled && !tinted && !flipX && source.opaque) {
        // Opaque and untinted: the blend is a copy.
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* in = source.pixels.data() +
                                      static_cast<std::size_t>(rowOf(y - dst.y)) * source.width +
                                      columnOf(x0 - dst.x);
            std::memcpy(target.pixels + static_cast<std::size_t>(y) * target.stride + x0, in,
                        static_cast<std::size_t>(n) * 4);
        }
        return covered;
    }
    // SDL scales a quad that crosses the target's edge into a scratch surface first and then blits that
    // one to one, so only a scaled quad inside the target takes the generic blitter's rounding untinted.
    // (A mirrored scaled one goes through another scratch surface and blitter there, and may come out up
    // to 2 in 255 apart in a few pixels.)
    const bool inside =
        dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= target.width && dst.y + dst.h <= target.height;
    const bool generic = tinted || (scaled && inside);
    // A modulated alpha of 0 leaves every target pixel as it was.
    if (generic && modulate.a == 0) return covered;
    if (source.width == 1 && source.height == 1) {
        BlendOne(target, x0, x1, y0, y1, source.pixels[0], generic, modulate);
        return covered;
    }
    thread_local std::vector<std::uint32_t> row;
    const bool direct = src.w == dst.w && !flipX;
    if (direct && source.runStart.size() == static_cast<std::size_t>(source.height) + 1) {
        // One to one across: the source row's runs, cut to the quad's columns, straight onto the target.
        const int first = columnOf(x0 - dst.x), last = first + n;
        // Premultiplied by a whole alpha, an opaque pixel stays opaque.
        const bool copies = !generic || modulate.a == 255;
        row.resize(static_cast<std::size_t>(n));
        int preparedRow = -1;
        for (int y = y0; y < y1; ++y) {
            if (y + kAhead < y1) {
                Prefetch(target.pixels + static_cast<std::size_t>(y + kAhead) * target.stride + x0, n);
                Prefetch(source.pixels.data() +
                             static_cast<std::size_t>(rowOf(y + kAhead - dst.y)) * source.width + first,
                         n);
            }
            const int sy = rowOf(y - dst.y);
            const BlitRun* run = source.runs.data() + source.runStart[static_cast<std::size_t>(sy)];
            const BlitRun* end = source.runs.data() + source.runStart[static_cast<std::size_t>(sy) + 1];
            if (run == end) continue;
            const std::uint32_t* in =
                source.pixels.data() + static_cast<std::size_t>(sy) * source.width + first;
            if (generic) {
                // The runs' columns premultiplied once for all the target rows that repeat the row.
                if (sy != preparedRow) {
                    preparedRow = sy;
                    const int a = std::clamp(run->from - first, 0, n),
                              b = std::clamp((end - 1)->to - first, a, n);
                    PremultiplyRow(in + a, row.data() + a, b - a, modulate);
                }
                in = row.data();
            }
            RunsRow(in, target.pixels + static_cast<std::size_t>(y) * target.stride + x0, run, end, first,
                    last, generic, copies);
        }
        return covered;
    }
    thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) columns[static_cast<std::size_t>(c)] = columnOf(x0 - dst.x + c);
    row.resize(static_cast<std::size_t>(n));
    // The target rows that sample one source row (a scaled quad repeats each) share its prepared pixels;
    // a quad stretched only up and down reads its rows in place.
    const bool hasSpans = source.shown.size() == static_cast<std::size_t>(source.height);
    int preparedRow = -1, c0 = 0, c1 = 0;
    const std::uint32_t* prepared = nullptr;
    for (int y = y0; y < y1; ++y) {
        const int sy = rowOf(y - dst.y);
        if (sy != preparedRow) {
            preparedRow = sy;
            const std::uint32_t* in = source.pixels.data() + static_cast<std::size_t>(sy) * source.width;
            // The target columns whose samples fall among the row's shown pixels: the samples run one way,
            // so they are one stretch.
            const BlitSpan shown =
                hasSpans ? source.shown[static_cast<std::size_t>(sy)] : BlitSpan{0, source.width};
            if (direct) {
                c0 = std::clamp(shown.from - columns[0], 0, n);
                c1 = std::clamp(shown.to - columns[0], c0, n);
            } else if (!flipX) {
                c0 = static_cast<int>(std::lower_bound(columns.begin(), columns.end(), shown.from) -
                                      columns.begin());
                c1 = static_cast<int>(std::lower_bound(columns.begin() + c0, columns.end(), shown.to) -
                                      columns.begin());
            } else {
                // Mirrored, the samples fall from left to right.
                auto from = [&](int bound) {
                    return static_cast<int>(std::partition_point(columns.begin(), columns.end(),
                                                                 [bound](int sx) { return sx >= bound; }) -
                                            columns.begin());
                };
                c0 = from(shown.to);
                c1 = std::max(c0, from(shown.from));
            }
            if (c0 == c1) continue;
            if (direct && !generic) {
                prepared = in + columns[static_cast<std::size_t>(c0)];
            } else {
                if (direct) {
                    prepared = in + columns[static_cast<std::size_t>(c0)];
                } else {
                    for (int c = c0; c < c1; ++c)
                        row[static_cast<std::size_t>(c)] = in[columns[static_cast<std::size_t>(c)]];
                    prepared = row.data() + c0;
                }
                if (generic) {
                    PremultiplyRow(prepared, row.data() + c0, c1 - c0, modulate);
                    prepared = row.data() + c0;
                }
            }
        }
        if (c0 == c1) continue;
        std::uint32_t* out = target.pixels + static_cast<std::size_t>(y) * target.stride + x0 + c0;
        PreparedRow(prepared, out, c1 - c0, generic, source.opaque);
    }
    return covered;
}

bool QuadPremultiplies(const BlitTarget& target, BlitRect src, BlitRect dst, Color32 modulate) {
    const bool scaled = src.w != dst.w || src.h != dst.h;
    const bool tinted = modulate.r != 255 || modulate.g != 255 || modulate.b != 255 || modulate.a != 255;
    const bool inside =
        dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= target.width && dst.y + dst.h <= target.height;
    return tinted || (scaled && inside);
}

void PrepareQuad(const BlitSource& source, BlitRect src, int w, int h, bool flipX, bool flipY,
                 Color32 modulate, bool premultiplied, BlitSource& out) {
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    out.shown.resize(static_cast<std::size_t>(h));
    const Sampler columnOf(src.x, src.w, w, flipX), rowOf(src.y, src.h, h, flipY);
    std::uint32_t all = kAlpha;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = source.pixels.data() + static_cast<std::size_t>(rowOf(y)) * source.width;
        std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) row[x] = in[columnOf(x)];
        if (premultiplied) PremultiplyRow(row, row, w, modulate);
        int from = w, to = 0;
        for (int x = 0; x < w; ++x) {
            all &= row[x];
            if (row[x] >> 24) {
                from = std::min(from, x);
                to = x + 1;
            }
        }
        out.shown[static_cast<std::size_t>(y)] = from < to ? BlitSpan{from, to} : BlitSpan{};
    }
    out.opaque = (all & kAlpha) == kAlpha;
    MeasureRuns(out);
}

std::size_t BlendPrepared(const BlitTarget& target, BlitRect clip, const BlitSource& prepared, BlitRect dst,
                          bool premultiplied) {
    const int x0 = std::max({dst.x, clip.x, 0}),
              x1 = std::min({dst.x + dst.w, clip.x + clip.w, target.width});
    const int y0 = std::max({dst.y, clip.y, 0}),
              y1 = std::min({dst.y + dst.h, clip.y + clip.h, target.height});
    if (x0 >= x1 || y0 >= y1) return 0;
    if (!prepared.opaque && prepared.runStart.size() == static_cast<std::size_t>(prepared.height) + 1) {
        for (int y = y0; y < y1; ++y) {
            if (y + kAhead < y1) {
                Prefetch(target.pixels + static_cast<std::size_t>(y + kAhead) * target.stride + x0, x1 - x0);
                Prefetch(prepared.pixels.data() +
                             static_cast<std::size_t>(y + kAhead - dst.y) * prepared.width + (x0 - dst.x),
                         x1 - x0);
            }
            const std::size_t sy = static_cast<std::size_t>(y - dst.y);
            const BlitRun* run = prepared.runs.data() + prepared.runStart[sy];
            const BlitRun* end = prepared.runs.data() + prepared.runStart[sy + 1];
            if (run == end) continue;
            RunsRow(prepared.pixels.data() + sy * prepared.width + (x0 - dst.x),
                    target.pixels + static_cast<std::size_t>(y) * target.stride + x0, run, end, x0 - dst.x,
                    x1 - dst.x, premultiplied, true);
        }
        return static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0);
    }
    for (int y = y0; y < y1; ++y) {
        const BlitSpan shown = prepared.shown[static_cast<std::size_t>(y - dst.y)];
        const int c0 = std::max(shown.from + dst.x, x0), c1 = std::min(shown.to + dst.x, x1);
        if (c0 >= c1) continue;
        const std::uint32_t* in =
            prepared.pixels.data() + static_cast<std::size_t>(y - dst.y) * prepared.width + (c0 - dst.x);
        std::uint32_t* out = target.pixels + static_cast<std::size_t>(y) * target.stride + c0;
        PreparedRow(in, out, c1 - c0, premultiplied, prepared.opaque);
    }
    return static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0);
}

void SampleAcross(const BlitSource& source, BlitRect src, BlitRect dst, bool flipX, int x0, int x1,
                  BlitSource& out) {
    const int w = std::max(0, x1 - x0);
    out.width = w;
    out.height = src.h;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(std::max(0, src.h)));
    out.shown.clear();
    out.runs.clear();
    out.runStart.clear();
    const Sampler columnOf(src.x, src.w, dst.w, flipX);
    thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(w));
    for (int c = 0; c < w; ++c) columns[static_cast<std::size_t>(c)] = columnOf(x0 - dst.x + c);
    std::uint32_t all = kAlpha;
    for (int y = 0; y < src.h; ++y) {
        const std::uint32_t* in = source.pixels.data() + static_cast<std::size_t>(src.y + y) * source.width;
        std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * w;
        for (int c = 0; c < w; ++c) {
            row[c] = in[columns[static_cast<std::size_t>(c)]];
            all &= row[c];
        }
    }
    out.opaque = (all & kAlpha) == kAlpha;
}

std::size_t CopyDown(const BlitTarget& target, BlitRect clip, const BlitSource& across, int x0, BlitRect src,
                     BlitRect dst, bool flipY, const std::vector<BlitRect>& skip) {
    const int left = std::max({dst.x, clip.x, 0}),
              right = std::min({dst.x + dst.w, clip.x + clip.w, target.width});
    const int y0 = std::max({dst.y, clip.y, 0}),
              y1 = std::min({dst.y + dst.h, clip.y + clip.h, target.height});
    if (left >= right || y0 >= y1 || src.h <= 0 || dst.h <= 0) return 0;
    const int from = std::max(left, x0), to = std::min(right, x0 + across.width);
    const Sampler rowOf(0, src.h, dst.h, flipY);
    for (int y = y0; y < y1 && from < to; ++y) {
        const std::uint32_t* in =
            across.pixels.data() + static_cast<std::size_t>(rowOf(y - dst.y)) * across.width;
        std::uint32_t* out = target.pixels + static_cast<std::size_t>(y) * target.stride;
        auto copy = [&](int a, int b) {
            if (a < b) std::memcpy(out + a, in + (a - x0), static_cast<std::size_t>(b - a) * 4);
        };
        int at = from;
        for (const BlitRect& r : skip) {
            if (y < r.y || y >= r.y + r.h || r.x >= to) continue;
            copy(at, std::min(r.x, to));
            at = std::max(at, r.x + r.w);
        }
        copy(at, to);
    }
    return static_cast<std::size_t>(right - left) * static_cast<std::size_t>(y1 - y0);
}

bool QuadReplaces(const BlitSource& source, BlitRect src, BlitRect dst, Color32 modulate) {
    return source.opaque && modulate.a == 255 && src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0 &&
           src.x >= 0 && src.y >= 0 && src.x + src.w <= source.width && src.y + src.h <= source.height;
}

std::size_t BlendFill(const BlitTarget& target, BlitRect clip, BlitRect dst, Color32 colour) {
    const int x0 = std::max({dst.x, clip.x, 0}),
              x1 = std::min({dst.x + dst.w, clip.x + clip.w, target.width});
    const int y0 = std::max({dst.y, clip.y, 0}),
              y1 = std::min({dst.y + dst.h, clip.y + clip.h, target.height});
    if (x0 >= x1 || y0 >= y1) return 0;
    // A white pixel times the colour is the colour premultiplied, as SDL's fill makes it.
    BlendOne(target, x0, x1, y0, y1, 0xFFFFFFFFu, true, colour);
    return static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0);
}

void FillRect(const BlitTarget& target, BlitRect rect, std::uint32_t argb) {
    const int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.w, target.width);
    const int y0 = std::max(rect.y, 0), y1 = std::min(rect.y + rect.h, target.height);
    if (x0 < x1) Fill(target, x0, x1, y0, y1, argb);
}

}  // namespace engine::sdl
