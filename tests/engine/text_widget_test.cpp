// The Text widget on an overlay canvas, drawn off-screen through the drawing path: kana come from the
// fallback font glyph for glyph, rich-text colours and the outline show, and what it measures is what the
// layout system reads, at the canvas's scale.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/support/PixelScene.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Fixture with a pixel camera and a canvas at the scene's root. A test sets the canvas scale
// first, then adds texts, because AddText converts pixels with the scale of that moment; Draw then
// renders the scene and At reads the frame.
struct TextWidgetTest : ::testing::Test {
    static constexpr int kWidth = 400, kHeight = 120;
    Scene scene;
    Canvas* canvas = nullptr;

    void SetUp() override {
        testsupport::AddPixelCamera(scene, kWidth, kHeight);
        GameObject* root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
    }

    // A text whose rectangle's top-left corner sits at screen pixel (x, y from the top).
    Text* AddText(const std::string& value, float width, float height, int x, int yFromTop) {
        GameObject* o = scene.CreateObject("Text", canvas->transform());
        Text* text = o->AddComponent<Text>();
        RectTransform* rect = text->rectTransform();
        const float scale = canvas->scaleFactor();
        // Both anchors meet in the parent's top-left corner, so sizeDelta is the size itself. The
        // pivot is the same corner and y points up, hence the negated offset: (10, 20) pixels at
        // scale 2 become (5, -10) units.
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->pivot = {0, 1};
        rect->sizeDelta = {width, height};
        rect->anchoredPosition = {x / scale, -yFromTop / scale};
        text->SetText(value);
        return text;
    }

    // Updates the canvases before rendering, so that changes made since the last update reach the
    // frame. The name matters only for the PNG written when QM_RENDER_DUMP is set.
    std::shared_ptr<Texture2D> Draw(const char* name) {
        Canvas::ForceUpdateCanvases();
        sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            sdl::WritePngFile(*frame, std::string(dir) + "/" + name + ".png");
        return frame;
    }

    // The frame's pixel at (x, y from the top).
    static Color32 At(const Texture2D& frame, int x, int yFromTop) {
        // Frame rows count from the bottom: with a height of 120, y 0 from the top is row 119.
        return testsupport::PixelAt(frame, x, frame.height() - 1 - yFromTop);
    }
};

TEST_F(TextWidgetTest, KanaAreDrawnGlyphForGlyphByTheFallbackFont) {
    canvas->constantScaleFactor = 2;
    Text* text = AddText("ローディング", 180, 40, 10, 20);
    text->SetFontSize(16);
    auto frame = Draw("kana");

    Font& fallback = *Fonts::Fallback();
    const TextLayout& layout = text->layout();
    ASSERT_EQ(layout.chars().size(), 6u);
    // Font size 16 at canvas scale 2; the reference glyphs must come from the same face size as
    // the drawn ones.
    const int px = 32;
    TTF_Font* face = fallback.Face(px, false);
    const LaidLine& line = layout.lines().at(0);
    for (const LaidChar& ch : layout.chars()) {
        ASSERT_EQ(ch.font, 1) << "U+" << std::hex << static_cast<unsigned>(ch.c);
        // The blended glyph carries its coverage in alpha. For white text over black the drawn
        // green channel should equal that coverage, which is what the loop compares.
        SDL_Surface* own = TTF_RenderGlyph32_Blended(face, ch.c, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(own, nullptr);
        // Converting fixes the pixel layout, so the top byte of each 32-bit value is alpha.
        SDL_Surface* glyph = SDL_ConvertSurfaceFormat(own, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(own);
        const int left = 10 + line.x + ch.x;
        // The reference surface starts one ascent above the baseline, so the ascent is taken off
        // the baseline's place in the frame. The 20 is the y given to AddText.
        const int top = 20 + layout.blockTop() + line.top + line.baseline - TTF_FontAscent(face);
        // Counting inked pixels keeps an empty glyph from passing by matching an empty background.
        int inked = 0, off = 0;
        for (int y = 0; y < glyph->h; ++y) {
            // Pitch is in bytes and may include padding, so rows are stepped in bytes before the
            // cast.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyph->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * glyph->pitch);
            // Columns past the advance may already hold the next character's ink, so they are not
            // compared.
            for (int x = 0; x < std::min(glyph->w, ch.advance); ++x) {
                const int expected = static_cast<int>(row[x] >> 24);
                const int drawn = At(*frame, left + x, top + y).g;
                if (expected > 128) ++inked;
                // Two levels of difference are allowed for rounding in the blend.
                if (std::abs(expected - drawn) > 2) ++off;
            }
        }
        SDL_FreeSurface(glyph);
        EXPECT_GT(inked, 20) << "U+" << std::hex << static_cast<unsigned>(ch.c);
        EXPECT_EQ(off, 0) << "U+" << std::hex << static_cast<unsigned>(ch.c);
    }
}

TEST_F(TextWidgetTest, MeasuresAtTheCanvasScaleAsTheLayoutSystemReadsIt) {
    for (float scale : {1.0f, 2.0f}) {
        canvas->constantScaleFactor = scale;
        Text* text = AddText("Hello, world", 60, 100, 0, 0);
        Canvas::ForceUpdateCanvases();
        Font& font = *Fonts::DefaultChain().at(0);
        const int px = static_cast<int>(14 * scale);
        int w = 0, h = 0;
        TTF_SizeUTF8(font.Face(px, false), "Hello, world", &w, &h);
        // The width is that of the unwrapped line, even though the rectangle is only 60 units
        // wide.
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*text->rectTransform()), w / scale);
        // 60 units cannot hold the line: it wraps at the blank, two lines high.
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*text->rectTransform()),
                        2 * TTF_FontLineSkip(font.Face(px, false)) / scale);
        // Widening the rectangle must change the height at once: no canvas update runs before the
        // next read.
        text->rectTransform()->sizeDelta = {200, 100};
        EXPECT_FLOAT_EQ(text->preferredHeight(), TTF_FontLineSkip(font.Face(px, false)) / scale);
        Object::DestroyImmediate(text->gameObject());
    }
}

TEST_F(TextWidgetTest, RichTextColoursAndTheOutlineAreDrawn) {
    Text* text = AddText("<size=40>W<color=#FF0000>W</color></size>", 200, 60, 20, 10);
    text->SetColor({0, 1, 0, 1});
    auto frame = Draw("colours");
    // Gives the frame pixel in the middle of a character's advance, 14 pixels above the baseline
    // and so inside a size 40 capital. The 20 and 10 repeat the corner given to AddText and must
    // change with it.
    auto centre = [&](int i) {
        const TextLayout& layout = text->layout();
        const LaidLine& line = layout.lines().at(0);
        const LaidChar& ch = layout.chars()[static_cast<size_t>(i)];
        return std::pair(20 + line.x + ch.x + ch.advance / 2,
                         10 + layout.blockTop() + line.top + line.baseline - 14);
    };
    // The middle of a W's stroke is somewhere on its centre row; look for the strongest pixel there.
    auto strongest = [&](int i) {
        auto [cx, cy] = centre(i);
        Color32 best{};
        for (int x = cx - 12; x <= cx + 12; ++x) {
            Color32 c = At(*frame, x, cy);
            // Red plus green is enough to rank pixels because neither expected colour has blue.
            // Fully covered pixels win over blended edges.
            if (c.r + c.g > best.r + best.g) best = c;
        }
        return best;
    };
    // The untagged W takes the component's colour; the tagged one keeps its red in spite of it.
    EXPECT_EQ(strongest(0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(strongest(1), (Color32{255, 0, 0, 255}));

    // A white outline two pixels out: the pixel left of the first stroke turns white.
    text->SetColor({0, 0, 0, 1});
    // The text itself is now black, so white can only come from the outline.
    text->SetOutline(true, Color::White(), {2, -2});
    auto outlined = Draw("outline");
    auto [cx, cy] = centre(0);
    bool white = false;
    for (int x = 20 + text->layout().lines().at(0).x; x < cx && !white; ++x)
        white = At(*outlined, x, cy) == Color32{255, 255, 255, 255};
    EXPECT_TRUE(white);
}

}  // namespace
