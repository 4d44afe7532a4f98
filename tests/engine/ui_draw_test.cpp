// Canvases drawn off-screen through the same drawing path as the world: overlay canvases in screen pixels
// over every camera, world-space canvases sorted among the sprites.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/support/PixelScene.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;
using testsupport::PixelAt;
using testsupport::SolidTexture;
using testsupport::UiScene;

namespace {

const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

::testing::AssertionResult Near(Color32 expected, Color32 actual) {
    auto off = [](int a, int b) { return std::abs(a - b) > 1; };
    if (off(expected.r, actual.r) || off(expected.g, actual.g) || off(expected.b, actual.b))
        return ::testing::AssertionFailure() << "expected " << expected << ", drew " << actual;
    return ::testing::AssertionSuccess();
}

struct DrawTest : ::testing::Test {
    UiScene ui{60, 40};
    std::shared_ptr<Texture2D> Draw() {
        ui.Frame();
        sdl::OffscreenRenderer offscreen(60, 40);
        offscreen.Render(ui.scene);
        return offscreen.Capture();
    }
    std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture2D> texture, Vector4 border = {}) {
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        return Sprite::Create(std::move(texture), {0, 0, w, h}, {0.5f, 0.5f}, 100, "s", border);
    }
};

TEST_F(DrawTest, OverlayImagesLandWhereTheirRectanglesAreAtTheCanvasScale) {
    testsupport::AddPixelCamera(ui.scene, 60, 40);
    Canvas* canvas = ui.AddCanvas("Canvas");
    canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {30, 20};  // two screen pixels per canvas unit
    ui.AddImage(canvas->transform(), "Red", {5, 5, 10, 5}, {1, 0, 0, 1});
    // A nine-sliced frame: 1-pixel blue border around a green middle, stretched to 10 x 6 units.
    auto frame = SolidTexture(4, 4, kBlue);
    for (int y = 1; y < 3; ++y) {
        for (int x = 1; x < 3; ++x) frame->SetPixel(x, y, {0, 1, 0, 1});
    }
    frame->Apply();
    Image* sliced = ui.AddImage(canvas->transform(), "Frame", {18, 2, 10, 6});
    sliced->SetSprite(SpriteOf(frame, {1, 1, 1, 1}));
    sliced->SetType(ImageType::Sliced);
    auto shot = Draw();

    struct Probe {
        int x, y;
        Color32 colour;
        const char* what;
    } probes[] = {
        {10, 10, kRed, "red's lower-left corner"},
        {29, 19, kRed, "red's upper-right corner"},
        {30, 10, kBlack, "right of red"},
        {9, 10, kBlack, "left of red"},
        {36, 4, kBlue, "frame border, 2 px wide"},
        {37, 5, kBlue, "frame border, 2 px wide"},
        {38, 6, kGreen, "frame middle"},
        {53, 13, kGreen, "frame middle, far corner"},
        {54, 14, kBlue, "frame border at the far end"},
        {56, 16, kBlack, "past the frame"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(p.colour, PixelAt(*shot, p.x, p.y))) << p.what;
}

TEST_F(DrawTest, FillsGroupsAndMasksChangeWhatIsDrawn) {
    testsupport::AddPixelCamera(ui.scene, 60, 40);
    Canvas* canvas = ui.AddCanvas("Canvas");
    auto white = SolidTexture(8, 8, {255, 255, 255, 255});
    Image* bar = ui.AddImage(canvas->transform(), "Bar", {0, 0, 20, 10}, {1, 0, 0, 1});
    bar->SetSprite(SpriteOf(white));
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.25f);
    Image* ring = ui.AddImage(canvas->transform(), "Ring", {30, 0, 20, 20}, {0, 1, 0, 1});
    ring->SetSprite(SpriteOf(white));
    ring->SetType(ImageType::Filled);
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::Top;
    ring->SetFillAmount(0.25f);  // clockwise from the top: the upper-right quarter
    GameObject* faded = ui.AddRect(canvas->transform(), "Faded", {0, 20, 10, 10});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    ui.AddImage(faded->transform(), "Half", {0, 0, 10, 10}, {0, 0, 1, 1});
    GameObject* window = ui.AddRect(canvas->transform(), "Window", {12, 20, 6, 6});
    window->AddComponent<RectMask2D>();
    ui.AddImage(window->transform(), "Wide", {-10, -10, 40, 40}, {1, 1, 0, 1});
    auto shot = Draw();

    EXPECT_TRUE(Near(kRed, PixelAt(*shot, 4, 5)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 5, 5)));
    EXPECT_TRUE(Near(kGreen, PixelAt(*shot, 45, 15)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 35, 15)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 45, 5)));
    EXPECT_TRUE(Near({0, 0, 128, 255}, PixelAt(*shot, 5, 25)));
    EXPECT_TRUE(Near({255, 255, 0, 255}, PixelAt(*shot, 12, 20)));
    EXPECT_TRUE(Near({255, 255, 0, 255}, PixelAt(*shot, 17, 25)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 18, 25)));
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 12, 26)));
}

TEST_F(DrawTest, WorldSpaceCanvasSortsAmongSpritesAndOverlaysDrawOnTop) {
    testsupport::AddPixelCamera(ui.scene, 60, 40);
    testsupport::AddSprite(ui.scene, SolidTexture(20, 20, kRed), 0, 0, "Default", 0);
    testsupport::AddSprite(ui.scene, SolidTexture(20, 20, kBlue), 30, 0, "Default", 2);
    // A world canvas 40 x 10 pixels (0.01 world units each) across both sprites, at order 1.
    GameObject* head = ui.scene.CreateObject("HeadTop");
    auto* canvas = head->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetSortingOrder(1);
    RectTransform* rect = head->MakeRect();
    rect->sizeDelta = {40, 10};
    rect->SetLocalScale({0.01f, 0.01f, 1});
    rect->SetPosition({0.3f, 0.1f, 0});
    ui.AddImage(head->transform(), "Name", {0, 0, 40, 10}, {0, 1, 0, 1});
    Canvas* overlay = ui.AddCanvas("Overlay");
    ui.AddImage(overlay->transform(), "Corner", {0, 0, 12, 12}, {1, 1, 1, 1});
    auto shot = Draw();

    EXPECT_TRUE(Near({255, 255, 255, 255}, PixelAt(*shot, 11, 11)));  // overlay over everything
    EXPECT_TRUE(Near(kGreen, PixelAt(*shot, 15, 10)));                // canvas over the order-0 sprite
    EXPECT_TRUE(Near(kBlue, PixelAt(*shot, 35, 10)));                 // under the order-2 sprite
    EXPECT_TRUE(Near(kGreen, PixelAt(*shot, 25, 10)));                // between them
    EXPECT_TRUE(Near(kBlack, PixelAt(*shot, 25, 15)));
    EXPECT_TRUE(Near(kRed, PixelAt(*shot, 15, 2)));

    // The world canvas takes the pointer through the main camera.
    EXPECT_EQ(ui.Hits({25, 10}), "Name");
    EXPECT_EQ(ui.Hits({5, 5}), "Corner");
}

}  // namespace
