// Text measured against the fonts' own metrics (SDL_ttf's advances and line skips), at canvas scales 1
// and 2: a line, a wrapped paragraph, rich text with an inline sprite; and which font draws what.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using namespace engine;
using namespace engine::ui;

namespace {

std::shared_ptr<Font> UiFont() {
    return Fonts::DefaultChain().at(0);
}

// Sums each glyph's own advance with nothing added for pairs. Tests compare widths to this sum for
// equality, so a layout that applied kerning would fail on text the font kerns. The text is
// decoded first, so a kana counts once and not once per UTF-8 byte.
int Advance(Font& font, std::string_view text, int px, bool bold = false) {
    int sum = 0;
    for (char32_t c : utf8::ToUtf32(text)) {
        int minx, maxx, miny, maxy, adv;
        TTF_GlyphMetrics32(font.Face(px, bold), c, &minx, &maxx, &miny, &maxy, &adv);
        sum += adv;
    }
    return sum;
}

int LineSkip(Font& font, int px) {
    return TTF_FontLineSkip(font.Face(px, false));
}

TEST(TextLayoutTest, DefaultFontsAreFoundByFamily) {
    const auto& chain = Fonts::DefaultChain();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->familyName(), "DejaVu Sans");
    EXPECT_EQ(chain[1]->familyName(), "Droid Sans Fallback");
    std::string error;
    EXPECT_FALSE(LocateFont("No Such Family Anywhere", &error));
    EXPECT_NE(error.find("not installed"), std::string::npos) << error;
    // A setting may name the file instead.
    auto file = LocateFont(chain[0]->file().string());
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, chain[0]->file());
}

TEST(TextLayoutTest, OneLineMeasuresAsItsAdvancesAtEveryCanvasScale) {
    Font& font = *UiFont();
    for (float scale : {1.0f, 2.0f}) {
        TextSettings s;
        s.fontSize = 14;
        s.scale = scale;
        // Far wider than any of the strings, so the blank in "Hello, world" cannot cause a wrap.
        s.extents = {1000, 100};
        // Fonts are opened at the scaled size, 28 pixels for size 14 at scale 2. Pixel results
        // compare directly; preferred sizes are in canvas units and need dividing by the scale.
        const int px = static_cast<int>(14 * scale);
        for (std::string text : {"Hello, world", "Hill", "WAVE Ty."}) {
            TextLayout layout = TextLayout::Generate(text, s);
            EXPECT_EQ(layout.naturalWidthPixels(), Advance(font, text, px)) << text << " at " << scale;
            EXPECT_FLOAT_EQ(layout.preferredWidth(), Advance(font, text, px) / scale) << text;
            EXPECT_FLOAT_EQ(layout.preferredHeight(), LineSkip(font, px) / scale) << text;
            ASSERT_EQ(layout.lines().size(), 1u);
        }
        s.fontStyle = FontStyle::Bold;
        EXPECT_EQ(TextLayout::Generate("Bold", s).naturalWidthPixels(), Advance(font, "Bold", px, true));
    }
}

TEST(TextLayoutTest, AParagraphWrapsAtBlanksToTheRectangleWidth) {
    Font& font = *UiFont();
    const std::string text = "the quick brown fox jumps over the lazy dog";
    const std::vector<std::string> words = {"the",  "quick", "brown", "fox", "jumps",
                                            "over", "the",   "lazy",  "dog"};
    for (float scale : {1.0f, 2.0f}) {
        const int px = static_cast<int>(16 * scale);
        // Measured without a trailing blank, so the first line is an exact fit and must not wrap.
        // One pixel less would push "brown" down.
        const int width = Advance(font, "the quick brown", px);  // exactly three words fit the first line
        // The lines as a reader fits words to the width, from the font's own advances.
        std::vector<std::string> expected{""};
        // Greedy fill: "the quick brown" equals the width and stays, adding " fox" goes over, so
        // "fox" opens the second line. The blank at a break counts in neither line's width.
        for (const std::string& w : words) {
            std::string candidate = expected.back().empty() ? w : expected.back() + " " + w;
            // A line's first word is taken whatever its width; without the empty check an
            // oversized word would leave a blank line above it.
            if (!expected.back().empty() && Advance(font, candidate, px) > width) {
                expected.push_back(w);
            } else {
                expected.back() = candidate;
            }
        }
        TextSettings s;
        s.fontSize = 16;
        s.scale = scale;
        // The rectangle is in canvas units. Dividing by 1 or 2 is exact in floating point, so the
        // exact fit survives the conversion.
        s.extents = {width / scale, 1000};
        s.lineSpacing = 1;
        TextLayout layout = TextLayout::Generate(text, s);
        ASSERT_EQ(layout.lines().size(), expected.size()) << scale;
        int widest = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(layout.lines()[i].width, Advance(font, expected[i], px)) << expected[i];
            EXPECT_EQ(layout.lines()[i].top, static_cast<int>(i) * LineSkip(font, px));
            widest = std::max(widest, Advance(font, expected[i], px));
        }
        EXPECT_EQ(layout.widthPixels(), widest);
        EXPECT_FLOAT_EQ(layout.preferredHeight(), expected.size() * LineSkip(font, px) / scale);
        // The preferred width is that of the whole paragraph on one line, although the preferred
        // height just above counts the wrapped lines.
        EXPECT_FLOAT_EQ(layout.preferredWidth(), Advance(font, text, px) / scale);

        s.lineSpacing = 1.5f;
        TextLayout spaced = TextLayout::Generate(text, s);
        // The spacing is rounded per line and then multiplied. A skip of 19 gives 28.5, so 29 a
        // line and 87 for three lines, where rounding the total of 85.5 would give 86.
        EXPECT_EQ(spaced.heightPixels(), static_cast<int>(expected.size()) *
                                             static_cast<int>(std::lround(LineSkip(font, px) * 1.5f)));
    }
}

TEST(TextLayoutTest, RichTextWithASpriteMeasuresEachPartAtItsOwnSize) {
    Font& font = *UiFont();
    auto sheet = Texture2D::Create(64, 32);
    // The number in a sprite tag indexes this list; slots 0 to 4 stay null and only 5 can be
    // drawn.
    std::vector<std::shared_ptr<Sprite>> sprites(6);
    sprites[5] = Sprite::Create(sheet, Rect(0, 0, 40, 20), {0.5f, 0.5f});  // twice as wide as high
    for (float scale : {1.0f, 2.0f}) {
        TextSettings s;
        s.fontSize = 20;
        s.scale = scale;
        s.extents = {1000, 200};
        s.sprites = &sprites;
        const int px20 = static_cast<int>(20 * scale), px14 = static_cast<int>(14 * scale), px30 = 30 * scale;
        // The sprite takes the font height of the size in force around its tag, 14 here and not
        // the base 20. The width follows from the 40 by 20 picture: a height of 17 would give 34.
        const int spriteHeight = TTF_FontHeight(font.Face(px14, false));
        const int spriteWidth = static_cast<int>(std::lround(spriteHeight * 2.0));
        TextLayout layout =
            TextLayout::Generate("Tap on <size=14><sprite=5></size> and <size=30>go</size>", s);
        EXPECT_EQ(layout.naturalWidthPixels(), Advance(font, "Tap on ", px20) + spriteWidth +
                                                   Advance(font, " and ", px20) + Advance(font, "go", px30));
        // All runs share one line, which takes the largest line skip among them rather than a sum.
        EXPECT_EQ(layout.heightPixels(), std::max(LineSkip(font, px20), LineSkip(font, px30)));
        // "Tap on " fills entries 0 to 6 and tags get no entry, so the sprite is entry 7.
        const auto& sprite = layout.chars()[7];
        EXPECT_EQ(sprite.sprite, 5);
        EXPECT_EQ(sprite.x, Advance(font, "Tap on ", px20));
        // A sprite index the sheet lacks takes no room.
        EXPECT_EQ(TextLayout::Generate("a<sprite=9>b", s).naturalWidthPixels(), Advance(font, "ab", px20));
    }
}

TEST(TextLayoutTest, EachCharacterIsDrawnByTheFirstFontThatHasIt) {
    TextSettings s;
    s.extents = {1000, 100};
    TextLayout layout = TextLayout::Generate("Aローディング", s);
    const auto& chars = layout.chars();
    // One Latin letter and six kana: entries count code points, not bytes.
    ASSERT_EQ(chars.size(), 7u);
    EXPECT_EQ(chars[0].font, 0);
    Font& fallback = *Fonts::Fallback();
    for (std::size_t i = 1; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].font, 1) << i;
        EXPECT_FALSE(UiFont()->HasGlyph(chars[i].c));
        // No font size is set in this test, so the expected advance relies on a default of 14 at
        // scale 1.
        EXPECT_EQ(chars[i].advance, Advance(fallback, utf8::FromUtf32(std::u32string(1, chars[i].c)), 14));
    }
    // Kana break anywhere, but never before the long-vowel mark or a small kana.
    s.extents = {static_cast<float>(chars[1].advance * 2 + 1), 100};
    // The width holds two kana and one spare pixel, so a third never fits and six kana make three
    // lines.
    TextLayout narrow = TextLayout::Generate("ローディング", s);
    std::vector<std::u32string> lines;
    for (const LaidLine& line : narrow.lines()) {
        std::u32string l;
        // Lines own no characters: first and count select a range of the layout's single character
        // list.
        for (int i = line.first; i < line.first + line.count; ++i)
            l += narrow.chars()[static_cast<size_t>(i)].c;
        lines.push_back(l);
    }
    EXPECT_EQ(lines, (std::vector<std::u32string>{U"ロー", U"ディ", U"ング"}));
}

}  // namespace
