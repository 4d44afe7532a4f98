// The avatar texture composer: the per-pixel blend, and the two job queues on a stepped scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "characters/ImageHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"

using engine::Color32;
using engine::Texture2D;

namespace {

// One colour throughout lets a single pixel stand for the whole texture. The name matters as much
// as the colour, because the composer's cache keys are made of texture names.
std::shared_ptr<Texture2D> Solid(const std::string& name, Color32 colour, int size = 80) {
    auto texture = Texture2D::Create(size, size, name);
    auto raw = texture->GetRawTextureData();
    for (size_t i = 0; i < raw.size(); i += 4) {
        raw[i] = colour.r;
        raw[i + 1] = colour.g;
        raw[i + 2] = colour.b;
        raw[i + 3] = colour.a;
    }
    texture->Apply();
    return texture;
}

Color32 Pixel(const Texture2D& texture, int x = 3, int y = 5) {
    auto row = texture.Row(y);
    const size_t i = static_cast<size_t>(x) * 4;
    return {row[i], row[i + 1], row[i + 2], row[i + 3]};
}

// The blend written out from its definition, in floats, quantised by the engine's one rule.
Color32 Expected(Color32 bottom, Color32 top) {
    // Half-alpha red over opaque blue: `at` is 128/255 = 0.502 and `ab` is 1, so `a` is 1, red
    // comes to 0.502 and blue to 0.498.
    const auto f = [](std::uint8_t v) { return v / 255.0f; };
    const float ab = f(bottom.a), at = f(top.a);
    const float a = at + ab * (1 - at);
    // With both layers clear the division below would be 0/0; the result is clear black, whatever
    // colours the inputs hid.
    if (a == 0) return {0, 0, 0, 0};
    const auto c = [&](std::uint8_t t, std::uint8_t b) {
        return Texture2D::ToByte((f(t) * at + f(b) * ab * (1 - at)) / a);
    };
    return {c(top.r, bottom.r), c(top.g, bottom.g), c(top.b, bottom.b), Texture2D::ToByte(a)};
}

}  // namespace

// Half over half is the case that needs the division by the joint alpha: 0.502 + 0.502 * 0.498 =
// 0.752, so red is 0.502 / 0.752 = 0.667 and green 0.333.
TEST(AvatarBlendTest, PixelsFollowStraightAlphaOver) {
    struct Case {
        const char* what;
        Color32 bottom, top;
    } cases[] = {
        {"opaque top gives the top", {10, 200, 30, 255}, {250, 4, 99, 255}},
        {"transparent bottom keeps the top", {90, 90, 90, 0}, {40, 80, 120, 77}},
        {"both transparent stay transparent", {90, 90, 90, 0}, {40, 80, 120, 0}},
        {"half alpha over opaque", {0, 0, 255, 255}, {255, 0, 0, 128}},
        {"half over half", {0, 255, 0, 128}, {255, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        auto out = ImageHelpers::AlphaBlend(*Solid("b", c.bottom), *Solid("t", c.top));
        ASSERT_TRUE(out) << c.what;
        EXPECT_EQ(Pixel(*out), Expected(c.bottom, c.top)) << c.what;
    }
    // The two exact cases the layering relies on.
    EXPECT_EQ(Pixel(*ImageHelpers::AlphaBlend(*Solid("b", {1, 2, 3, 200}), *Solid("t", {9, 8, 7, 255}))),
              (Color32{9, 8, 7, 255}));
    // A clear bottom has no weight, so its 1, 2, 3 must not tint the top, and the top's alpha of
    // 60 stays.
    EXPECT_EQ(Pixel(*ImageHelpers::AlphaBlend(*Solid("b", {1, 2, 3, 0}), *Solid("t", {9, 8, 7, 60}))),
              (Color32{9, 8, 7, 60}));
    // Layers of 80 and 40 pixels can't be blended, and the call answers with null instead of a
    // texture.
    EXPECT_EQ(ImageHelpers::AlphaBlend(*Solid("b", {}, 80), *Solid("t", {}, 40)), nullptr);
}

struct ComposerTest : ::testing::Test {
    engine::Scene scene;
    ImageHelpers* composer = ImageHelpers::Instance();

    engine::SpriteRenderer* Renderer(const char* name = "part") {
        return scene.CreateObject(name)->AddComponent<engine::SpriteRenderer>();
    }
    engine::ui::Image* Image(const char* name = "image") {
        return scene.CreateObject(name)->AddComponent<engine::ui::Image>();
    }
    void Frame() { scene.Step(1.0f / 60); }
    // Searches the cache by pointer, not by content. A sprite that isn't cached gives an empty
    // key, which fails a comparison with expected names instead of crashing.
    ImageHelpers::LayerKey KeyOfSprite(const std::shared_ptr<engine::Sprite>& sprite) const {
        for (const auto& [key, cached] : composer->CachedSprites()) {
            if (cached == sprite) return key;
        }
        return {};
    }
};

TEST_F(ComposerTest, UncachedStacksTakeTwoFrameEndsAndCachedOnesNone) {
    auto skin = Solid("Head-Default", {200, 150, 100, 255});
    auto hat = Solid("Hat-Cap", {0, 0, 255, 128});
    auto* first = Renderer();
    // The null in the middle stands for a layer that isn't worn; it is left out of both the blend
    // and the key.
    composer->AddComposingStep(first, {skin, nullptr, hat});
    EXPECT_EQ(first->sprite(), nullptr);
    Frame();  // the blend
    EXPECT_EQ(first->sprite(), nullptr);
    Frame();  // the sprite
    ASSERT_TRUE(first->sprite());
    const auto& sprite = *first->sprite();
    EXPECT_EQ(sprite.rect(), (engine::Rect{0, 0, 80, 80}));
    EXPECT_EQ(sprite.pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite.pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite.texture()->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(Pixel(*sprite.texture()), Expected({200, 150, 100, 255}, {0, 0, 255, 128}));
    EXPECT_EQ(KeyOfSprite(first->sprite()), (ImageHelpers::LayerKey{"Head-Default", "Hat-Cap"}));

    // The same stack again is served at once, without a frame.
    auto* second = Renderer();
    // Written without the null, this stack still has the key Head-Default, Hat-Cap, so the sprite
    // is there before any frame has run.
    composer->AddComposingStep(second, {skin, hat});
    EXPECT_EQ(second->sprite(), first->sprite());
    EXPECT_EQ(composer->CachedSprites().size(), 1u);

    // One texture is used as it is, switched to point sampling; an empty stack clears the sprite.
    auto single = Solid("Body-Default", {1, 2, 3, 255});
    // Starting from bilinear makes the later check for point sampling prove that the composer
    // changed it.
    single->SetFilterMode(engine::FilterMode::Bilinear);
    composer->AddComposingStep(second, {single});
    Frame();
    Frame();
    // The same texture object is expected here, not a copy with equal pixels.
    EXPECT_EQ(second->sprite()->sharedTexture(), single);
    EXPECT_EQ(single->filterMode(), engine::FilterMode::Point);
    // A stack of nothing but nulls counts as empty, and the sprite is gone without a frame.
    composer->AddComposingStep(second, {nullptr});
    EXPECT_EQ(second->sprite(), nullptr);
}

// Two stacks are queued for one renderer, so the later one has to win; had the jobs run in another
// order, it could end with A, B.
TEST_F(ComposerTest, JobsRunInOrderAndDeadTargetsAreDropped) {
    auto a = Solid("A", {255, 0, 0, 255});
    auto b = Solid("B", {0, 255, 0, 255});
    auto c = Solid("C", {0, 0, 255, 255});
    auto* renderer = Renderer();
    auto* doomed = Renderer("doomed");
    composer->AddComposingStep(doomed, {a, c});
    composer->AddComposingStep(renderer, {a, b});
    composer->AddComposingStep(renderer, {b, c});
    // The target dies after its job is queued but before a frame has run, so the job at the head
    // of the queue finds it gone. `doomed` must not be used after this.
    engine::Object::DestroyImmediate(doomed->gameObject());
    // The limit of 8 frames leaves room for three jobs of two frames each, and makes a stuck queue
    // fail the next check instead of hanging the test.
    for (int i = 0; i < 8 && composer->PendingWorldJobs() > 0; ++i) Frame();
    EXPECT_EQ(composer->PendingWorldJobs(), 0u);
    EXPECT_EQ(KeyOfSprite(renderer->sprite()), (ImageHelpers::LayerKey{"B", "C"}));
    EXPECT_EQ(composer->CachedSprites().count({"A", "C"}), 0u) << "nothing is made for a destroyed target";
}

TEST_F(ComposerTest, WindowJobsOnHiddenImagesKeepTheirSpriteAndTheQueuesAreIndependent) {
    auto a = Solid("A", {255, 0, 0, 255});
    auto b = Solid("B", {0, 255, 0, 100});
    auto* hidden = Image("hidden");
    auto old = engine::Sprite::Create(a, {0, 0, 80, 80}, {0.5f, 0.5f});
    hidden->SetSprite(old);
    // The image is hidden before its job is queued, so the job must leave `old` in place.
    hidden->gameObject()->SetActive(false);
    auto* shown = Image("shown");
    auto* renderer = Renderer();
    composer->AddComposingStepUi(hidden, {a, b});
    composer->AddComposingStepUi(shown, {b, a});
    // This is the hidden image's stack on the other queue: skipping it there must not keep the
    // renderer from getting it.
    composer->AddComposingStep(renderer, {a, b});
    for (int i = 0; i < 8 && (composer->PendingWorldJobs() + composer->PendingWindowJobs()) > 0; ++i) Frame();
    EXPECT_EQ(hidden->sprite(), old);
    EXPECT_EQ(KeyOfSprite(shown->sprite()), (ImageHelpers::LayerKey{"B", "A"}));
    EXPECT_EQ(KeyOfSprite(renderer->sprite()), (ImageHelpers::LayerKey{"A", "B"}));
}

// Clear has to drop what is queued without breaking the step under way, and that step, when it
// ends, must not take the newly queued job with it.
TEST_F(ComposerTest, ClearDuringAStepLeavesTheNewerJobInPlace) {
    auto a = Solid("A", {255, 0, 0, 255});
    auto b = Solid("B", {0, 255, 0, 255});
    auto* old = Renderer("old");
    auto* waiting = Renderer("waiting");
    auto* fresh = Renderer("fresh");
    composer->AddComposingStep(old, {a, b});
    composer->AddComposingStep(waiting, {b, a});
    Frame();  // the step for `old` is between its two frame ends
    ImageHelpers::Clear();
    // The key B, B is used by no other job here, so finding it on `fresh` shows that its own job
    // ran.
    composer->AddComposingStep(fresh, {b, b});
    for (int i = 0; i < 8 && composer->PendingWorldJobs() > 0; ++i) Frame();
    EXPECT_TRUE(old->sprite()) << "the step under way finishes for its own target";
    EXPECT_EQ(waiting->sprite(), nullptr) << "cleared";
    EXPECT_EQ(KeyOfSprite(fresh->sprite()), (ImageHelpers::LayerKey{"B", "B"}));
}

// A cache keyed by the joined text would hand the second renderer the first one's sprite. Both
// upper layers are clear, so each picture keeps its lower colour, red for one and blue for two.
TEST_F(ComposerTest, StacksWhoseJoinedNamesCollideGetTheirOwnSprites) {
    // "Head-Skin" + "White" and "Head" + "Skin-White" join to the same text.
    auto* one = Renderer("one");
    auto* two = Renderer("two");
    composer->AddComposingStep(one, {Solid("Head-Skin", {255, 0, 0, 255}), Solid("White", {0, 0, 0, 0})});
    composer->AddComposingStep(two, {Solid("Head", {0, 0, 255, 255}), Solid("Skin-White", {0, 0, 0, 0})});
    for (int i = 0; i < 8 && composer->PendingWorldJobs() > 0; ++i) Frame();
    ASSERT_TRUE(one->sprite() && two->sprite());
    EXPECT_NE(one->sprite(), two->sprite());
    // Blue shows that the second stack was blended from its own layers; different sprite pointers
    // alone would not.
    EXPECT_EQ(Pixel(*two->sprite()->texture()), (Color32{0, 0, 255, 255}));
}

// The odd layer sits in the middle so that the one after it is handled too. Opaque red would show
// if it were blended in, while the clear Eye layer leaves the skin's 10, 20, 30 as it was.
TEST_F(ComposerTest, ALayerOfAnotherSizeIsSkippedAndTheRestKept) {
    auto* renderer = Renderer();
    composer->AddComposingStep(renderer, {Solid("Skin", {10, 20, 30, 255}),
                                          Solid("Small", {255, 0, 0, 255}, 40), Solid("Eye", {0, 0, 0, 0})});
    for (int i = 0; i < 8 && composer->PendingWorldJobs() > 0; ++i) Frame();
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(Pixel(*renderer->sprite()->texture()), (Color32{10, 20, 30, 255}));
}
