// The composer's sprite cache keeps to its bound by letting go of the looks nothing shows any more, least
// recently used first; a look still on some renderer stays, and is served again at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/ImageHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/PixelScene.h"

namespace {

TEST(ComposerBoundTest, IdleLooksGoPastTheBoundAndShownOnesStay) {
    engine::Scene scene;
    ImageHelpers* composer = ImageHelpers::Instance();
    composer->maxCachedSprites = 2;
    auto layer = [](const char* name, engine::Color32 colour) {
        auto texture = testsupport::SolidTexture(80, 80, colour);
        texture->SetName(name);
        return texture;
    };
    const auto a = layer("Head-A", {200, 0, 0, 255}), b = layer("Hat-B", {0, 0, 200, 128});
    auto* keeper = scene.CreateObject("keeper")->AddComponent<engine::SpriteRenderer>();
    auto* walker = scene.CreateObject("walker")->AddComponent<engine::SpriteRenderer>();
    const auto compose = [&](engine::SpriteRenderer* target, const ImageHelpers::TextureList& stack) {
        composer->AddComposingStep(target, stack);
        for (int i = 0; i < 4 && composer->PendingWorldJobs() > 0; ++i) scene.Step(1.0f / 60);
    };
    compose(keeper, {a, b});
    const auto kept = keeper->sprite();
    // The walker tries on three looks in turn; each leaves the one before idle.
    compose(walker, {b, a});
    compose(walker, {a, a});
    compose(walker, {b, b});
    const auto& cache = composer->CachedSprites();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.count({"Head-A", "Hat-B"}));
    EXPECT_TRUE(cache.count({"Hat-B", "Hat-B"}));
    // The keeper's look, never let go, comes back without a frame.
    auto* another = scene.CreateObject("another")->AddComponent<engine::SpriteRenderer>();
    composer->AddComposingStep(another, {a, b});
    EXPECT_EQ(another->sprite(), kept);
}

}  // namespace
