// The download page drawn off-screen by the SDL backend at half the reference layout: the background, the
// gauge filled as far as the progress says, the percentage over it and the status line under it, whose
// kana must be the fallback font's own glyphs (a missing-glyph box fails).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "startup/DownloadPageView.h"
#include "startup/SubPageConfirmDownloadContentBundleView.h"
#include "tests/support/PixelScene.h"

namespace {

using engine::Color32;

constexpr int kWidth = 360, kHeight = 640;          // the 720x1280 layout at half size
constexpr int kPageWidth = 568, kPageHeight = 320;  // the page's 1136x640 layout at half size

struct Drawn {
    std::shared_ptr<engine::Texture2D> frame;
    int height = kHeight;
    // The pixel at (x, y from the top).
    Color32 At(int x, int yFromTop) const { return testsupport::PixelAt(*frame, x, height - 1 - yFromTop); }
};

Color32 Of(engine::Color c) {
    return {static_cast<uint8_t>(c.r * 255 + 0.5f), static_cast<uint8_t>(c.g * 255 + 0.5f),
            static_cast<uint8_t>(c.b * 255 + 0.5f), 255};
}

bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(DownloadPageScreenshotTest, TheGaugeTextsAndKanaStatusAreDrawnWhereTheLayoutPutsThem) {
    engine::Scene scene;
    testsupport::AddPixelCamera(scene, kPageWidth, kPageHeight);
    auto* page = scene.CreateObject("DownloadPage")->AddComponent<DownloadPageView>();
    // Halfway through a download.
    page->_statusText->SetText(std::string(DownloadPageView::LOADING_JAPAN_TEXT));
    page->_downloadProgressGauge->SetFillAmount(0.5f);
    page->_downloadProgressText->SetText("50%");
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(kPageWidth, kPageHeight);
    offscreen.Render(scene);
    const Drawn drawn{offscreen.Capture(), kPageHeight};
    const char* dump = std::getenv("QM_RENDER_DUMP");
    engine::sdl::WritePngFile(*drawn.frame, std::string(dump ? dump : "/tmp") + "/download-page.png");

    const Color32 background = drawn.At(5, 5);
    EXPECT_TRUE(Near(background, drawn.At(kPageWidth - 5, kPageHeight - 5)));
    // The gauge frame spans x 144..424 and rows 182..200 from the top; its fill, 2 pixels inside, reaches the
    // middle.
    const Color32 fill = drawn.At(204, 191), rest = drawn.At(354, 191), frameEdge = drawn.At(145, 191);
    EXPECT_FALSE(Near(fill, background, 20));
    EXPECT_FALSE(Near(fill, rest, 20));
    EXPECT_TRUE(Near(rest, frameEdge));
    EXPECT_TRUE(Near(drawn.At(282, 191), fill));
    EXPECT_TRUE(Near(drawn.At(287, 191), rest));
    EXPECT_TRUE(Near(drawn.At(134, 191), background));
    EXPECT_TRUE(Near(drawn.At(204, 178), background));

    // "50%" is inked inside its own rectangle, rows 154..176, and nowhere above it.
    auto inked = [&](int top, int bottom) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 144; x < 424; ++x) count += drawn.At(x, y).g > background.g + 80;
        return count;
    };
    EXPECT_GT(inked(154, 176), 20);
    EXPECT_EQ(inked(80, 152), 0);

    // The status line's rectangle: x 144..424, rows 206..232 from the top. Each kana is the fallback font's
    // glyph, blended from the background to the text colour by its coverage.
    engine::ui::Text& status = *page->_statusText;
    const Color32 ink = Of(status.color());
    engine::ui::Font& fallback = *engine::ui::Fonts::Fallback();
    TTF_Font* face = fallback.Face(16, false);
    const engine::ui::TextLayout& layout = status.layout();
    ASSERT_EQ(layout.chars().size(), 6u);
    const engine::ui::LaidLine& line = layout.lines().at(0);
    for (const engine::ui::LaidChar& ch : layout.chars()) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(ch.c));
        ASSERT_EQ(ch.font, 1);
        SDL_Surface* own = TTF_RenderGlyph32_Blended(face, ch.c, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(own, nullptr);
        SDL_Surface* glyph = SDL_ConvertSurfaceFormat(own, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(own);
        const int left = 144 + line.x + ch.x;
        const int top = 206 + layout.blockTop() + line.top + line.baseline - TTF_FontAscent(face);
        int covered = 0, off = 0;
        for (int y = 0; y < glyph->h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyph->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * glyph->pitch);
            for (int x = 0; x < std::min(glyph->w, ch.advance); ++x) {
                const int alpha = static_cast<int>(row[x] >> 24);
                const int expected = background.g + (ink.g - background.g) * alpha / 255;
                if (alpha > 128) ++covered;
                if (std::abs(expected - drawn.At(left + x, top + y).g) > 4) ++off;
            }
        }
        SDL_FreeSurface(glyph);
        EXPECT_GT(covered, 15);
        EXPECT_EQ(off, 0);
    }
}

}  // namespace

namespace {

TEST(DownloadPageScreenshotTest, TheConfirmationSentenceWrapsInsideItsPanelAboveTheButton) {
    engine::Scene scene;
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    auto* window = scene.CreateObject("Confirm")->AddComponent<SubPageConfirmDownloadContentBundleView>();
    // Shown as the window stack opens it.
    window->gameObject()->SetActive(true);
    window->_textSizeDownload->SetText(SubPageConfirmDownloadContentBundleView::SizeSentence(10.12));
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    offscreen.Render(scene);
    const Drawn drawn{offscreen.Capture()};
    const char* dump = std::getenv("QM_RENDER_DUMP");
    engine::sdl::WritePngFile(*drawn.frame, std::string(dump ? dump : "/tmp") + "/download-confirmation.png");

    // The panel: 300 by 200 in the middle (x 30..330, rows 220..420); the button 140 by 38 on its bottom
    // edge, 17 above it (rows 365..403).
    const Color32 panel = drawn.At(35, 225);
    const Color32 button = drawn.At(180 - 60, 390);
    EXPECT_FALSE(Near(panel, button, 20));
    EXPECT_FALSE(Near(panel, drawn.At(20, 320), 10));
    // The sentence's ink stays between the panel's sides, above the button, on more than one line.
    int lines = 0;
    bool inRun = false;
    for (int y = 220; y < 365; ++y) {
        int ink = 0;
        for (int x = 30; x < 330; ++x) ink += drawn.At(x, y).g > panel.g + 80;
        if (ink && !inRun) ++lines;
        inRun = ink > 0;
        EXPECT_TRUE(ink == 0 || (drawn.At(31, y).g <= panel.g + 80 && drawn.At(329, y).g <= panel.g + 80));
    }
    EXPECT_GE(lines, 2);
    EXPECT_EQ(window->_textSizeDownload->text().find("10.12MB"), 11u);
}

}  // namespace
