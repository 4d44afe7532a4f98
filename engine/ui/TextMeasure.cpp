#include "engine/ui/TextMeasure.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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

// The height of `text` when it lays out as a single line (no line feed, no sprite, nothing wider than the
// rectangle, so no break is ever taken), else -1. A one-line block is as high as the largest line skip of
// the fonts and sizes its characters are drawn in.
int OneLineHeight(std::string_view text, const TextSettings& s, float scale,
                  const std::vector<std::shared_ptr<Font>>& fonts) {
    struct Used {
        int font, size;
        bool bold;
    };
    // The visitor reaches everything through this one pointer, so handing it on allocates nothing.
    struct State {
        const TextSettings* s = nullptr;
        const std::vector<std::shared_ptr<Font>>* fonts = nullptr;
        float scale = 1;
        int limit = INT_MAX;
        int pen = 0, width = 0;
        bool any = false, fits = true;
        std::vector<Used> used;
        // ASCII characters at the current size and weight: their font and advance, asked once a text
        // (-2: not asked yet).
        int asciiSize = -1;
        bool asciiBold = false;
        std::array<int, 128> asciiFont;
        std::array<int, 128> asciiAdvance;
    } st;
    st.s = &s;
    st.fonts = &fonts;
    st.scale = scale;
    if (s.horizontalOverflow == HorizontalWrapMode::Wrap)
        st.limit = static_cast<int>(std::floor(s.extents.x * scale + 1e-3f));
    st.used.reserve(2);
    auto visit = [&st](std::string_view run, int sprite, const RichStyle& style) {
        const TextSettings& s = *st.s;
        const auto& fonts = *st.fonts;
        const float scale = st.scale;
        if (!st.fits) return;
        if (sprite >= 0) {
            st.fits = false;
            return;
        }
        const int size = Pixels(style.size.value_or(s.fontSize), scale);
        const bool bold = s.fontStyle == FontStyle::Bold || style.bold;
        for (std::size_t i = 0; i < run.size();) {
            const utf8::Decoded d = utf8::Decode(run, i);
            i += d.length;
            if (d.c == '\r') continue;
            if (d.c == '\n') {
                st.fits = false;
                return;
            }
            int font = -1, advance = 0;
            const bool asciiChar = d.c < 128;
            if (asciiChar && (st.asciiSize != size || st.asciiBold != bold)) {
                st.asciiSize = size;
                st.asciiBold = bold;
                st.asciiFont.fill(-2);
            }
            if (asciiChar && st.asciiFont[d.c] != -2) {
                font = st.asciiFont[d.c];
                advance = st.asciiAdvance[d.c];
            } else {
                for (std::size_t f = 0; f < fonts.size(); ++f) {
                    if (fonts[f]->HasGlyph(d.c)) {
                        font = static_cast<int>(f);
                        advance = fonts[f]->Advance(d.c, size, bold);
                        break;
                    }
                }
                if (asciiChar) {
                    st.asciiFont[d.c] = font;
                    st.asciiAdvance[d.c] = advance;
                }
            }
            st.pen += advance;
            if (!IsBlank(d.c)) st.width = st.pen;
            if (st.width > st.limit) {
                st.fits = false;
                return;
            }
            st.any = true;
            // A character no font has takes the first font's metrics, as in the full layout.
            font = std::max(font, 0);
            if (std::none_of(st.used.begin(), st.used.end(), [&](const Used& u) {
                    return u.font == font && u.size == size && u.bold == bold;
                }))
                st.used.push_back({font, size, bold});
        }
    };
    if (s.richText)
        RichText::VisitSpans(text, visit);
    else
        visit(text, -1, RichStyle{});
    if (!st.fits) return -1;
    // An empty text has no line at all.
    if (!st.any) return 0;
    int skip = 0;
    if (!fonts.empty())
        for (const Used& u : st.used)
            skip = std::max(skip, fonts[static_cast<std::size_t>(u.font)]->Metrics(u.size, u.bold).lineSkip);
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

float PreferredHeightFor(const Text& like, std::string_view text) {
    // The settings Text lays itself out with.
    TextSettings s;
    s.fontSize = like.fontSize();
    s.fontStyle = like.fontStyle();
    s.lineSpacing = like.lineSpacing();
    s.alignment = like.alignment();
    s.horizontalOverflow = like.horizontalOverflow();
    s.verticalOverflow = like.verticalOverflow();
    s.richText = like.supportRichText();
    if (const auto& font = like.font()) {
        s.fonts.push_back(font);
        if (auto fallback = Fonts::Fallback(); fallback && fallback != font) s.fonts.push_back(fallback);
    }
    s.scale = like.pixelsPerUnit();
    if (const RectTransform* rect = like.rectTransform()) s.extents = rect->rect().size();
    s.sprites = like.spriteSheet() ? &like.spriteSheet()->sprites : nullptr;
    return static_cast<float>(LaidHeightPixels(text, s)) / s.scale;
}

}  // namespace engine::ui
