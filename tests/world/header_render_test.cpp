// The header drawn off-screen over an empty scene: its two balance texts show where their tabs are, as the
// same texts drawn on their own there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/ShellScene.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "net/EventCenter.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/ui/Kit.h"
#include "tests/support/PixelScene.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/hud/CurrencyView.h"

namespace {

namespace ui = engine::ui::build;
// Both scenes and both captures use this size, so a pixel position means the same in either frame.
constexpr int kWidth = 1136, kHeight = 640;

struct Box {
    int x0, y0, x1, y1;
};

// Corner 0 is the bottom left and corner 2 the top right. The world corners are taken directly as
// screen pixels, with y counted from the bottom, and the casts drop fractions.
Box ScreenBox(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
            static_cast<int>(corners[2].y)};
}

// The canvases are updated first, so text and layout changes made since the last step are in the
// picture.
std::shared_ptr<engine::Texture2D> Draw(engine::Scene& scene) {
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    offscreen.Render(scene);
    return offscreen.Capture();
}

// The light text pixels of a box, and the leftmost and rightmost columns that have any.
struct Ink {
    // The starting edges are reversed, so the first light pixel replaces both. A box without any
    // keeps left greater than right.
    int count = 0, left = kWidth, right = -1;
};
// The box is clipped to the frame, and its right and top edges are excluded.
Ink InkIn(const engine::Texture2D& frame, Box box) {
    Ink ink;
    for (int y = std::max(0, box.y0); y < std::min(kHeight, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(kWidth, box.x1); ++x) {
            const auto c = testsupport::PixelAt(frame, x, y);
            // The channels must sum to more than 600 of 765: a grey of 200 is skipped, one of 201
            // counts.
            if (c.r + c.g + c.b <= 600) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

TEST(HeaderRenderTest, TheBalanceTabsShowTheirTextsWhereTheyBelong) {
    EventCenter::ResetForTests();
    // A static flag, set before the shell is built and put back at the end because it outlives
    // this test.
    SceneDirector::NoNeedRestartGame = true;
    engine::Scene scene;
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    auto shell = BuildShellScene(scene, {});
    scene.Step(0.02f);
    shell.world->GoldValue.SetValue(1500);
    shell.world->CashValue.SetValue(30);
    shell.world->DownloadComplete();
    HeaderTopGroupAView* header = shell.world->HeaderTopGroupAView.Get();
    header->Bind();
    for (int i = 0; i < 20; ++i) scene.Step(0.02f);  // the tabs' pulses end
    // Both views are dereferenced below, so the test stops here if either is absent.
    ASSERT_TRUE(header->GoldView() && header->CashView());
    const auto frame = Draw(scene);
    // The picture is written only when the environment variable names a directory, and no check
    // depends on it.
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        engine::sdl::WritePngFile(*frame, std::string(dir) + "/header.png");

    // The same texts on their own, in the same boxes, on a bare canvas.
    engine::Scene reference;
    testsupport::AddPixelCamera(reference, kWidth, kHeight);
    auto* root = reference.CreateObject("Canvas");
    // The same canvas set-up as in the currency view tests, so the reference texts need nothing
    // from the shell.
    Kit::Canvas(*root, Kit::Reference::Landscape);
    struct Tab {
        const char* what;
        engine::ui::Text* text;
        std::string value;
    };
    const Tab tabs[] = {{"gold", header->GoldView()->_currencyText.Get(), "1.5K"},
                        {"cash", header->CashView()->_currencyText.Get(), "30"}};
    for (const Tab& tab : tabs) {
        // The strings are compared first, so a later difference in ink comes from drawing or
        // placement, not from a wrong balance.
        ASSERT_EQ(tab.text->text(), tab.value) << tab.what;
        const Box box = ScreenBox(*tab.text->rectTransform());
        EXPECT_GT(box.x0, kWidth / 2) << tab.what << " tab on the right";
        // Since y grows upwards, a lower edge above 560 puts the text in the top 80 rows.
        EXPECT_GT(box.y0, kHeight - 80) << tab.what << " tab along the top";
        // Anchor and pivot are both at the bottom left, so the header's measured pixel box can
        // serve as position and size. This relies on one canvas unit being one pixel at this frame
        // size.
        ui::Text(root, tab.what)
            .Anchor(ui::BottomLeft)
            .Pivot({0, 0})
            .At(static_cast<float>(box.x0), static_cast<float>(box.y0))
            .Size(static_cast<float>(box.x1 - box.x0), static_cast<float>(box.y1 - box.y0))
            .Value(tab.value)
            .Size(Kit::Theme::BodySize)
            .Colour(Kit::Theme::Body)
            .Align(engine::ui::TextAnchor::MiddleLeft);
    }
    // The flying coins aim at the gold tab in screen pixels.
    const Box gold = ScreenBox(*static_cast<engine::RectTransform*>(header->GoldView()->transform()));
    // The point must fall strictly inside the whole tab's rectangle, not just inside its text.
    const engine::Vector3 aim = header->GetGoldTabWorldPosition();
    EXPECT_TRUE(aim.x > gold.x0 && aim.x < gold.x1 && aim.y > gold.y0 && aim.y < gold.y1)
        << aim.x << ", " << aim.y;

    // Drawn only after the loop has added both texts to the reference canvas.
    const auto expected = Draw(reference);
    for (const Tab& tab : tabs) {
        const Box box = ScreenBox(*tab.text->rectTransform());
        const Ink drawn = InkIn(*frame, box);
        const Ink wanted = InkIn(*expected, box);
        // Without this minimum, two blank boxes would match each other. It also keeps the integer
        // tolerance below useful: 31 pixels allow a difference of 3.
        ASSERT_GT(wanted.count, 30) << tab.what;
        EXPECT_NEAR(drawn.count, wanted.count, wanted.count / 10) << tab.what;
        // The pixel count alone would accept a text shifted within its box, so the outer columns
        // must agree to within two pixels as well.
        EXPECT_NEAR(drawn.left, wanted.left, 2) << tab.what;
        EXPECT_NEAR(drawn.right, wanted.right, 2) << tab.what;
    }
    SceneDirector::NoNeedRestartGame = false;
    EventCenter::ResetForTests();
}

}  // namespace
