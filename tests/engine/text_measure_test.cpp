// Measuring a text without laying it out must give the layout's own height to the pixel, whichever way
// the text lays out: on one line, at its width exactly, wrapped, broken by line feeds, in several sizes and
// fonts, with sprites; and a Text measured for another text reports what it would with that text set.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

using namespace engine;
using namespace engine::ui;

namespace {

const std::string kChatLine = "<color=#25CEFF>" + RichText::NoParse("P42") +
                              "</color>: " + RichText::NoParse("hello there, see you at the wharf 12");

TEST(TextMeasureTest, HeightIsTheLayoutsForEveryKindOfText) {
    auto texture = Texture2D::Create(8, 4, "icon");
    const std::vector<std::shared_ptr<Sprite>> sprites{
        Sprite::Create(texture, {0, 0, 8, 4}, {0.5f, 0.5f}, 100, "icon")};
    const std::vector<std::string> texts{
        "",
        "\r",
        "   ",
        "Hello, world",
        "Hello, world   ",
        kChatLine,
        "a line\nand another\n",
        "<size=30>big</size> and small",
        "<b>bold</b> then plain, quite a long line that has to wrap somewhere along the way",
        "ローディング中です、しばらくお待ちください",
        "mixed ロード text",
        "Averyveryverylongwordwithoutanyblankinsideitatallthatcannotbreak",
        "an icon <sprite=0> inline",
        "<color=nonsense>not a tag</color>",
    };
    for (float scale : {1.0f, 2.0f}) {
        for (float width : {40.0f, 120.0f, 832.0f}) {
            for (bool rich : {true, false}) {
                for (auto overflow : {HorizontalWrapMode::Wrap, HorizontalWrapMode::Overflow}) {
                    TextSettings s;
                    s.fontSize = 20;
                    s.scale = scale;
                    s.extents = {width, 24};
                    s.richText = rich;
                    s.horizontalOverflow = overflow;
                    s.lineSpacing = width == 120 ? 1.5f : 1;
                    s.fontStyle = width == 40 ? FontStyle::Bold : FontStyle::Normal;
                    s.sprites = &sprites;
                    for (const std::string& text : texts) {
                        EXPECT_EQ(LaidHeightPixels(text, s), TextLayout::Generate(text, s).heightPixels())
                            << '"' << text << "\" scale " << scale << " width " << width << " rich " << rich
                            << " overflow " << static_cast<int>(overflow);
                    }
                }
            }
        }
    }
}

TEST(TextMeasureTest, ALineExactlyAsWideAsItsRectangleStaysOneLine) {
    TextSettings s;
    s.fontSize = 20;
    s.extents = {1000, 24};
    const std::string text = "Hello, world";
    const int natural = TextLayout::Generate(text, s).naturalWidthPixels();
    for (int width : {natural, natural - 1}) {
        s.extents = {static_cast<float>(width), 24};
        const TextLayout layout = TextLayout::Generate(text, s);
        EXPECT_EQ(layout.lines().size(), width == natural ? 1u : 2u);
        EXPECT_EQ(LaidHeightPixels(text, s), layout.heightPixels()) << width;
    }
}

TEST(TextMeasureTest, ATextMeasuredForAnotherTextReportsWhatItWouldWithItSet) {
    Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->constantScaleFactor = 2;
    Text* text = scene.CreateObject("Measure", root->transform())->AddComponent<Text>();
    text->SetFontSize(20);
    text->rectTransform()->sizeDelta = {150, 24};
    text->SetText("what it holds");
    for (const std::string& line :
         {kChatLine, std::string("short"), std::string("two\nlines"), std::string("ローディング中です")}) {
        for (bool rich : {true, false}) {
            text->SetSupportRichText(rich);
            const float measured = PreferredHeightFor(*text, line);
            EXPECT_EQ(text->text(), "what it holds");
            Text* same = scene.CreateObject("Same", root->transform())->AddComponent<Text>();
            same->SetFontSize(20);
            same->SetSupportRichText(rich);
            same->rectTransform()->sizeDelta = {150, 24};
            same->SetText(line);
            EXPECT_FLOAT_EQ(measured, same->preferredHeight()) << line << " rich " << rich;
            Object::DestroyImmediate(same->gameObject());
        }
    }
}

// Measured from the pieces it shows, a rich line gives what reading its tags gives: at widths it fits, at
// its natural width exactly and one pixel short of it, and when it wraps.
TEST(TextMeasureTest, ALineMeasuredFromItsShownPiecesMeasuresAsItsTags) {
    Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    Text* text = scene.CreateObject("Measure", root->transform())->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetSupportRichText(true);
    struct Case {
        std::string line;
        std::vector<std::string_view> shown;
    };
    const std::vector<Case> cases{
        {kChatLine, {"P42", ": ", "hello there, see you at the wharf 12"}},
        {"<color=#FF87A9>" + RichText::NoParse("ロード") +
             "</color>: " + RichText::NoParse("mixed ロード text"),
         {"ロード", ": ", "mixed ロード text"}},
        {"<color=#24B13F>" + RichText::NoParse("You") + "</color>: " + RichText::NoParse("<b>not bold</b>"),
         {"You", ": ", "<b>not bold</b>"}},
        {"<color=#24B13F>" + RichText::NoParse("You") + "</color>: " + RichText::NoParse("two\nlines"),
         {"You", ": ", "two\nlines"}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view piece : c.shown) shown += piece;
        TextSettings natural;
        natural.fontSize = 20;
        natural.extents = {5000, 24};
        const int width = TextLayout::Generate(shown, natural).naturalWidthPixels();
        for (int w : {5000, width, width - 1, width / 2}) {
            text->rectTransform()->sizeDelta = {static_cast<float>(w), 24};
            EXPECT_FLOAT_EQ(PreferredHeightFor(*text, c.line, c.shown), PreferredHeightFor(*text, c.line))
                << c.line << " width " << w;
        }
    }
}

// Advances are kept from one line to the next: a line in another font, or in a font loaded where one was
// let go, must still measure as its own layout does. Each width is the natural width of the line in one of
// the fonts, so a wrong table turns one line into two or two into one.
TEST(TextMeasureTest, KeptAdvancesFollowTheFontALineIsMeasuredIn) {
    const auto& chain = Fonts::DefaultChain();
    ASSERT_EQ(chain.size(), 2u);
    const std::vector<std::filesystem::path> files{chain[0]->file(), chain[1]->file(), chain[0]->file()};
    const std::string line = "Hello there, see you at the wharf";
    auto naturalIn = [&](const std::shared_ptr<Font>& font) {
        TextSettings s;
        s.fonts = {font};
        s.fontSize = 20;
        s.extents = {5000, 24};
        return TextLayout::Generate(line, s).naturalWidthPixels();
    };
    std::vector<int> widths;
    for (const auto& font : chain) widths.push_back(naturalIn(font));
    ASSERT_NE(widths[0], widths[1]);
    for (const auto& file : files) {
        // Each font is loaded afresh and let go after its lines, so the next may take its place in memory.
        std::shared_ptr<Font> font = Font::Load(file);
        ASSERT_TRUE(font);
        for (int width : widths) {
            for (bool bold : {false, true}) {
                TextSettings s;
                s.fonts = {font};
                s.fontSize = 20;
                s.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
                s.extents = {static_cast<float>(width), 24};
                EXPECT_EQ(LaidHeightPixels(line, s), TextLayout::Generate(line, s).heightPixels())
                    << file << " width " << width << " bold " << bold;
            }
        }
    }
    // A Text that changes its font between two measures.
    Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    Text* text = scene.CreateObject("Measure", root->transform())->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetSupportRichText(true);
    for (int width : widths) {
        text->rectTransform()->sizeDelta = {static_cast<float>(width), 24};
        for (const auto& font : {chain[0], chain[1], chain[0]}) {
            text->SetFont(font);
            const float measured = PreferredHeightFor(*text, line);
            text->SetText(line);
            EXPECT_FLOAT_EQ(measured, text->preferredHeight()) << font->familyName() << " width " << width;
            text->SetText("");
        }
    }
}

}  // namespace
