// The drawing path's caches hold at most their bound, the least recently used going first, and a frame
// that uses more than a bound still draws every sprite right (what was let go is made again).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderGroup.h"
#include "tests/support/PixelScene.h"

using namespace engine;
using testsupport::AddPixelCamera;
using testsupport::AddSprite;
using testsupport::PixelAt;
using testsupport::SolidTexture;

namespace {

constexpr int kSprites = 12;

Color32 Colour(int i) {
    return {static_cast<std::uint8_t>(20 * i), static_cast<std::uint8_t>(250 - 20 * i), 77, 255};
}

// Twelve 4 x 4 sprites of their own textures in a row; every third grey (an effect variant), and every
// other one in a render group of its own.
struct RenderCacheBoundTest : ::testing::TestWithParam<bool> {
    Scene scene;
    std::vector<SpriteRenderer*> sprites;

    RenderCacheBoundTest() {
        AddPixelCamera(scene, 4 * kSprites, 4);
        for (int i = 0; i < kSprites; ++i) {
            auto* sprite = AddSprite(scene, SolidTexture(4, 4, Colour(i)), 4 * i, 0);
            if (i % 3 == 0)
                sprite->SetSharedMaterial(std::make_shared<Material>(std::string(shaders::kGreyscale)));
            if (i % 2 == 1) sprite->gameObject()->AddComponent<RenderGroup>();
            sprites.push_back(sprite);
        }
    }

    void ExpectEverySprite(const Texture2D& frame) {
        for (int i = 0; i < kSprites; ++i) {
            Color32 want = Colour(i);
            if (i % 3 == 0) {
                const std::uint8_t g =
                    Texture2D::ToByte(0.299f * want.r / 255 + 0.587f * want.g / 255 + 0.114f * want.b / 255);
                want = {g, g, g, 255};
            }
            const Color32 got = PixelAt(frame, 4 * i + 1, 1);
            EXPECT_NEAR(got.r, want.r, 1) << "sprite " << i;
            EXPECT_NEAR(got.g, want.g, 1) << "sprite " << i;
            EXPECT_NEAR(got.b, want.b, 1) << "sprite " << i;
        }
    }
};

TEST_P(RenderCacheBoundTest, EachCacheKeepsToItsBoundAndFramesStayWhole) {
    sdl::OffscreenRenderer offscreen(4 * kSprites, 4);
    sdl::RenderPath& path = offscreen.path();
    path.directBlending = GetParam();
    path.maxCachedTextures = 3;
    path.maxCachedVariants = 2;
    path.maxGroupPictures = 2;
    for (double now : {0.0, 0.1, 0.2}) {
        offscreen.Render(scene, now);
        ExpectEverySprite(*offscreen.Capture());
        // Uploaded textures and blitter copies are bounded each.
        EXPECT_LE(path.cachedTextureCount(), 2 * path.maxCachedTextures);
        EXPECT_LE(path.cachedVariantCount(), path.maxCachedVariants);
        EXPECT_LE(path.cachedGroupPictureCount(), path.maxGroupPictures);
    }
    EXPECT_GT(path.groupsDrawnCount(), 0u);

    // Within the bounds nothing is let go: the same frame again makes no group picture.
    path.maxCachedTextures = path.maxCachedVariants = path.maxGroupPictures = 64;
    offscreen.Render(scene, 0.3);
    const size_t made = path.groupPicturesMade();
    offscreen.Render(scene, 0.4);
    EXPECT_EQ(path.groupPicturesMade(), made);
    EXPECT_EQ(path.cachedGroupPictureCount(), static_cast<size_t>(kSprites / 2));
}

INSTANTIATE_TEST_SUITE_P(BothPaths, RenderCacheBoundTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Blitter" : "Sdl"; });

}  // namespace
