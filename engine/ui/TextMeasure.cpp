#include "engine/ui/TextMeasure.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

int Pixels(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

using FontChain = std::span<const std::shared_ptr<Font>>;

// A font chain's ASCII characters at one size and weight: the font that draws each (-1: none has it; -2:
// not asked yet) and its advance. Chat lines are measured one after another in the same fonts, so these are
// kept across texts; the chain is held weakly, so a font let go or replaced (a settings change) never
// answers through a table made for another.
struct AsciiAdvances {
    static constexpr std::size_t kMaxChain = 4;
    std::array<std::weak_ptr<Font>, kMaxChain> chain;
    std::size_t chainSize = 0;
    int size = 0;
    bool bold = false;
    std::array<std::int8_t, 128> font;
    std::array<int, 128> advance;

    void Reset(FontChain fonts, int pixelSize, bool isBold) {
        chainSize = fonts.size();
        for (std::size_t f = 0; f < kMaxChain; ++f) chain[f] = f < chainSize ? fonts[f] : nullptr;
        size = pixelSize;
        bold = isBold;
        font.fill(-2);
    }
    bool Serves(FontChain fonts, int pixelSize, bool isBold) const {
        if (size != pixelSize || bold != isBold || chainSize != fonts.size()) return false;
        for (std::size_t f = 0; f < chainSize; ++f) {
            // Owners compare without touching the counts; a font that is gone matches no font alive.
            if (chain[f].owner_before(fonts[f]) || fonts[f].owner_before(chain[f])) return false;
        }
        return true;
    }
    bool Stale() const {
        for (std::size_t f = 0; f < chainSize; ++f)
            if (chain[f].expired()) return true;
        return false;
    }
};

// The first font of the chain that has `c`, and its advance; font -1 and advance 0 when none has it.
void Ask(FontChain fonts, char32_t c, int size, bool bold, int& font, int& advance) {
    font = -1;
    advance = 0;
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        if (fonts[f]->HasGlyph(c)) {
            font = static_cast<int>(f);
            advance = fonts[f]->Advance(c, size, bold);
            return;
        }
    }
}

// The tables kept on this thread (fonts are used from one thread), the oldest making room for a new one.
AsciiAdvances& KeptAdvances(FontChain fonts, int size, bool bold) {
    struct Kept {
        std::array<AsciiAdvances, 8> tables;
        std::size_t used = 0, next = 0;
    };
    thread_local Kept kept;
    for (std::size_t t = 0; t < kept.used; ++t)
        if (kept.tables[t].Serves(fonts, size, bold)) return kept.tables[t];
    std::size_t slot = kept.used;
    if (slot == kept.tables.size()) {
        // A table of a font that is gone goes first.
        slot = kept.next;
        for (std::size_t t = 0; t < kept.used; ++t)
            if (kept.tables[t].Stale()) slot = t;
        if (slot == kept.next) kept.next = (kept.next + 1) % kept.tables.size();
    } else {
        ++kept.used;
    }
    kept.tables[slot].Reset(fonts, size, bold);
    return kept.tables[slot];
}

// The height of `text` when it lays out as a single line (no line feed, no sprite, nothing wider than the
// rectangle, so no break is ever taken), else -1. A one-line block is as high as the largest line skip of
// the fonts and sizes its characters are drawn in. With `shown`, a rich text's characters are those pieces,
// all in the text's own style, and its tags are not read.
int OneLineHeight(std::string_view text, const TextSettings& s, float scale, FontChain fonts,
                  const std::span<const std::string_view>* shown = nullptr) {
    struct Used {
        int font, size;
        bool bold;
        bool operator==(const Used&) const = default;
    };
    // The visitor reaches everything through this one pointer, so handing it on allocates nothing.
    struct State {
        const TextSettings* s = nullptr;
        FontChain fonts;
        float scale = 1;
        int limit = INT_MAX;
        int pen = 0, width = 0;
        bool any = false, fits = true;
        std::array<Used, 8> used;
        std::size_t usedCount = 0;
        Used last{-1, 0, false};
        // A chain too long to keep tables for gets one for this text alone.
        AsciiAdvances local;
        // The table of the run before.
        AsciiAdvances* ascii = nullptr;
    } st;
    st.s = &s;
    st.fonts = fonts;
    st.scale = scale;
    if (s.horizontalOverflow == HorizontalWrapMode::Wrap)
        st.limit = static_cast<int>(std::floor(s.extents.x * scale + 1e-3f));
    const bool keep = fonts.size() <= AsciiAdvances::kMaxChain;
    auto visit = [&st, keep](std::string_view run, int sprite, const RichStyle& style) {
        if (!st.fits) return;
        if (sprite >= 0) {
            st.fits = false;
            return;
        }
        const int size = Pixels(style.size.value_or(st.s->fontSize), st.scale);
        const bool bold = st.s->fontStyle == FontStyle::Bold || style.bold;
        AsciiAdvances* ascii = st.ascii;
        if (ascii && ascii->size == size && ascii->bold == bold) {
            // The run before was in the same size and weight.
        } else if (keep) {
            ascii = st.ascii = &KeptAdvances(st.fonts, size, bold);
        } else {
            if (!st.local.Serves({}, size, bold)) st.local.Reset({}, size, bold);
            ascii = &st.local;
        }
        for (std::size_t i = 0; i < run.size();) {
            if (st.last.size == size && st.last.bold == bold) {
                // ASCII characters in the font of the one before only move the pen: the common stretch,
                // taken with the pen in registers.
                int pen = st.pen, width = st.width;
                while (i < run.size()) {
                    const unsigned char b = static_cast<unsigned char>(run[i]);
                    if (b >= 128 || b == '\r' || b == '\n') break;
                    const int font = ascii->font[b];
                    if (font == -2 || std::max(font, 0) != st.last.font) break;
                    pen += ascii->advance[b];
                    if (b != ' ' && b != '\t') width = pen;
                    if (width > st.limit) {
                        st.fits = false;
                        return;
                    }
                    ++i;
                }
                st.pen = pen;
                st.width = width;
                if (i == run.size()) break;
            }
            char32_t c = static_cast<unsigned char>(run[i]);
            int font = -1, advance = 0;
            if (c < 128) {
                ++i;
                if (c == '\r') continue;
                if (c == '\n') {
                    st.fits = false;
                    return;
                }
                if (ascii->font[c] == -2) {
                    Ask(st.fonts, c, size, bold, font, advance);
                    ascii->font[c] = static_cast<std::int8_t>(font);
                    ascii->advance[c] = advance;
                }
                font = ascii->font[c];
                advance = ascii->advance[c];
            } else {
                const utf8::Decoded d = utf8::Decode(run, i);
                i += d.length;
                c = d.c;
                Ask(st.fonts, c, size, bold, font, advance);
            }
            st.pen += advance;
            if (!IsBlank(c)) st.width = st.pen;
            if (st.width > st.limit) {
                st.fits = false;
                return;
            }
            st.any = true;
            // A character no font has takes the first font's metrics, as in the full layout.
            const Used now{std::max(font, 0), size, bold};
            if (now == st.last) continue;
            st.last = now;
            if (std::find(st.used.begin(), st.used.begin() + st.usedCount, now) !=
                st.used.begin() + st.usedCount)
                continue;
            if (st.usedCount == st.used.size()) {
                // More fonts and sizes on one line than kept here: the full layout answers.
                st.fits = false;
                return;
            }
            st.used[st.usedCount++] = now;
        }
    };
    if (!s.richText) {
        visit(text, -1, RichStyle{});
    } else if (shown) {
        for (std::string_view run : *shown) visit(run, -1, RichStyle{});
    } else {
        RichText::VisitSpans(text, visit);
    }
    if (!st.fits) return -1;
    // An empty text has no line at all.
    if (!st.any) return 0;
    int skip = 0;
    if (!fonts.empty())
        for (std::size_t u = 0; u < st.usedCount; ++u) {
            const Used& used = st.used[u];
            skip = std::max(
                skip, fonts[static_cast<std::size_t>(used.font)]->Metrics(used.size, used.bold).lineSkip);
        }
    return static_cast<int>(std::lround(skip * s.lineSpacing));
}

}  // namespace

int LaidHeightPixels(std::string_view text, const TextSettings& settings) {
    const float scale = settings.scale > 0 ? settings.scale : 1;
    const auto& fonts = settings.fonts.empty() ? Fonts::DefaultChain() : settings.fonts;
    const int oneLine = OneLineHeight(text, settings, scale, fonts);
    if (oneLine >= 0) return oneLine;
    return TextLayout::Generate(text, settings).heightPixels();
}

LineMeasure::LineMeasure(const Text& like) {
    // The settings Text lays itself out with; the font list is only made for a text that needs the full
    // layout.
    TextSettings& s = _settings;
    s.fontSize = like.fontSize();
    s.fontStyle = like.fontStyle();
    s.lineSpacing = like.lineSpacing();
    s.alignment = like.alignment();
    s.horizontalOverflow = like.horizontalOverflow();
    s.verticalOverflow = like.verticalOverflow();
    s.richText = like.supportRichText();
    if (const auto& font = like.font()) {
        _chain[_chainSize++] = font;
        if (auto fallback = Fonts::Fallback(); fallback && fallback != font)
            _chain[_chainSize++] = std::move(fallback);
    } else {
        _defaultChain = &Fonts::DefaultChain();
    }
    s.scale = like.pixelsPerUnit();
    if (const RectTransform* rect = like.rectTransform()) s.extents = rect->rect().size();
    s.sprites = like.spriteSheet() ? &like.spriteSheet()->sprites : nullptr;
}

float LineMeasure::Height(std::string_view text, const std::span<const std::string_view>* shown) const {
    const float scale = _settings.scale > 0 ? _settings.scale : 1;
    const FontChain fonts = _defaultChain ? FontChain(*_defaultChain) : FontChain(_chain.data(), _chainSize);
    int pixels = OneLineHeight(text, _settings, scale, fonts, shown);
    if (pixels < 0) {
        TextSettings s = _settings;
        s.fonts.assign(_chain.begin(), _chain.begin() + static_cast<std::ptrdiff_t>(_chainSize));
        pixels = TextLayout::Generate(text, s).heightPixels();
    }
    return static_cast<float>(pixels) / _settings.scale;
}

float LineMeasure::PreferredHeight(std::string_view text) const {
    return Height(text, nullptr);
}

float LineMeasure::PreferredHeight(std::string_view text, std::span<const std::string_view> shown) const {
    return Height(text, &shown);
}

float PreferredHeightFor(const Text& like, std::string_view text) {
    return LineMeasure(like).PreferredHeight(text);
}

float PreferredHeightFor(const Text& like, std::string_view text, std::span<const std::string_view> shown) {
    return LineMeasure(like).PreferredHeight(text, shown);
}

}  // namespace engine::ui
