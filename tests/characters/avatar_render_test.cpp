// One avatar drawn off-screen through the SDL software renderer: its layers are generated 80 x 80 textures
// of varied colour and alpha, and every part's pixels on screen are the straight-alpha blend of its layer
// stack over the black background; dead, the same parts come out in the grey variant at alpha 0.8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarView.h"
#include "characters/AvatarViewModel.h"
#include "characters/ImageHelpers.h"
#include "engine/assets/ContentBundle.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Texture2D.h"
#include "shell/ContentBundleManager.h"
#include "tests/characters/AvatarFixture.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/PixelScene.h"
#include "world/GameController.h"

using namespace avatartest;
using Domain::Enums::AvatarPart;
using engine::Color32;
using engine::Texture2D;

namespace {

// A layer's pixels: colour channels that run across the texture from the layer's seed, and alpha in four
// steps (0, 85, 170, 255) in 10-pixel checks, so every blend mixes real colours and real transparency.
Color32 LayerPixel(int seed, int x, int y) {
    const auto byte = [](int v) { return static_cast<std::uint8_t>(v % 256); };
    return {byte(x * 3 + seed * 31 + 20), byte(y * 3 + seed * 17 + 40), byte(x + y + seed * 53 + 60),
            byte(((x / 10 + y / 10 + seed) % 4) * 85)};
}

// The blend from its definition (straight alpha, top over bottom), in floats, quantised by the engine's rule.
Color32 Over(Color32 bottom, Color32 top) {
    const auto f = [](std::uint8_t v) { return v / 255.0f; };
    const float ab = f(bottom.a), at = f(top.a);
    const float a = at + ab * (1 - at);
    if (a == 0) return {0, 0, 0, 0};
    const auto c = [&](std::uint8_t t, std::uint8_t b) {
        return Texture2D::ToByte((f(t) * at + f(b) * ab * (1 - at)) / a);
    };
    return {c(top.r, bottom.r), c(top.g, bottom.g), c(top.b, bottom.b), Texture2D::ToByte(a)};
}

struct AvatarRenderTest : ::testing::Test {
    static constexpr int kPart = 80;
    testing_support::TempFolder folder;
    engine::Scene scene;
    RecordingLoader loader;
    GameController* world = GameController::Instance();
    AvatarView* view = nullptr;
    std::vector<std::string> layerNames;

    AvatarRenderTest() {
        scene.Step(1.0f / 60);
        OpenMaterials();
        // Every texture the doll asks for is made from its own seed, in the order first asked.
        loader.textures.clear();
        engine::GameObject* root = scene.CreateObject("Character");
        engine::GameObject* body = scene.CreateObject("Avatar", root->transform());
        body->transform()->SetPosition({0.4f, 0.4f, 0});
        view = root->AddComponent<AvatarView>();
        view->BuildStandardParts(body->transform());
    }
    ~AvatarRenderTest() override { ContentBundleManager::m_LoadedContentBundles.erase("asset/material"); }

    // The two avatar materials as the content carries them.
    void OpenMaterials() {
        testsupport::BundleFolder bundle(folder.Path() / "material");
        bundle.Json("AvatarGreyscaleMaterial.material.json", {{"shader", "Sprites/Greyscale"}})
            .Json("HitAvatarEffectMaterial.material.json", {{"shader", "Sprites/HitFlash"}});
        const auto packed = bundle.Pack("asset/material", folder.Path() / "material.bundle");
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        auto opened = engine::ContentBundle::Open(std::move(bytes), &error);
        ASSERT_TRUE(opened) << error;
        ContentBundleManager::m_LoadedContentBundles["asset/material"] = {opened, {}};
    }

    std::shared_ptr<Texture2D> Generated(const std::string& name, int seed) {
        auto texture = Texture2D::Create(kPart, kPart, name);
        auto raw = texture->GetRawTextureData();
        for (int y = 0; y < kPart; ++y)
            for (int x = 0; x < kPart; ++x) {
                const Color32 c = LayerPixel(seed, x, y);
                const size_t i = (static_cast<size_t>(y) * kPart + x) * 4;
                raw[i] = c.r, raw[i + 1] = c.g, raw[i + 2] = c.b, raw[i + 3] = c.a;
            }
        texture->Apply();
        return texture;
    }
    // Puts a generated texture under every layer name the look below uses.
    void Generate(const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i) loader.textures[names[i]] = Generated(names[i], int(i) + 1);
        layerNames = names;
    }
    int SeedOf(const std::string& name) const {
        return int(std::find(layerNames.begin(), layerNames.end(), name) - layerNames.begin()) + 1;
    }
    Color32 Composed(const std::vector<std::string>& stack, int x, int y) const {
        Color32 out = LayerPixel(SeedOf(stack.front()), x, y);
        for (size_t i = 1; i < stack.size(); ++i) out = Over(out, LayerPixel(SeedOf(stack[i]), x, y));
        return out;
    }

    void Settle() {
        auto* composer = ImageHelpers::Instance();
        for (int i = 0; i < 40 && composer->PendingWorldJobs() > 0; ++i) scene.Step(1.0f / 60);
        scene.Step(1.0f / 60);
    }
    // The parts side by side, each in its own 80-pixel column, in the order given.
    void LayOut(const std::vector<AvatarPart>& parts) {
        for (size_t i = 0; i < parts.size(); ++i) {
            engine::SpriteRenderer* renderer = view->Part(parts[i])->SpriteRenderOfPart.Get();
            renderer->transform()->SetLocalPosition({0.8f * float(i), 0, 0});
        }
    }
};

struct Column {
    AvatarPart part;
    std::vector<std::string> stack;
};

// Every pixel of each column against `expected(composed pixel)`, within one unit per channel; the count of
// pixels off by more, per column.
template <class Expected>
std::vector<int> Mismatches(const Texture2D& frame, const std::vector<Column>& columns,
                            const AvatarRenderTest& test, Expected expected) {
    std::vector<int> off;
    for (size_t i = 0; i < columns.size(); ++i) {
        int bad = 0;
        for (int y = 0; y < AvatarRenderTest::kPart; ++y)
            for (int x = 0; x < AvatarRenderTest::kPart; ++x) {
                const Color32 want = expected(test.Composed(columns[i].stack, x, y));
                const Color32 got = testsupport::PixelAt(frame, int(i) * AvatarRenderTest::kPart + x, y);
                const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
                if (!near(want.r, got.r) || !near(want.g, got.g) || !near(want.b, got.b)) ++bad;
            }
        off.push_back(bad);
    }
    return off;
}

// A straight-alpha colour drawn over opaque black, as the drawing path blends (SDL's rule: the colour
// times alpha over 256).
Color32 OverBlack(Color32 c) {
    const auto over = [&](std::uint8_t v) { return static_cast<std::uint8_t>((v * c.a) >> 8); };
    return {over(c.r), over(c.g), over(c.b), 255};
}

TEST_F(AvatarRenderTest, EachPartShowsItsLayersBlendedAndTheGhostTheGreyVariantAtFourFifths) {
    Generate({"Head-Tone", "Eye-Dot", "Hair-Bob", "Cloth-Tee", "LegLeft-Tone", "LegRight-Tone", "Body-Tone",
              "GhostTail-Tone"});
    const std::vector<Column> alive = {{AvatarPart::Head, {"Head-Tone", "Eye-Dot", "Hair-Bob"}},
                                       {AvatarPart::Body, {"Cloth-Tee"}},
                                       {AvatarPart::LegLeft, {"LegLeft-Tone"}},
                                       {AvatarPart::LegRight, {"LegRight-Tone"}},
                                       {AvatarPart::Behind, {"Body-Tone"}}};
    engine::sdl::OffscreenRenderer renderer(kPart * 6, kPart);
    testsupport::AddPixelCamera(scene, kPart * 6, kPart);
    view->Bind(std::make_shared<AvatarViewModel>(
        std::vector<IAvatarViewModel::ItemPtr>{Item(ItemType::Eye, "Eye-Dot"),
                                               Item(ItemType::Hair, "Hair-Bob"),
                                               Item(ItemType::Cloth, "Cloth-Tee")},
        Skin("Tone")));
    Settle();
    LayOut(
        {AvatarPart::Head, AvatarPart::Body, AvatarPart::LegLeft, AvatarPart::LegRight, AvatarPart::Behind});
    renderer.Render(scene);
    auto frame = renderer.Capture();
    EXPECT_EQ(Mismatches(*frame, alive, *this, [](Color32 c) { return OverBlack(c); }),
              (std::vector<int>{0, 0, 0, 0, 0}));

    // Dead: the legs go, the ghost tail comes, and every part is grey (luminance, alpha kept), tinted by
    // the colour 255 (any grey above nothing saturates) at alpha 0.8.
    view->ShowDeadAvatarState();
    Settle();
    const std::vector<Column> dead = {{AvatarPart::Head, {"Head-Tone", "Eye-Dot", "Hair-Bob"}},
                                      {AvatarPart::Body, {"Cloth-Tee"}},
                                      {AvatarPart::Behind, {"Body-Tone"}},
                                      {AvatarPart::GhostTail, {"GhostTail-Tone"}}};
    LayOut({AvatarPart::Head, AvatarPart::Body, AvatarPart::Behind, AvatarPart::GhostTail});
    renderer.Render(scene);
    frame = renderer.Capture();
    const auto ghost = [](Color32 c) {
        const float grey = 0.299f * (c.r / 255.0f) + 0.587f * (c.g / 255.0f) + 0.114f * (c.b / 255.0f);
        const std::uint8_t g = Texture2D::ToByte(std::min(1.0f, grey * 255.0f));
        const std::uint8_t a = Texture2D::ToByte(c.a / 255.0f * 0.8f);
        return OverBlack({g, g, g, a});
    };
    EXPECT_EQ(Mismatches(*frame, dead, *this, ghost), (std::vector<int>{0, 0, 0, 0}));
    // The legs drew nothing: the fifth and sixth columns stay background.
    int lit = 0;
    for (int y = 0; y < kPart; ++y)
        for (int x = kPart * 4; x < kPart * 6; ++x) lit += testsupport::PixelAt(*frame, x, y).r > 0;
    EXPECT_EQ(lit, 0);
}

}  // namespace
