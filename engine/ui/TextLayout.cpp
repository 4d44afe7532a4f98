/*
 * Lays styled text out in whole pixels and draws it into a texture. Generate turns the string into
 * a flat list of characters, each with its font, size, colour and advance, cuts that list into
 * lines, stacks the lines and aligns the block in the rectangle. Rasterize, CaretPosition and
 * IndexAt read only this result and the settings kept with it, so what is drawn and where the
 * caret stands agree. Positions count from the rectangle's top-left with y downwards; textures
 * count rows from the bottom, and the flip is made where pixels are read or written.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Kana, kanji and full-width forms: a line may break between any two of them.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Small kana, the long-vowel mark and closing punctuation never start a line.
bool NeverStartsLine(char32_t c) {
    // Everything in the set lies above U+3000; most text never reaches the lookup.
    if (c < 0x3000) return false;
    static constexpr std::u32string_view kSet =
        U"、。，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    return kSet.find(c) != std::u32string_view::npos;
}

// Whether a line may end between two neighbours. Closing punctuation refuses even after a blank.
// Otherwise a break comes after a blank or on either side of an ideograph, so "ab" holds together
// while "a b" may part before the "b".
bool BreakBetween(char32_t before, char32_t after) {
    if (NeverStartsLine(after)) return false;
    return IsBlank(before) || IsIdeographic(before) || IsIdeographic(after);
}

// Sizes are whole pixels and at least 1: 14 units at scale 1.5 make 21, and 0.2 units at scale 1
// still make 1.
int Pixels(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// A text uses a handful of font, size and weight triples, asked once a character: a short list, newest hit
// first, beats a tree.
struct MetricsCache {
    // Held by reference, so the font list must outlive the cache and stay unchanged while it is in
    // use.
    const std::vector<std::shared_ptr<Font>>& fonts;
    struct Entry {
        int font, size;
        bool bold;
        FontMetrics metrics;
    };
    std::vector<Entry> cache;

    FontMetrics Get(int font, int size, bool bold) {
        if (fonts.empty()) return {};
        // A character that no font can draw has font -1; it takes the metrics of the first font,
        // so its line keeps a sensible height.
        font = std::max(font, 0);
        for (const Entry& e : cache)
            if (e.font == font && e.size == size && e.bold == bold) return e.metrics;
        cache.push_back({font, size, bold, fonts[static_cast<size_t>(font)]->Metrics(size, bold)});
        return cache.back().metrics;
    }
};

// Relies on the anchors being numbered row by row, three to a row: the remainder gives left,
// centre or right as 0, 0.5 or 1, and the quotient in AlignY gives top, middle or bottom.
float AlignX(TextAnchor a) {
    int column = static_cast<int>(a) % 3;
    return column * 0.5f;
}
float AlignY(TextAnchor a) {
    int row = static_cast<int>(a) / 3;
    return row * 0.5f;
}

// Straight colour `c` with coverage `k` (0 to 1) over a premultiplied pixel.
void Over(float* px, Color c, float k) {
    // Half coverage of opaque white over an empty pixel gives 0.5 in all four channels, that is,
    // white at half alpha in premultiplied form.
    float a = c.a * k;
    px[0] = c.r * a + px[0] * (1 - a);
    px[1] = c.g * a + px[1] * (1 - a);
    px[2] = c.b * a + px[2] * (1 - a);
    px[3] = a + px[3] * (1 - a);
}

}  // namespace

// Works in passes that depend on each other: characters and advances, natural width, line breaks,
// line heights, then alignment, which needs the finished line widths and the total height.
TextLayout TextLayout::Generate(std::string_view text, const TextSettings& settings) {
    TextLayout out;
    out._settings = settings;
    // Catches NaN as well as zero and negative scales.
    if (!(out._settings.scale > 0)) out._settings.scale = 1;
    const TextSettings& s = out._settings;
    if (s.fonts.empty()) out._settings.fonts = Fonts::DefaultChain();
    const auto& fonts = out._settings.fonts;
    MetricsCache metrics{fonts, {}};

    std::vector<RichSpan> spans =
        s.richText ? RichText::Parse(text) : std::vector<RichSpan>{RichSpan{std::string(text), -1, {}}};
    // Opaque whatever the text's alpha is, because that alpha is applied when the picture is drawn
    // to the screen. A colour from a tag keeps its own alpha.
    const Color base{s.color.r, s.color.g, s.color.b, 1};
    // ASCII characters of the current size and weight: the font that draws each and its advance, asked of
    // the chain once a text rather than once a character (-2: not asked yet).
    struct {
        int size = -1;
        bool bold = false;
        std::array<std::int8_t, 128> font;
        std::array<int, 128> advance;
    } ascii;
    out._chars.reserve(text.size());
    for (const RichSpan& span : spans) {
        const int size = Pixels(span.style.size.value_or(s.fontSize), s.scale);
        const bool bold = s.fontStyle == FontStyle::Bold || span.style.bold;
        const Color color = span.style.color.value_or(base);
        if (span.sprite >= 0) {
            const Sprite* sprite = s.sprites && span.sprite < static_cast<int>(s.sprites->size())
                                       ? (*s.sprites)[static_cast<size_t>(span.sprite)].get()
                                       : nullptr;
            // A sprite that is missing, destroyed or without height is left out altogether, so it
            // takes no place in the character indexes.
            if (!sprite || !sprite->IsAlive() || sprite->rect().height <= 0) continue;
            int h = metrics.Get(0, size, bold).height;
            // As tall as a line of the first font, with its proportions kept: at height 20, a 64
            // by 32 sprite is 40 wide.
            int w = static_cast<int>(std::lround(h * sprite->rect().width / sprite->rect().height));
            // One placeholder character stands for the sprite, so wrapping and the caret treat it
            // like a letter.
            out._chars.push_back({U'\uFFFC', 0, w, 0, -1, size, bold, color, span.sprite});
            continue;
        }
        for (std::size_t i = 0; i < span.text.size();) {
            utf8::Decoded d = utf8::Decode(span.text, i);
            i += d.length;
            // Carriage returns vanish here, so "\r\n" ends one line, not two. Caret indexes count
            // the characters kept in this list, not the bytes of the string.
            if (d.c == '\r') continue;
            LaidChar ch{d.c, 0, 0, 0, -1, size, bold, color, -1};
            // The table stores font indexes in eight signed bits, with -1 and -2 reserved; a chain
            // too long for that takes the slower path below.
            if (d.c != '\n' && d.c < 128 && fonts.size() < 127) {
                // The table serves one size and weight at a time. A span with another one empties
                // it.
                if (ascii.size != size || ascii.bold != bold) {
                    ascii.size = size;
                    ascii.bold = bold;
                    ascii.font.fill(-2);
                }
                auto& font = ascii.font[d.c];
                if (font == -2) {
                    // Stays -1, with no advance, when no font has the glyph; Rasterize skips such
                    // a character.
                    font = -1;
                    ascii.advance[d.c] = 0;
                    for (std::size_t f = 0; f < fonts.size(); ++f) {
                        if (fonts[f]->HasGlyph(d.c)) {
                            font = static_cast<std::int8_t>(f);
                            ascii.advance[d.c] = fonts[f]->Advance(d.c, size, bold);
                            break;
                        }
                    }
                }
                ch.font = font;
                ch.advance = ascii.advance[d.c];
            } else if (d.c != '\n') {
                for (std::size_t f = 0; f < fonts.size(); ++f) {
                    if (fonts[f]->HasGlyph(d.c)) {
                        ch.font = static_cast<int>(f);
                        ch.advance = fonts[f]->Advance(d.c, size, bold);
                        break;
                    }
                }
            }
            out._chars.push_back(ch);
        }
    }

    auto& chars = out._chars;
    // The small addition absorbs float error: a width that comes out as 99.9999 pixels counts as
    // 100, so text given exactly its measured width does not wrap.
    const int limit = s.horizontalOverflow == HorizontalWrapMode::Wrap
                          ? static_cast<int>(std::floor(s.extents.x * s.scale + 1e-3f))
                          : INT_MAX;
    // Natural width: no wrapping, line feeds only.
    {
        int pen = 0, width = 0;
        for (const LaidChar& ch : chars) {
            if (ch.c == '\n') {
                pen = width = 0;
                continue;
            }
            pen += ch.advance;
            // Blanks at the end of a line do not count, but those between words do, since the next
            // visible character takes in the whole pen position.
            if (!IsBlank(ch.c)) width = pen;
            out._naturalWidth = std::max(out._naturalWidth, width);
        }
    }

    std::vector<std::pair<int, int>> ranges;  // [first, end) of each line
    // `lastBreak` is the latest index at which the current line may be cut; while it equals
    // `lineStart`, the line has no such place yet.
    int lineStart = 0, lastBreak = 0, pen = 0;
    const int n = static_cast<int>(chars.size());
    for (int i = 0; i < n; ++i) {
        LaidChar& ch = chars[static_cast<size_t>(i)];
        if (ch.c == '\n') {
            ch.x = pen;
            // The line feed belongs to the line it ends, which gives the caret a place after that
            // line's last letter.
            ranges.emplace_back(lineStart, i + 1);
            lineStart = lastBreak = i + 1;
            pen = 0;
            continue;
        }
        if (i > lineStart && BreakBetween(chars[static_cast<size_t>(i - 1)].c, ch.c)) lastBreak = i;
        // A blank never starts a new line but hangs past the edge, and the first character of a
        // line is always accepted, so a rectangle narrower than one letter still gets one letter a
        // line and the loop moves on.
        if (pen + ch.advance > limit && i > lineStart && !IsBlank(ch.c)) {
            // Cuts at the last allowed place, or in mid-word when there is none. With 10-pixel
            // letters and a limit of 80, "hello world" overflows at the "r" (index 8) and is cut
            // at 6: "hello " stays, and "wo" moves down.
            int at = lastBreak > lineStart ? lastBreak : i;
            ranges.emplace_back(lineStart, at);
            lineStart = lastBreak = at;
            pen = 0;
            // The characters carried over were placed on the old line; they are placed again from
            // 0, so in that example "w" gets 0, "o" 10 and then "r" 20.
            for (int j = at; j < i; ++j) {
                chars[static_cast<size_t>(j)].x = pen;
                pen += chars[static_cast<size_t>(j)].advance;
            }
        }
        ch.x = pen;
        pen += ch.advance;
    }
    // A closing line feed opens a last, empty line: the caret stands on it and it takes its height.
    if (lineStart < n || (n > 0 && chars.back().c == '\n')) ranges.emplace_back(lineStart, n);

    const int baseSize = Pixels(s.fontSize, s.scale);
    const bool baseBold = s.fontStyle == FontStyle::Bold;
    int top = 0;
    for (auto [first, end] : ranges) {
        LaidLine line;
        line.first = first;
        line.count = end - first;
        int ascent = 0, skip = 0;
        bool any = false;
        for (int j = first; j < end; ++j) {
            LaidChar& ch = chars[static_cast<size_t>(j)];
            ch.line = static_cast<int>(out._lines.size());
            if (ch.c == '\n') continue;
            FontMetrics m = metrics.Get(ch.font, ch.pixelSize, ch.bold);
            ascent = std::max(ascent, m.ascent);
            skip = std::max(skip, m.lineSkip);
            any = true;
            // Ends at the last visible character, so hanging blanks do not push centred or
            // right-aligned text aside.
            if (!IsBlank(ch.c)) line.width = ch.x + ch.advance;
        }
        // An empty line has no characters to measure and takes the height of the text's base size
        // and weight.
        if (!any) {
            FontMetrics m = metrics.Get(0, baseSize, baseBold);
            ascent = m.ascent;
            skip = m.lineSkip;
        }
        line.top = top;
        line.baseline = ascent;
        // Spacing stretches the step to the next line but not the baseline within this one: a skip
        // of 20 at spacing 1.5 makes 30.
        line.height = static_cast<int>(std::lround(skip * s.lineSpacing));
        top += line.height;
        out._width = std::max(out._width, line.width);
        out._lines.push_back(line);
    }
    out._height = top;

    const int rectW = static_cast<int>(std::lround(s.extents.x * s.scale));
    const int rectH = static_cast<int>(std::lround(s.extents.y * s.scale));
    int shownHeight = out._height;
    out._visibleLines = static_cast<int>(out._lines.size());
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        out._visibleLines = 0;
        for (const LaidLine& line : out._lines) {
            // A line is shown only if it fits whole. Lines of 20 in a rectangle of 50 leave two
            // shown, and the block is aligned by their 40, while `_height` keeps the full sum.
            if (line.top + line.height > rectH) break;
            ++out._visibleLines;
        }
        shownHeight = out._visibleLines ? out._lines[static_cast<size_t>(out._visibleLines - 1)].top +
                                              out._lines[static_cast<size_t>(out._visibleLines - 1)].height
                                        : 0;
    }
    // Negative when the text is taller than the rectangle and not aligned to the top: the block
    // then starts above it. Rounding down treats both signs alike.
    out._blockTop = static_cast<int>(std::floor((rectH - shownHeight) * AlignY(s.alignment)));
    for (LaidLine& line : out._lines) {
        line.x = static_cast<int>(std::floor((rectW - line.width) * AlignX(s.alignment)));
    }
    return out;
}

// Gives the top-left of the caret before character `index`. Any index past the end means after the
// last character.
Vector2Int TextLayout::CaretPosition(std::size_t index) const {
    const int rectW = static_cast<int>(std::lround(_settings.extents.x * _settings.scale));
    const int emptyX = static_cast<int>(std::floor(rectW * AlignX(_settings.alignment)));
    // No lines means no characters, so the caret stands where the alignment would put an empty
    // line. Past this point `_chars` has a last element.
    if (_lines.empty()) return {emptyX, _blockTop};
    if (index < _chars.size()) {
        const LaidChar& ch = _chars[index];
        const LaidLine& line = _lines[static_cast<size_t>(ch.line)];
        return {line.x + ch.x, _blockTop + line.top};
    }
    const LaidChar& last = _chars.back();
    const LaidLine& line = _lines.back();
    // After a closing line feed the last line is the empty one, and the caret goes to its start.
    if (last.c == '\n') return {line.x, _blockTop + line.top};
    return {line.x + last.x + last.advance, _blockTop + line.top};
}

// The reverse of CaretPosition. Points above the block fall on the first line and points below it
// on the last.
std::size_t TextLayout::IndexAt(Vector2Int point) const {
    if (_lines.empty()) return 0;
    std::size_t li = 0;
    while (li + 1 < _lines.size() && point.y >= _blockTop + _lines[li].top + _lines[li].height) ++li;
    const LaidLine& line = _lines[li];
    int end = line.first + line.count;
    // Leaves out the closing line feed, so a point to the right of the text gives the place before
    // it and not the start of the next line.
    if (line.count > 0 && _chars[static_cast<size_t>(end - 1)].c == '\n') --end;
    for (int j = line.first; j < end; ++j) {
        const LaidChar& ch = _chars[static_cast<size_t>(j)];
        // The middle of a character decides: one at x 10 with advance 8 gives its own index up to
        // 13, and from 14 on the next.
        if (point.x < line.x + ch.x + ch.advance / 2) return static_cast<std::size_t>(j);
    }
    return static_cast<std::size_t>(end);
}

Rect TextLayout::Picture::source() const {
    if (!texture) return {};
    // The picture sits in the upper left of a texture that may be larger. In a texture 64 high, a
    // picture 40 high starts at y 24.
    return {0, static_cast<float>(texture->height() - size.y), static_cast<float>(size.x),
            static_cast<float>(size.y)};
}

// Collects what to draw first, because the bounds of all the pieces decide the size of the buffer.
// Then it blends outline, letters and sprites in float and writes the result out as bytes.
TextLayout::Picture TextLayout::Rasterize(std::shared_ptr<Texture2D> reuse) const {
    struct Op {
        int x, y;  // top-left, pixels from the rectangle's top-left
        std::shared_ptr<const GlyphBitmap> glyphs;
        const Sprite* sprite = nullptr;
        int w = 0, h = 0;
        Color color;
    };
    const auto& fonts = _settings.fonts;
    std::vector<Op> ops;
    MetricsCache metrics{fonts, {}};
    for (int li = 0; li < _visibleLines; ++li) {
        const LaidLine& line = _lines[static_cast<size_t>(li)];
        const int baselineY = _blockTop + line.top + line.baseline;
        const int end = line.first + line.count;
        for (int j = line.first; j < end;) {
            const LaidChar& ch = _chars[static_cast<size_t>(j)];
            if (ch.sprite >= 0) {
                // Generate keeps only sprites whose index lies in the list, so the index needs no
                // test here; the list itself must still exist.
                const Sprite* sprite = (*_settings.sprites)[static_cast<size_t>(ch.sprite)].get();
                FontMetrics m = metrics.Get(0, ch.pixelSize, ch.bold);
                // The lower edge lies at baseline minus descent: with height 20 and descent -4,
                // the sprite reaches from 16 above the baseline to 4 below it.
                ops.push_back({line.x + ch.x, baselineY - m.descent - m.height, nullptr, sprite, ch.advance,
                               m.height, ch.color});
                ++j;
                continue;
            }
            ++j;
            if (ch.font < 0 || ch.c == '\n' || ch.c == ' ') continue;
            Font& font = *fonts[static_cast<size_t>(ch.font)];
            auto glyph = font.Glyph(ch.c, ch.pixelSize, ch.bold);
            if (!glyph || glyph->width <= 0 || glyph->height <= 0) continue;
            FontMetrics m = metrics.Get(ch.font, ch.pixelSize, ch.bold);
            ops.push_back({line.x + ch.x + glyph->left, baselineY - m.ascent, std::move(glyph), nullptr, 0, 0,
                           ch.color});
            // Read from the stored piece, because `glyph` was moved into it on the line before.
            ops.back().w = ops.back().glyphs->width;
            ops.back().h = ops.back().glyphs->height;
        }
    }
    // Blank text yields a picture without a texture, which Text takes as nothing to draw.
    if (ops.empty()) return {};

    // The margin is rounded up while the offset used for drawing is rounded to nearest, so the
    // shifted copies stay inside the buffer: 1 unit at scale 1.4 reserves 2 pixels and shifts by
    // 1.
    const int mx = _settings.outline
                       ? static_cast<int>(std::ceil(std::fabs(_settings.outlineDistance.x) * _settings.scale))
                       : 0;
    const int my = _settings.outline
                       ? static_cast<int>(std::ceil(std::fabs(_settings.outlineDistance.y) * _settings.scale))
                       : 0;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const Op& op : ops) {
        x0 = std::min(x0, op.x);
        y0 = std::min(y0, op.y);
        x1 = std::max(x1, op.x + op.w);
        y1 = std::max(y1, op.y + op.h);
    }
    x0 -= mx;
    y0 -= my;
    x1 += mx;
    y1 += my;
    const int w = x1 - x0, h = y1 - y0;
    // Multiplied as size_t, so a huge text cannot overflow the product; above the texture limit
    // nothing is drawn.
    if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * h > Texture2D::maxPixels) return {};
    // Premultiplied RGBA in float, starting transparent. Many overlapping layers can be blended
    // without rounding to bytes at each step.
    std::vector<float> buffer(static_cast<size_t>(w) * h * 4, 0.0f);
    auto pixel = [&](int x, int y) { return buffer.data() + (static_cast<size_t>(y) * w + x) * 4; };

    auto drawGlyphs = [&](const Op& op, int dx, int dy, Color color) {
        for (int y = 0; y < op.h; ++y) {
            for (int x = 0; x < op.w; ++x) {
                std::uint8_t k = op.glyphs->At(x, y);
                if (k) Over(pixel(op.x + x + dx - x0, op.y + y + dy - y0), color, k / 255.0f);
            }
        }
    };
    if (_settings.outline) {
        const int dx = static_cast<int>(std::lround(_settings.outlineDistance.x * _settings.scale));
        const int dy = static_cast<int>(std::lround(_settings.outlineDistance.y * _settings.scale));
        // Every outline copy is drawn before any letter's face; otherwise the outline of one
        // letter would cover its neighbour. Sprites get no outline.
        for (auto [sx, sy] :
             {std::pair(dx, dy), std::pair(dx, -dy), std::pair(-dx, dy), std::pair(-dx, -dy)}) {
            for (const Op& op : ops) {
                if (!op.sprite) drawGlyphs(op, sx, sy, _settings.outlineColor);
            }
        }
    }
    for (const Op& op : ops) {
        if (!op.sprite) {
            drawGlyphs(op, 0, 0, op.color);
            continue;
        }
        const Texture2D* texture = op.sprite->texture();
        if (!texture) continue;
        const Rect r = op.sprite->packingRect();
        for (int y = 0; y < op.h; ++y) {
            // Samples the nearest texel at each pixel's centre and turns the rows over: for a
            // sprite 32 high at y 0 drawn 16 high, the top row reads texel row 31 and the bottom
            // one row 1.
            int sy = static_cast<int>(r.y + r.height - (y + 0.5f) * r.height / op.h);
            for (int x = 0; x < op.w; ++x) {
                int sx = static_cast<int>(r.x + (x + 0.5f) * r.width / op.w);
                if (sx < 0 || sy < 0 || sx >= texture->width() || sy >= texture->height()) continue;
                // Sprites keep their own colours; the text colour and its tags do not tint them.
                Over(pixel(op.x + x - x0, op.y + y - y0), texture->GetPixel(sx, sy), 1);
            }
        }
    }

    // An old texture must be large enough but at most four times the area needed, so a text that
    // shrank does not hold on to a big one. A picture of 100 by 20 may reuse 128 by 32 but not 256
    // by 64.
    const bool fits =
        reuse && IsAlive(reuse.get()) && reuse->width() >= w && reuse->height() >= h &&
        static_cast<std::size_t>(reuse->width()) * reuse->height() <= static_cast<std::size_t>(w) * h * 4;
    auto texture = fits ? std::move(reuse) : Texture2D::Create(w, h, "Text");
    // A reused texture still holds the former text, also outside the area written below.
    std::fill(texture->GetRawTextureData().begin(), texture->GetRawTextureData().end(), std::uint8_t{0});
    const int th = texture->height();
    for (int y = 0; y < h; ++y) {
        // Row 0 of the buffer goes to the texture's top row, which is the corner Picture::source
        // reads from.
        auto row = texture->Row(th - 1 - y);
        for (int x = 0; x < w; ++x) {
            const float* p = pixel(x, y);
            // Back to straight colour by dividing by alpha; empty pixels are set apart to avoid
            // dividing by zero.
            Color c = p[3] > 0 ? Color{p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]} : Color::Clear();
            Color32 b = Texture2D::ToColor32(c);
            row[static_cast<size_t>(x) * 4 + 0] = b.r;
            row[static_cast<size_t>(x) * 4 + 1] = b.g;
            row[static_cast<size_t>(x) * 4 + 2] = b.b;
            row[static_cast<size_t>(x) * 4 + 3] = b.a;
        }
    }
    texture->Apply();
    // The origin can be negative, when an outline or overflowing text reaches past the rectangle's
    // left or top edge.
    return {std::move(texture), {x0, y0}, {w, h}};
}

}  // namespace engine::ui
