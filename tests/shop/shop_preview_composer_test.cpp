// The avatar preview beside the shops: which slot shows which sprite after the own look, a try-on and a
// take-off, from real item and skin bundles; and one off-screen render of the stacked slots against the
// same fixture pictures composited here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentBundle.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "net/Domain/Enums/EnumNames.h"
#include "shell/ContentBundleManager.h"
#include "shell/ui/Kit.h"
#include "shop/AvatarPreviewComposer.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/PixelScene.h"
#include "world/GameController.h"

namespace {

namespace ui = engine::ui::build;
using Domain::Avatar::AvatarItem;
using Domain::Avatar::AvatarSkin;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;
using engine::Color32;
using ItemPtr = AvatarPreviewComposer::ItemPtr;

// Side of the square fixture textures in pixels. The stage is 160, twice this, so one texture row
// covers two screen rows in the render test.
constexpr int kSide = 80;

// Each picture a band of rows of its own colour, clear elsewhere, so a stack of them shows every layer.
struct Picture {
    // The bundle picks the archive the picture is packed into. Rows count from the bottom, with
    // row0 included and row1 not.
    const char* bundle;
    std::string asset;
    Color32 colour;
    int row0, row1;
};
const std::vector<Picture>& Pictures() {
    // The colours have to stay distinct, because Shown tells the assets apart by colour alone.
    // Some bands overlap on purpose, such as Hood at 70 to 80 and Short at 66 to 74, so that the
    // layer on top can be seen.
    static const std::vector<Picture> pictures = {
        {"resources/items", "Sword", {200, 30, 30, 255}, 0, 8},
        {"resources/items", "ShoeLeft-01", {30, 200, 30, 255}, 8, 16},
        {"resources/items", "ShoeRight-01", {30, 160, 60, 255}, 8, 16},
        {"resources/items", "Round", {30, 30, 200, 255}, 60, 66},
        {"resources/items", "Short", {200, 200, 30, 255}, 66, 74},
        {"resources/items", "Hood", {200, 30, 200, 255}, 70, 80},
        {"resources/items", "Odd", {30, 200, 200, 255}, 66, 72},
        {"resources/items", "Shirt", {120, 60, 20, 255}, 30, 50},
        {"resources/skin", "Head-Default", {230, 180, 140, 255}, 56, 80},
        {"resources/skin", "Body-Default", {220, 170, 130, 255}, 28, 56},
        {"resources/skin", "Head-SkinWhite", {250, 250, 250, 255}, 56, 80},
        {"resources/skin", "Body-SkinWhite", {240, 240, 240, 255}, 28, 56},
    };
    return pictures;
}

std::shared_ptr<engine::Texture2D> Band(const Picture& picture) {
    auto texture = engine::Texture2D::Create(kSide, kSide, picture.asset);
    auto raw = texture->GetRawTextureData();
    for (int y = picture.row0; y < picture.row1; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Four bytes a pixel, row after row: x 0 in row 8 starts at byte 8 * 80 * 4 = 2560.
            const size_t i = (static_cast<size_t>(y) * kSide + x) * 4;
            raw[i] = picture.colour.r, raw[i + 1] = picture.colour.g, raw[i + 2] = picture.colour.b;
            raw[i + 3] = picture.colour.a;
        }
    texture->Apply();
    return texture;
}

// The trailing arguments drive the slot rules: allowHair false hides the hair, skin names a skin
// the piece brings along, and below sends a weapon to the slot Weapon instead of WeaponTop.
ItemPtr Piece(ItemType type, int64_t id, std::string resource, bool allowHair = true, std::string skin = "",
              bool below = false) {
    return std::make_shared<AvatarItem>(id, type, std::move(resource), "Piece", 1, true, "", allowHair,
                                        std::move(skin), below, false, false);
}

class ShopPreviewComposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Step(1.0f / 60);
        world = GameController::Instance();
        world->DefaultResourceEye = "Round";
        world->DefaultResourceSkin = "Default";
        for (const char* name : {"resources/items", "resources/skin"}) {
            // Writes the pictures of one bundle as PNG files and packs them, so the composer reads
            // its sprites through the real archive format.
            testsupport::BundleFolder bundle(folder.Path() / name);
            for (const auto& picture : Pictures()) {
                if (std::string(picture.bundle) != name) continue;
                const auto png = Band(picture)->EncodeToPng();
                testsupport::WriteBytes(bundle.folder() / (picture.asset + ".png"),
                                        std::string(png.begin(), png.end()));
            }
            // The bundle keeps its full name with the slash, while the archive file gets a short
            // one, as the slash would be taken for a folder.
            const auto packed = bundle.Pack(
                name,
                folder.Path() /
                    (std::string(name == std::string("resources/items") ? "items" : "skin") + ".bundle"));
            std::vector<std::uint8_t> bytes;
            // A failed assertion here leaves SetUp at once, and googletest then skips the test
            // body, so no test runs on a half-built fixture.
            ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
            std::string error;
            auto opened = engine::ContentBundle::Open(std::move(bytes), &error);
            ASSERT_TRUE(opened) << error;
            // Entered straight into the manager's table of loaded bundles under the bundle's name,
            // which is where a lookup by that name finds it.
            ContentBundleManager::m_LoadedContentBundles[name] = {opened, {}};
        }
        root = scene.CreateObject("Window");
        Kit::Canvas(*root, Kit::Reference::Landscape);
        stage = ui::Panel(*root, "Stage").Size(160, 160).rectTransform();
        composer = root->AddComponent<AvatarPreviewComposer>();
        // The slots have to exist before a drawing run or SlotOf can use them, so they are built
        // once on the stage here.
        composer->BuildSlots(*stage->gameObject());
    }
    void TearDown() override {
        // The table is static and outlives the fixture; entries left in it would carry these
        // pictures into later tests. Erasing a name that is absent does nothing, so this also
        // holds after a SetUp that stopped early.
        ContentBundleManager::m_LoadedContentBundles.erase("resources/items");
        ContentBundleManager::m_LoadedContentBundles.erase("resources/skin");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60);
    }
    // The asset a slot shows, told by its picture's colour; "" when it shows nothing.
    static std::string Shown(engine::ui::Image* image) {
        // A missing, inactive or disabled image and one without a sprite all count as showing
        // nothing. A picture that matches no fixture gives "?", which keeps a wrong sprite apart
        // from an empty slot.
        if (!image || !image->gameObject()->activeSelf() || !image->enabled() || !image->sprite()) return "";
        const auto* texture = image->sprite()->texture();
        if (!texture) return "?";
        for (const auto& picture : Pictures()) {
            // Bands run the full width, so column 0 is enough. Each candidate is tested at its own
            // first row: Short's texture at row 66, where Odd begins too, has Short's colour and
            // so does not pass for Odd.
            const auto c = testsupport::PixelAt(*texture, 0, picture.row0);
            if (c.r == picture.colour.r && c.g == picture.colour.g && c.b == picture.colour.b && c.a == 255) {
                return picture.asset;
            }
        }
        return "?";
    }
    std::string Slot(ItemType type) const { return Shown(composer->SlotOf(type)); }
    std::string Skin(SkinType type) const { return Shown(composer->SkinSlotOf(type)); }

    testing_support::TempFolder folder;
    engine::Scene scene;
    GameController* world = nullptr;
    engine::GameObject* root = nullptr;
    engine::RectTransform* stage = nullptr;
    AvatarPreviewComposer* composer = nullptr;
};

TEST_F(ShopPreviewComposerTest, SlotsAfterTheOwnLookATryOnAndATakeOff) {
    // The same picture twice: the first sword is marked as below and belongs in Weapon, the second
    // is not and belongs in WeaponTop.
    auto sword = Piece(ItemType::Weapon, 1, "Sword", true, "", true);
    auto swordTop = Piece(ItemType::Weapon, 2, "Sword");
    // No picture has this name. The shoe slots put their own name before the ending, so "-01"
    // leads to ShoeLeft-01 and ShoeRight-01.
    auto shoes = Piece(ItemType::Shoe, 3, "Sneaker-01");
    auto hair = Piece(ItemType::Hair, 4, "Short");
    auto hood = Piece(ItemType::Hat, 5, "Hood", false, "SkinWhite");
    auto oddHair = Piece(ItemType::Hair, 6, "Odd", false);
    auto eye = Piece(ItemType::Eye, 7, "Odd");
    using Slots = std::map<ItemType, std::string>;
    struct Case {
        const char* what;
        std::vector<ItemPtr> own;
        std::vector<ItemPtr> tryOn, takeOff;
        Slots expected;
        // The head expected unless a case names another; the bare "Head-" means that the head is
        // not compared.
        std::string head = "Head-Default";
    };
    // A hood counts differently by where it comes from: in the own look it hides the hair and
    // brings its white skin, but tried on over the own hair it leaves both the hair and the
    // default head. Trying on a weapon for the other slot empties the slot of the own one.
    const Case cases[] = {
        {"a weapon below", {}, {sword}, {}, {{ItemType::Weapon, "Sword"}, {ItemType::WeaponTop, ""}}},
        {"a weapon above", {sword}, {swordTop}, {}, {{ItemType::Weapon, ""}, {ItemType::WeaponTop, "Sword"}}},
        {"a weapon above taken off",
         {},
         {swordTop},
         {swordTop},
         {{ItemType::Weapon, ""}, {ItemType::WeaponTop, ""}}},
        {"shoes into both slots",
         {},
         {shoes},
         {},
         {{ItemType::ShoeLeft, "ShoeLeft-01"}, {ItemType::ShoeRight, "ShoeRight-01"}}},
        {"shoes back to empty", {}, {shoes}, {shoes}, {{ItemType::ShoeLeft, ""}, {ItemType::ShoeRight, ""}}},
        {"the default eye", {hair}, {}, {}, {{ItemType::Eye, "Round"}, {ItemType::Hair, "Short"}}},
        {"a tried eye", {}, {eye}, {}, {{ItemType::Eye, "Odd"}}},
        {"a tried eye taken off: the default", {}, {eye}, {eye}, {{ItemType::Eye, "Round"}}},
        {"a hood tried over the own hair",
         {hair},
         {hood},
         {},
         {{ItemType::Hat, "Hood"}, {ItemType::Hair, "Short"}}},
        {"a hair under an own hood",
         {hood},
         {hair},
         {},
         {{ItemType::Hair, ""}, {ItemType::Hat, "Hood"}},
         "Head-SkinWhite"},
        {"an own hood: no hair and its skin",
         {hair, hood},
         {},
         {},
         {{ItemType::Hair, ""}, {ItemType::Hat, "Hood"}},
         "Head-SkinWhite"},
        {"a hair that hides hair ends", {oddHair}, {oddHair}, {}, {{ItemType::Hair, ""}}, "Head-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One composer serves all the cases, so every case draws its own look first; a piece left
        // over from the case before would otherwise show.
        composer->SetOwnLook(c.own, nullptr);
        auto own = composer->StartInitItems(c.own, nullptr);
        // A run writes one slot a frame, so twenty frames are more than it needs, as the check on
        // IsRunning confirms. The later runs get the same wait, so that one is finished before the
        // next begins.
        Frames(20);
        EXPECT_FALSE(own.IsRunning());
        // An empty list starts no run, so cases without a try-on or a take-off keep the result of
        // the step before.
        if (!c.tryOn.empty()) composer->StartEquipTrying(c.tryOn, nullptr);
        Frames(20);
        if (!c.takeOff.empty()) composer->StartUnEquipTrying(c.takeOff, nullptr);
        Frames(20);
        for (const auto& [slot, asset] : c.expected) {
            EXPECT_EQ(Slot(slot), asset) << Domain::Enums::EnumName(slot);
        }
        if (c.head != "Head-") {
            EXPECT_EQ(Skin(SkinType::Head), c.head);
        }
    }
}

TEST_F(ShopPreviewComposerTest, ASkinTriedOnAndTakenOffGoesBackToTheOwnSkin) {
    // The skin is given with the type Head, yet the checks look at the body: one skin changes both
    // slots.
    auto white = std::make_shared<AvatarSkin>(70, SkinType::Head, "SkinWhite", "White", "", 1, false);
    composer->StartInitItems({}, nullptr);
    Frames(20);
    EXPECT_EQ(Skin(SkinType::Body), "Body-Default");
    composer->StartEquipTrying({}, white);
    Frames(20);
    EXPECT_EQ(Skin(SkinType::Body), "Body-SkinWhite");
    EXPECT_EQ(Slot(ItemType::Eye), "Round");  // no eye is added by a try-on, the own one stays
    composer->StartUnEquipTrying({}, white);
    Frames(20);
    EXPECT_EQ(Skin(SkinType::Body), "Body-Default");
}

// A drawing run writes one slot a frame: halfway through, the later slots are still empty.
TEST_F(ShopPreviewComposerTest, TheOwnLookIsDrawnOnePieceAFrame) {
    // The first piece is drawn within the call itself, before any frame. The others follow in list
    // order, then the default eye, and the skin comes after the items.
    composer->StartInitItems({Piece(ItemType::Cloth, 1, "Shirt"), Piece(ItemType::Hair, 2, "Short")},
                             nullptr);
    EXPECT_EQ(Slot(ItemType::Cloth), "Shirt");
    EXPECT_EQ(Slot(ItemType::Hair), "");
    Frames(1);
    EXPECT_EQ(Slot(ItemType::Hair), "Short");
    EXPECT_EQ(Slot(ItemType::Eye), "");
    Frames(1);
    EXPECT_EQ(Slot(ItemType::Eye), "Round");
    // Stopping drops what is left of the run. The twenty frames that follow would have been enough
    // to draw the skin if it were still going.
    composer->Stop();
    Frames(20);
    EXPECT_EQ(Skin(SkinType::Head), "");  // stopped before the skin
}

TEST_F(ShopPreviewComposerTest, TheStackedSlotsRenderAsTheirPicturesComposited) {
    constexpr int kWidth = 1136, kHeight = 640;
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    composer->StartInitItems({Piece(ItemType::Cloth, 1, "Shirt"), Piece(ItemType::Hair, 2, "Short")},
                             nullptr);
    Frames(20);
    // Brings the canvases up to date before the render, which is called directly here and not from
    // a frame of the scene.
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    offscreen.Render(scene);
    const auto frame = offscreen.Capture();
    // With the variable set, the frame is also written as a picture to the folder it names; the
    // checks are the same either way.
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        engine::sdl::WritePngFile(*frame, std::string(dir) + "/preview.png");

    // Back to front as drawn: skin body and head, the shirt, the eye, the hair.
    const std::vector<std::string> stack = {"Body-Default", "Shirt", "Head-Default", "Round", "Short"};
    const auto corners = stage->GetWorldCorners();
    const int x0 = static_cast<int>(corners[0].x), y0 = static_cast<int>(corners[0].y);
    const int side = static_cast<int>(corners[2].x) - x0;
    // The sampling below counts two screen pixels to a texture row, which holds only when the
    // stage is drawn at exactly 160.
    ASSERT_EQ(side, 160);
    int compared = 0;
    for (int ty = 0; ty < kSide; ty += 3) {
        // Black is expected where no layer of the stack has a band, as in rows 0 to 27.
        Color32 wanted{0, 0, 0, 255};
        for (const auto& name : stack) {
            for (const auto& picture : Pictures()) {
                // The last layer that covers the row wins, which equals compositing because the
                // bands are opaque. Row 69 is taken by Head-Default first and then by Short, so
                // Short's colour is wanted.
                if (picture.asset == name && ty >= picture.row0 && ty < picture.row1) wanted = picture.colour;
            }
        }
        // Texture rows run bottom up, as the screen's do in this capture.
        const auto got = testsupport::PixelAt(*frame, x0 + side / 2, y0 + ty * 2 + 1);
        // The sample lies in the middle column, on the second of the two screen rows of a texture
        // row: row 30 is read at y0 + 61. The margin of 8 leaves room for small differences from
        // drawing.
        EXPECT_NEAR(got.r, wanted.r, 8) << "row " << ty;
        EXPECT_NEAR(got.g, wanted.g, 8) << "row " << ty;
        EXPECT_NEAR(got.b, wanted.b, 8) << "row " << ty;
        ++compared;
    }
    // Rows 0 to 78 in steps of 3 make 27 samples; the bound guards against a loop that compares
    // little or nothing.
    EXPECT_GT(compared, 20);
}

}  // namespace
