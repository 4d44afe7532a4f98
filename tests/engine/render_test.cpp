// Frames drawn off-screen through the software renderer, compared pixel by pixel with values worked out
// here in 8 bits. SDL blends in integer arithmetic, so each channel may be one unit off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteMask.h"
#include "tests/support/PixelScene.h"

using namespace engine;
using testsupport::AddPixelCamera;
using testsupport::AddSprite;
using testsupport::PixelAt;
using testsupport::SolidTexture;

namespace {

// Straight-alpha `src` over an opaque `dst`, in 8 bits.
Color32 Over(Color32 src, Color32 dst) {
    auto ch = [&](int s, int d) {
        return static_cast<std::uint8_t>(std::lround(s * src.a / 255.0 + d * (1 - src.a / 255.0)));
    };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), 255};
}

::testing::AssertionResult Near(Color32 expected, Color32 actual, const std::string& where) {
    auto off = [](int a, int b) { return std::abs(a - b) > 1; };
    if (off(expected.r, actual.r) || off(expected.g, actual.g) || off(expected.b, actual.b) ||
        off(expected.a, actual.a)) {
        return ::testing::AssertionFailure() << where << ": expected " << expected << ", drew " << actual;
    }
    return ::testing::AssertionSuccess();
}

// Saves a frame for a look when QM_RENDER_DUMP names a folder.
void Dump(const Texture2D& frame, const char* name) {
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        sdl::WritePngFile(frame, std::string(dir) + "/" + name + ".png");
}

struct RenderTest : ::testing::Test {
    Scene scene;
    const Color32 black{0, 0, 0, 255};

    std::shared_ptr<Texture2D> Draw(int w, int h, const char* name) {
        sdl::OffscreenRenderer offscreen(w, h);
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        Dump(*frame, name);
        return frame;
    }
};

TEST_F(RenderTest, OverlappingSpritesDrawByLayerThenOrder) {
    AddPixelCamera(scene, 30, 10);
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 128}, blue{0, 0, 255, 128};
    // Made first but on a later layer and order, so drawn last; the green one on Default is drawn first.
    AddSprite(scene, SolidTexture(5, 10, red), 20, 0, "Environment", 5);
    AddSprite(scene, SolidTexture(20, 10, blue), 10, 0, "Environment", 0);
    AddSprite(scene, SolidTexture(20, 10, green), 0, 0, "Default", 10);
    auto frame = Draw(30, 10, "three_sprites");

    struct Case {
        int x;
        Color32 expected;
    } cases[] = {
        {2, Over(green, black)},
        {15, Over(blue, Over(green, black))},
        {22, red},
        {27, Over(blue, black)},
    };
    for (const Case& c : cases) {
        for (int y : {0, 9})
            EXPECT_TRUE(Near(c.expected, PixelAt(*frame, c.x, y), "x " + std::to_string(c.x)));
    }
}

TEST_F(RenderTest, MaskShowsOneRendererInsideAndAnotherOutside) {
    AddPixelCamera(scene, 20, 10);
    // The mask's left half is opaque; its right half is at alpha 0.1, under the cut-off of 0.2.
    auto maskTexture = SolidTexture(20, 10, {255, 255, 255, 255});
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x) maskTexture->SetPixel(x, y, {1, 1, 1, 0.1f});
    }
    GameObject* maskObject = scene.CreateObject("mask");
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::Create(maskTexture, {0, 0, 20, 10}, {0, 0}, 100));

    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    auto* inside = AddSprite(scene, SolidTexture(20, 5, red), 0, 0);
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto* outside = AddSprite(scene, SolidTexture(20, 5, blue), 0, 5);
    outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    auto frame = Draw(20, 10, "mask");

    EXPECT_TRUE(Near(red, PixelAt(*frame, 3, 2), "inside, under the mask"));
    EXPECT_TRUE(Near(black, PixelAt(*frame, 15, 2), "inside, off the mask"));
    EXPECT_TRUE(Near(black, PixelAt(*frame, 3, 7), "outside, under the mask"));
    EXPECT_TRUE(Near(blue, PixelAt(*frame, 15, 7), "outside, off the mask"));

    // Out of the mask's custom range the inside renderer is not masked by it, so nothing covers it.
    mask->isCustomRangeActive = true;
    mask->SetBackSortingLayerName("Environment");
    mask->SetFrontSortingLayerName("Overlay");
    frame = Draw(20, 10, "mask_out_of_range");
    EXPECT_TRUE(Near(black, PixelAt(*frame, 3, 2), "inside renderer without an acting mask"));
    EXPECT_TRUE(Near(blue, PixelAt(*frame, 3, 7), "outside renderer without an acting mask"));
}

TEST_F(RenderTest, EffectsMatchTheirEightBitValues) {
    AddPixelCamera(scene, 3, 3);
    const Color32 known{200, 100, 50, 255};

    struct Case {
        const char* name;
        std::string shader;
        Color colour;
        void (*setUp)(Material&);
        // Expected pixels at (0,0), (2,0), (0,2), (2,2) and the centre (1,1).
        Color32 expected[5];
    };
    // Grey of (200, 100, 50): 0.299 × 200 + 0.587 × 100 + 0.114 × 50 = 124.2, so 124.
    const Color32 grey{124, 124, 124, 255};
    // Half flash toward white: the amount 0.5 is 128 / 255; 200 + 55 × 128/255 = 227.6, 100 + 155 × … =
    // 177.8, 50 + 205 × … = 152.9.
    const Color32 flash{228, 178, 153, 255};
    // A tint of 255.0 on the grey material: white, at alpha 0.8 (204) over black.
    const Color32 ghost = Over({255, 255, 255, 204}, black);
    // Corners red, green, blue and white (bottom-left, bottom-right, top-left, top-right) times a white
    // texture; the centre is their mean, (127.5, 127.5, 127.5) rounded half up.
    const Color32 r{255, 0, 0, 255}, g{0, 255, 0, 255}, b{0, 0, 255, 255}, w{255, 255, 255, 255};
    const Color32 mean{128, 128, 128, 255};
    Case cases[] = {
        {"grey",
         std::string(shaders::kGreyscale),
         Color::White(),
         [](Material&) {},
         {grey, grey, grey, grey, grey}},
        {"flash",
         std::string(shaders::kHitFlash),
         Color::White(),
         [](Material& m) { m.SetFloat(properties::kHitEffectBlend, 0.5f); },
         {flash, flash, flash, flash, flash}},
        // The live look: the hit-flash material at rest with a colour of 255.0 shows the sprite's own pixels.
        {"alive",
         std::string(shaders::kHitFlash),
         {255.0f, 255.0f, 255.0f, 1},
         [](Material&) {},
         {known, known, known, known, known}},
        {"ghost",
         std::string(shaders::kGreyscale),
         {255.0f, 255.0f, 255.0f, 0.8f},
         [](Material&) {},
         {ghost, ghost, ghost, ghost, ghost}},
        {"gradient",
         std::string(shaders::kGradient),
         Color::White(),
         [](Material& m) {
             m.SetColor(properties::kBottomLeftColor, {1, 0, 0, 1});
             m.SetColor(properties::kBottomRightColor, {0, 1, 0, 1});
             m.SetColor(properties::kTopLeftColor, {0, 0, 1, 1});
             m.SetColor(properties::kTopRightColor, {1, 1, 1, 1});
         },
         {r, g, b, w, mean}},
    };
    for (const Case& c : cases) {
        for (auto& root : scene.roots()) {
            if (root->Name() == "sprite") Object::DestroyImmediate(root.get());
        }
        const Color32 base = c.shader == shaders::kGradient ? Color32{255, 255, 255, 255} : known;
        auto* sprite = AddSprite(scene, SolidTexture(3, 3, base), 0, 0);
        auto material = std::make_shared<Material>(c.shader);
        c.setUp(*material);
        sprite->SetSharedMaterial(material);
        sprite->SetColor(c.colour);
        auto frame = Draw(3, 3, c.name);
        const int at[5][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(Near(
                c.expected[i], PixelAt(*frame, at[i][0], at[i][1]),
                std::string(c.name) + " at " + std::to_string(at[i][0]) + "," + std::to_string(at[i][1])));
        }
    }
}

TEST_F(RenderTest, EffectVariantsAreCachedUntilUnusedForAWhile) {
    AddPixelCamera(scene, 4, 4);
    auto* sprite = AddSprite(scene, SolidTexture(4, 4, {200, 100, 50, 255}), 0, 0);
    auto grey = std::make_shared<Material>(std::string(shaders::kGreyscale));
    sprite->SetSharedMaterial(grey);
    sdl::OffscreenRenderer offscreen(4, 4);
    offscreen.path().cacheLifetime = 2;
    offscreen.Render(scene, 0);
    offscreen.Render(scene, 1);
    EXPECT_EQ(offscreen.path().cachedVariantCount(), 1u);
    sprite->material()->SetShaderName(
        std::string(shaders::kDefault));  // its own copy; the shared one stays grey
    EXPECT_EQ(grey->shaderName(), shaders::kGreyscale);
    offscreen.Render(scene, 2);
    EXPECT_EQ(offscreen.path().cachedVariantCount(), 1u);
    offscreen.Render(scene, 3.5);
    EXPECT_EQ(offscreen.path().cachedVariantCount(), 0u);
    EXPECT_TRUE(Near({200, 100, 50, 255}, PixelAt(*offscreen.Capture(), 1, 1), "plain again"));
}

// Each variant goes once unused for longer than the lifetime, whenever the others were last used and
// whichever way the clock went.
TEST_F(RenderTest, EachVariantExpiresWhenUnusedForTheLifetime) {
    AddPixelCamera(scene, 4, 4);
    auto grey = std::make_shared<Material>(std::string(shaders::kGreyscale));
    SpriteRenderer* sprites[2];
    for (int i = 0; i < 2; ++i) {
        sprites[i] = AddSprite(scene, SolidTexture(2, 2, {200, 100, 50, 255}), 0, 0);
        sprites[i]->SetSharedMaterial(grey);
    }
    sdl::OffscreenRenderer offscreen(4, 4);
    offscreen.path().cacheLifetime = 2;
    const struct {
        double now;
        bool first, second;
        std::size_t kept;
    } frames[] = {
        {0, true, true, 2},     {1, true, false, 2},    {2.5, true, false, 1}, {3, false, false, 1},
        {4.4, false, false, 1}, {4.6, false, false, 0}, {1, false, true, 1},   {2, false, false, 1},
        {3.1, false, false, 0}, {5, true, false, 1},    {6, true, true, 2},    {7.5, false, true, 2},
        {8.1, false, false, 1}, {9.6, false, false, 0},
    };
    for (const auto& f : frames) {
        sprites[0]->SetEnabled(f.first);
        sprites[1]->SetEnabled(f.second);
        offscreen.Render(scene, f.now);
        EXPECT_EQ(offscreen.path().cachedVariantCount(), f.kept) << "at " << f.now;
    }
}

TEST_F(RenderTest, RenderToTextureCameraFeedsAScreenSprite) {
    Camera* screenCamera = AddPixelCamera(scene, 8, 8);
    screenCamera->cullingMask = ~(1u << 1);
    // A second camera sees only layer 1 and draws it into a 4 × 4 texture, before the screen camera.
    auto target = Texture2D::Create(4, 4, "minimap");
    GameObject* eye = scene.CreateObject("minimap camera");
    eye->transform()->SetPosition({10.02f, 10.02f, -10});
    auto* minimap = eye->AddComponent<Camera>();
    minimap->orthographicSize = 0.02f;
    minimap->cullingMask = 1u << 1;
    minimap->backgroundColor = {0, 0, 1, 1};
    minimap->depth = 5;
    minimap->targetTexture = target;

    auto* seen = AddSprite(scene, SolidTexture(2, 4, {255, 0, 0, 255}), 1000, 1000);
    seen->gameObject()->layer = 1;
    AddSprite(scene, target, 2, 2);
    auto frame = Draw(8, 8, "render_to_texture");

    EXPECT_TRUE(Near(black, PixelAt(*frame, 0, 0), "screen background"));
    EXPECT_TRUE(Near({255, 0, 0, 255}, PixelAt(*frame, 2, 2), "the red sprite through the texture"));
    EXPECT_TRUE(Near({0, 0, 255, 255}, PixelAt(*frame, 5, 5), "the texture camera's background"));
    EXPECT_TRUE(Near({255, 0, 0, 255}, Texture2D::ToColor32(target->GetPixel(1, 3)), "the texture itself"));
}

}  // namespace

TEST_F(RenderTest, PixelsChangedAndAppliedAreDrawnByTheNextFrame) {
    AddPixelCamera(scene, 10, 10);
    auto texture = SolidTexture(10, 10, {255, 0, 0, 255});
    AddSprite(scene, texture, 0, 0);
    sdl::OffscreenRenderer offscreen(10, 10);  // one path, so its uploaded copy is reused
    offscreen.Render(scene);
    EXPECT_TRUE(Near({255, 0, 0, 255}, PixelAt(*offscreen.Capture(), 5, 5), "before"));

    auto raw = texture->GetRawTextureData();
    for (size_t i = 0; i < raw.size(); i += 4) {
        raw[i] = 0;
        raw[i + 2] = 255;
    }
    texture->Apply();
    offscreen.Render(scene);
    EXPECT_TRUE(Near({0, 0, 255, 255}, PixelAt(*offscreen.Capture(), 5, 5), "after Apply"));
}
