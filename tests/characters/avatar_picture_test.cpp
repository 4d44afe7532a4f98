// A character's paper doll reaches the screen as one picture of its own (the engine's RenderGroup), and
// that picture shows exactly what drawing its parts one by one shows: every case below is drawn twice
// off-screen through the SDL drawing path, composed and part by part, over a patterned background at the
// room's scale (80-pixel textures at 128 pixels), and the two frames must agree in every pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "characters/AvatarView.h"
#include "characters/AvatarViewModel.h"
#include "characters/ImageHelpers.h"
#include "engine/assets/ContentBundle.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteMask.h"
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

constexpr int kWidth = 400, kHeight = 300;
// The room's zoom: 160 screen pixels a world unit, so an 80-pixel part covers 128.
constexpr float kPixelsPerUnit = 160;

// Pixel-art layers: a seeded blob of opaque pixels in stripes of colour, clear around it, so layers
// overlap in part and show through each other's gaps. `seeThrough` gives the blob's edge alpha 128.
std::shared_ptr<Texture2D> PixelArt(const std::string& name, bool seeThrough) {
    const std::uint32_t seed = static_cast<std::uint32_t>(std::hash<std::string>{}(name));
    auto texture = Texture2D::Create(80, 80, name);
    auto raw = texture->GetRawTextureData();
    const int cx = 20 + int(seed % 40), cy = 20 + int((seed >> 8) % 40);
    const int rx = 8 + int((seed >> 16) % 20), ry = 8 + int((seed >> 24) % 20);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const float dx = float(x - cx) / float(rx), dy = float(y - cy) / float(ry);
            const float d = dx * dx + dy * dy;
            const size_t i = (static_cast<size_t>(y) * 80 + x) * 4;
            const bool inside = d <= 1;
            raw[i] = static_cast<std::uint8_t>(seed * 7 + std::uint32_t(y / 3) * 40);
            raw[i + 1] = static_cast<std::uint8_t>((seed >> 5) + std::uint32_t(x) * 3);
            raw[i + 2] = static_cast<std::uint8_t>((seed >> 11) + std::uint32_t(x + y));
            raw[i + 3] = !inside ? 0 : (seeThrough && d > 0.6f ? 128 : 255);
        }
    texture->Apply();
    return texture;
}

// Every avatar texture the doll asks for, drawn as pixel art; names in `seeThrough` with soft edges.
struct PixelArtLoader : RecordingLoader {
    std::set<std::string> seeThrough = {"Hair-Soft"};
    std::shared_ptr<Texture2D> Art(const std::string& name) {
        if (missing.count(name)) return nullptr;
        auto& texture = textures[name];
        if (!texture) texture = PixelArt(name, seeThrough.count(name) > 0);
        return texture;
    }
    std::shared_ptr<Texture2D> LoadTextureOfAvatarSkin(SkinType type, std::string_view resource,
                                                       bool sit) override {
        return Art(SkinName(type, resource, sit));
    }
    std::shared_ptr<Texture2D> LoadTextureOfAvatarItem(ItemType type, std::string_view resource,
                                                       bool sit) override {
        const auto name = TextureItemName(type, resource, sit);
        return name ? Art(*name) : nullptr;
    }
};

struct AvatarPictureTest : ::testing::Test {
    testing_support::TempFolder folder;
    engine::Scene scene;
    PixelArtLoader loader;
    GameController* world = GameController::Instance();
    engine::GameObject* character = nullptr;
    AvatarView* view = nullptr;
    engine::sdl::OffscreenRenderer composed{kWidth, kHeight};
    engine::sdl::OffscreenRenderer singly{kWidth, kHeight};

    AvatarPictureTest() {
        scene.Step(1.0f / 60);
        OpenMaterials();
        singly.path().composeGroups = false;
        engine::Camera* camera = testsupport::AddPixelCamera(scene, kWidth, kHeight);
        camera->orthographicSize = kHeight / (2 * kPixelsPerUnit);
        camera->transform()->SetPosition({1.25f, 0.94f, -10});
        // A background of opaque stripes, behind the characters' layer.
        auto back = Texture2D::Create(40, 30, "Back");
        auto raw = back->GetRawTextureData();
        for (size_t i = 0; i < raw.size(); i += 4) {
            raw[i] = static_cast<std::uint8_t>(i * 13), raw[i + 1] = static_cast<std::uint8_t>(i / 7);
            raw[i + 2] = 90, raw[i + 3] = 255;
        }
        back->Apply();
        testsupport::AddSprite(scene, back, 0, 0)->transform()->SetLocalScale({6, 6, 1});
        // The character as the game's pages build one: sorted as one on its layer, the paper doll's six
        // parts under its mirrored "Avatar" node, raised to stand on the character's point.
        character = scene.CreateObject("Character");
        character->transform()->SetPosition({1.13f, 0.31f, 0});
        character->AddComponent<engine::SortingGroup>()->SetSortingLayerName("OtherAvatar");
        engine::GameObject* avatar = scene.CreateObject("Avatar", character->transform());
        avatar->transform()->SetLocalPosition({0, 0.4f, 0});
        view = character->AddComponent<AvatarView>();
        view->BuildStandardParts(avatar->transform());
    }
    ~AvatarPictureTest() override { ContentBundleManager::m_LoadedContentBundles.erase("asset/material"); }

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

    void Settle() {
        auto* composer = ImageHelpers::Instance();
        for (int i = 0; i < 40 && composer->PendingWorldJobs() > 0; ++i) scene.Step(1.0f / 60);
        scene.Step(1.0f / 60);
    }
    // Pixels where the two frames differ.
    int Differences() {
        composed.Render(scene);
        singly.Render(scene);
        const auto a = composed.Capture(), b = singly.Capture();
        int off = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto ra = a->Row(y), rb = b->Row(y);
            for (size_t i = 0; i < ra.size(); ++i) off += ra[i] != rb[i];
        }
        return off;
    }
};

std::vector<IAvatarViewModel::ItemPtr> Casual() {
    return {Item(ItemType::Eye, "Eye-Dot"), Item(ItemType::Hair, "Hair-Bob"),
            Item(ItemType::Cloth, "Cloth-Tee"), Item(ItemType::Pants, "Pants-Jeans"),
            Item(ItemType::Wing, "Wing-Feather")};
}
// Split pants and shoes, a hat, an accessory on top and a weapon behind the wings.
std::vector<IAvatarViewModel::ItemPtr> Dressed() {
    return {Item(ItemType::Hat, "Hat-Cap"),
            Item(ItemType::Cloth, "Cloth-Coat"),
            Item(ItemType::Pants, "Pants-Split-01", {.singlePart = false}),
            Item(ItemType::Shoe, "Shoe-Boot-02", {.singlePart = false}),
            Item(ItemType::Accessories, "Accessories-Glasses"),
            Item(ItemType::Weapon, "Weapon-Sword", {.below = true})};
}

struct Case {
    const char* name;
    std::vector<IAvatarViewModel::ItemPtr> look;
    std::function<void(AvatarPictureTest&)> pose;
    // Whether the doll can come as one picture; otherwise it is drawn part by part.
    bool asOnePicture;
};

TEST_F(AvatarPictureTest, TheComposedDollShowsWhatItsPartsShowOneByOne) {
    const std::vector<Case> cases = {
        {"standing, facing left", Casual(), [](AvatarPictureTest&) {}, true},
        {"facing right", Casual(),
         [](AvatarPictureTest& t) {
             t.character->transform()->SetLocalScale({-1, 1, 1});
         },
         true},
        {"dressed, walking frame (a leg and the head moved)", Dressed(),
         [](AvatarPictureTest& t) {
             t.view->Part(AvatarPart::LegLeft)
                 ->SpriteRenderOfPart->transform()
                 ->SetLocalPosition({0.03f, 0.02f, 0});
             t.view->Part(AvatarPart::Head)
                 ->SpriteRenderOfPart->transform()
                 ->SetLocalPosition({0, -0.013f, 0});
         },
         true},
        {"seated", Dressed(), [](AvatarPictureTest& t) { t.view->LoadSitStates(); }, true},
        {"in a boat", Dressed(), [](AvatarPictureTest& t) { t.view->LoadBoatingStates(); }, true},
        {"seated inside a seat's mask", Casual(),
         [](AvatarPictureTest& t) {
             t.view->LoadSitStates();
             t.view->ApplyMaskToSprites();
             engine::GameObject* seat = t.scene.CreateObject("SeatMask");
             seat->transform()->SetPosition({1.0f, 0.5f, 0});
             auto* mask = seat->AddComponent<engine::SpriteMask>();
             mask->SetSprite(engine::Sprite::Create(testsupport::SolidTexture(40, 40, {255, 255, 255, 255}),
                                                    {0, 0, 40, 40}, {0, 0}, 100));
         },
         true},
        {"mid hit blink", Casual(),
         [](AvatarPictureTest& t) {
             for (const AvatarViewData& part : t.view->_avaratParts)
                 part.SpriteRenderOfPart->material()->SetFloat("_HitEffectBlend", 0.5f);
         },
         true},
        {"dead: the ghost's see-through parts", Casual(),
         [](AvatarPictureTest& t) { t.view->ShowDeadAvatarState(); }, false},
        {"a soft-edged hair",
         {Item(ItemType::Hair, "Hair-Soft"), Item(ItemType::Cloth, "Cloth-Tee")},
         [](AvatarPictureTest&) {},
         false},
        {"cut by the screen's edge", Casual(),
         [](AvatarPictureTest& t) {
             t.character->transform()->SetPosition({-0.2f, 0.31f, 0});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.pose(*this);
        view->Bind(std::make_shared<AvatarViewModel>(c.look, Skin("Tone")));
        Settle();
        EXPECT_EQ(Differences(), 0);
        EXPECT_EQ(composed.path().groupsDrawnCount(), c.asOnePicture ? 1u : 0u);
        if (c.asOnePicture) {
            EXPECT_LT(composed.path().blendedPixelCount(), singly.path().blendedPixelCount());
            // The picture's seen pixels are those the doll changes on the screen (its parts' alphas are
            // whole), counted only for a picture the screen shows whole.
            const std::size_t seen = composed.path().groupSeenPixelCount();
            const std::size_t covered = composed.path().groupPixelCount();
            const auto with = composed.Capture();
            character->SetActive(false);
            composed.Render(scene);
            const auto without = composed.Capture();
            character->SetActive(true);
            std::size_t changed = 0;
            for (int y = 0; y < kHeight; ++y) {
                const auto ra = with->Row(y), rb = without->Row(y);
                for (size_t i = 0; i + 4 <= ra.size(); i += 4)
                    changed += !std::equal(ra.begin() + i, ra.begin() + i + 4, rb.begin() + i);
            }
            EXPECT_EQ(covered > 0, std::string_view(c.name) != "cut by the screen's edge");
            if (covered > 0) {
                EXPECT_EQ(seen, changed);
                EXPECT_LT(seen, covered);
            }
        }
        // Back to standing, alive and in place for the next case.
        view->UnloadSitStates();
        view->UnapplyMaskFromSprites();
        if (view->IsGhostAvatar()) view->ShowAliveAvatarState();
        for (const AvatarViewData& part : view->_avaratParts) {
            part.SpriteRenderOfPart->transform()->SetLocalPosition({0, 0, 0});
            if (auto* material = part.SpriteRenderOfPart->material())
                material->SetFloat("_HitEffectBlend", 0);
        }
        if (auto* seat = scene.Find("SeatMask")) engine::Object::DestroyImmediate(seat);
        character->transform()->SetLocalScale({1, 1, 1});
        character->transform()->SetPosition({1.13f, 0.31f, 0});
    }
}

TEST_F(AvatarPictureTest, ThePictureIsMadeAgainOnlyWhenTheLookTheFrameOrTheFacingChanges) {
    auto model = std::make_shared<AvatarViewModel>(Casual(), Skin("Tone"));
    view->Bind(model);
    Settle();
    const auto made = [this] {
        composed.Render(scene);
        EXPECT_EQ(composed.path().groupsDrawnCount(), 1u);
        return composed.path().groupPicturesMade();
    };
    const size_t first = made();
    EXPECT_EQ(made(), first) << "a still frame reuses the picture";
    // The whole doll moving by whole screen pixels keeps every part where it was against the others.
    character->transform()->SetPosition({1.13f + 10 / kPixelsPerUnit, 0.31f, 0});
    EXPECT_EQ(made(), first);

    model->ChangeEquipItem(Item(ItemType::Hat, "Hat-Cap"));
    Settle();
    EXPECT_EQ(made(), first + 1) << "a new hat";
    view->Part(AvatarPart::LegRight)->SpriteRenderOfPart->transform()->SetLocalPosition({0.05f, 0, 0});
    EXPECT_EQ(made(), first + 2) << "an animation frame";
    character->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(made(), first + 3) << "turning round";
    EXPECT_EQ(made(), first + 3);
}

}  // namespace
