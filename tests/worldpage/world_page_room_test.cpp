// The game's own world page templates, built with fixture content, and a room joined through the scripted
// game server: the page router shows the room's page, which places the own avatar, the other players and
// the furniture nearest first, draws them where the records say, and follows the room's state changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "net/SocketConnect.h"
#include "screens/PageTransitions/PageScreens.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/StartupPageTransitions.h"
#include "tests/support/PixelScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/worldpage/WorldPageFixture.h"
#include "world/page/WorldPageTransition.h"

namespace worldpagetest {
namespace {

using namespace PageTransitions;
// Registration, loading and unregistering all build their paths from this one name, so it has to
// be the same in SetUp, Row and TearDown, or pages would stay registered after a test.
constexpr std::string_view Folder = "Test/WorldPagePages";
constexpr int Width = 1136, Height = 640;

// The four inks differ in the proportions of their channels and not just in brightness, because
// Near compares nothing else. Divided by its largest channel, LampOffInk reads 1, 0.24, 0.8 and
// LampOnInk 0.24, 0.92, 1. DoorInk and SkinInk are the closest pair, with green at 0.58 against
// 0.74, still about twice the tolerance of 0.08. A new ink needs the same distance from the
// others.
constexpr engine::Color32 LampOffInk{250, 60, 200, 255};
constexpr engine::Color32 LampOnInk{60, 230, 250, 255};
constexpr engine::Color32 DoorInk{240, 140, 20, 255};
constexpr engine::Color32 SkinInk{230, 170, 120, 255};

// The same ink under any even tint (the room's night shade or a fading cover): the channels keep their
// proportions.
bool Near(engine::Color32 a, engine::Color32 ink) {
    // Dividing by the largest channel removes the brightness. LampOffInk at half light is {125,
    // 30, 100}, which gives 1, 0.24, 0.8 again and matches exactly.
    const float top = std::max({a.r, a.g, a.b}), inkTop = std::max({ink.r, ink.g, ink.b});
    // Dark pixels are refused because rounding to whole channel values distorts their proportions,
    // and pure black would divide by zero below.
    if (top < 60) return false;
    auto off = [&](int channel, int inkChannel) { return std::abs(channel / top - inkChannel / inkTop); };
    return off(a.r, ink.r) < 0.08f && off(a.g, ink.g) < 0.08f && off(a.b, ink.b) < 0.08f;
}

// Builds the JSON of a furniture template with two components: a sprite renderer showing `look`,
// and a world object of the given action kind.
nlohmann::json Piece(const char* look, int kind, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json fields = {
        {"_spriteSize", {32, 32}}, {"_spriteRenderer", {{"node", ""}}}, {"_objectActionType", kind}};
    // The update overwrites keys of the same name, so a field in `extra` wins over the defaults
    // above.
    fields.update(extra);
    return {{"components",
             {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", look}}}}}},
              {{"type", "WorldObject"}, {"fields", fields}}}}};
}

// Describes each picture as one sprite covering the whole image, with its pivot at the bottom
// centre. The object's position is therefore where the piece stands: at 100 pixels per unit a
// 32-pixel picture reaches 0.32 units above it, which is the height the drawing checks use.
nlohmann::json FeetPivot(std::initializer_list<const char*> names, int size) {
    nlohmann::json sprites = nlohmann::json::object();
    for (const char* name : names)
        sprites[std::string(name) + ".png"] = {
            {"pixelsPerUnit", 100},
            {"sprites", {{{"name", name}, {"rect", {0, 0, size, size}}, {"pivot", {0.5, 0}}}}}};
    return sprites;
}

// Extends the base fixture with the page templates, packed furniture, doll and mob bundles, and a
// socket to a scripted server. A test that wants messages calls Connect first, sends through the
// server and waits with StepUntil.
class WorldPageRoomTest : public WorldPageTest {
protected:
    void SetUp() override {
        // The router lists the pages it finds when it is made, so they are registered before the shell.
        RegisterPageScreens(Folder);
        WorldPageTest::SetUp();
        // The base fixture's plain lamp gives way to the game's own room furniture.
        RegisterPageScreens(Folder);

        testsupport::BundleFolder actions(temp.Path() / "resources/home-actions");
        // The lamp's animation list holds the dark look first and the lit look second, and the
        // state changes sent later are checked by these two sprite names.
        actions.Png("LampOff.png", 32, 32, LampOffInk)
            .Png("LampOn.png", 32, 32, LampOnInk)
            .Png("DoorLook.png", 32, 32, DoorInk)
            .Json("sprites.json", FeetPivot({"LampOff", "LampOn", "DoorLook"}, 32))
            .Json("Lamp.template.json",
                  Piece("LampOff", 3,
                        {{"_spriteLightAnimation", {{{"asset", "LampOff"}}, {{"asset", "LampOn"}}}}}))
            .Json("Teleporter.template.json", Piece("DoorLook", 2))
            .Json("Pot.template.json", Piece("DoorLook", 8))
            .Json("PotBottom.template.json", Piece("DoorLook", 8))
            .Json("Workbench.template.json", Piece("DoorLook", 9));
        Open(actions, "resources/home-actions");
        testsupport::BundleFolder skin(temp.Path() / "resources/skin");
        // The body piece of the default skin, the one layer every paper doll draws behind its parts.
        skin.Png("Body-Default.png", 80, 80, SkinInk);
        Open(skin, "resources/skin");
        // The dolls' own material, which draws them in their colours while they live.
        testsupport::BundleFolder material(temp.Path() / "asset/material");
        material.Json("HitAvatarEffectMaterial.material.json", {{"shader", "Sprites/HitFlash"}});
        Open(material, "asset/material");
        testsupport::BundleFolder mob(temp.Path() / "resources/mob");
        mob.Png("look.png", 32, 32)
            .Json("Slime.template.json",
                  {{"components",
                    {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "look"}}}}}},
                     {{"type", "NPCMonsterController"}, {"fields", nlohmann::json::object()}}}}})
            .Json("Loot.template.json",
                  {{"components", {{{"type", "LootObjectView"}, {"fields", nlohmann::json::object()}}}}});
        Open(mob, "resources/mob");
    }
    // Undoes SetUp in an order that matters: the socket lives on a scene object, so it is
    // disconnected before the base fixture takes its turn. The null check covers tests that never
    // call Connect.
    void TearDown() override {
        if (socket) socket->StartToDisconnect();
        // The bundle map is static and outlives the fixture, so these entries would otherwise be
        // found by whichever test runs next.
        for (const char* bundle : {"resources/home-actions", "resources/skin", "asset/material"})
            ContentBundleManager::m_LoadedContentBundles.erase(bundle);
        WorldPageTest::TearDown();
        // Page registrations are global too. The router's own list gives the world pages, and the
        // three names below are pages outside that list.
        for (auto name : PageRouter::WorldPageNames())
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
        for (auto name :
             {"DownloadPageTransition", "GameUILoginPageTransition", "GameWorldLostPageTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
    }
    // Packs a folder into an archive, reads it back and enters the opened bundle under `name`, so
    // content is loaded from a real archive. It returns void because the fatal ASSERT macros only
    // work in void functions.
    void Open(const testsupport::BundleFolder& folder, const std::string& name) {
        // An entry of the same name, such as one set by the base fixture, goes first, so a failed
        // opening cannot leave old content in its place.
        ContentBundleManager::m_LoadedContentBundles.erase(name);
        // The archive is named after the folder's last part: resources/skin becomes skin.bundle in
        // the temporary folder. Two folders ending in the same part would write to the same
        // archive.
        const auto packed =
            folder.Pack(name, temp.Path() / (folder.folder().filename().string() + ".bundle"));
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
        ASSERT_TRUE(bundle) << error;
        ContentBundleManager::m_LoadedContentBundles[name] = {bundle, {}};
    }

    // Has to run before anything is sent. The port is set before connecting, and the client
    // already reports a connection before the server accepts it, so both sides can be driven from
    // this one thread.
    void Connect() {
        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // Steps frames, giving the socket a moment between them, until `done` holds.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is 600 frames of 0.05 s, so 30 s of game time and at least 1.2 s of real time.
        // The condition is tested before the first step, so one that holds already costs no frame.
        for (int i = 0; i < 600; ++i) {
            if (done()) return true;
            scene.Step(0.05f);
            // Socket data arrives in real time, not game time; without the pause the frames could
            // run out before a message is delivered.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The last step may be the one that fulfils the condition, so it is tested once more.
        return done();
    }
    // Returns null while the router has no page, while the page has no instance, or when the
    // instance carries no such view. Callers can therefore poll it during a page change.
    GameWorldHomePageView* ShownPage() const {
        auto page = router->CurrentPageTransition();
        auto* instance = page ? page->PageInstance() : nullptr;
        return instance ? instance->GetComponent<GameWorldHomePageView>() : nullptr;
    }

    testsupport::ScriptedGameServer server;
    // Points at a component owned by the scene, so it may only be used until the base fixture's
    // TearDown.
    SocketConnect* socket = nullptr;
    TransitionCache cache;
};

// What one page's template holds: the part of the world, the tutorial flag, and whether it is a home.
struct PageRow {
    // Hides the page's concrete type, so that pages of different classes fit in one list and are
    // loaded only when their row is reached.
    std::function<std::shared_ptr<PageTransition>(TransitionCache&)> load;
    EnviromentTypeEnum environment;
    bool tutorial;
    bool home;
};
template <class Page>
PageRow Row(EnviromentTypeEnum environment, bool tutorial = false, bool home = false) {
    // The lambda captures nothing: the page class is fixed by the template argument, and the cache
    // is handed in by the caller.
    return {[](TransitionCache& cache) -> std::shared_ptr<PageTransition> {
                return TransitionLoader::GetTransition<Page>(&cache, Folder);
            },
            environment, tutorial, home};
}

// Instantiates each page straight from its template, without router or server, and checks that the
// references the view reads are filled and agree with the row.
TEST_F(WorldPageRoomTest, EachWorldPageTemplateFillsEveryPartItsPageReads) {
    using E = EnviromentTypeEnum;
    const std::vector<PageRow> rows{
        Row<GameWorldHomePageTransition>(E::TheParking),
        Row<GameWorldShopPageTransition>(E::TheShoppingStreet),
        Row<GameWorldTheFishermanWharfPageTransition>(E::TheFishingWharf),
        Row<GameWorldTheGreatOcean0002PageTransition>(E::TheGreatOcean),
        Row<GameWorldTheForestPageTransition>(E::TheForest),
        Row<GameWorldTheForestLV_BOSSPageTransition>(E::TheForest),
        Row<GameWorldTutorialShopPageTransition>(E::TheShoppingStreet, true),
        Row<GameWorldTutorialTheForestLV_1PageTransition>(E::TheForest, true),
        Row<GameWorldMyHomePageTransition>(E::NONE, false, true),
        Row<GameWorldLongMyHomePageTransition>(E::NONE, false, true),
    };
    engine::Transform* parent = scene.CreateObject("Pages")->transform();
    for (const PageRow& row : rows) {
        auto page = row.load(cache);
        ASSERT_NE(page, nullptr);
        // Adds the page's asset name to failure messages, since the same checks run for every row.
        SCOPED_TRACE(page->AssetName());
        page->InstantiatePage(parent);
        auto* view = page->PageInstance()->GetComponent<GameWorldHomePageView>();
        ASSERT_NE(view, nullptr);

        EXPECT_EQ(view->EnvironmentTypePage, row.environment);
        EXPECT_EQ(view->IsTutorialEnv, row.tutorial);
        // Compares both ways: a tutorial page must have the character, and an ordinary page must
        // not.
        EXPECT_EQ(view->TutorialNPC.Get() != nullptr, row.tutorial);
        EXPECT_EQ(view->IsHomePage(), row.home);

        // The own character, with its name bubble and its paper doll's six parts under the mirrored node.
        ASSERT_TRUE(view->UserCharacterController);
        ASSERT_TRUE(view->UserCharacterController->AvatarView);
        EXPECT_TRUE(view->UserCharacterController->CharacterBubbleController);
        ASSERT_TRUE(view->UserCharacterController->AvatarTransform);
        const auto& parts = view->UserCharacterController->AvatarView->_avaratParts;
        ASSERT_EQ(parts.size(), 6u);
        for (const auto& part : parts) {
            ASSERT_TRUE(part.SpriteRenderOfPart);
            // Compares the direct parent. A part hung anywhere else would not turn with the rest
            // when the node is mirrored.
            EXPECT_EQ(part.SpriteRenderOfPart->transform()->parent(),
                      view->UserCharacterController->AvatarTransform.Get());
        }

        ASSERT_TRUE(view->UserGroupTransform);
        ASSERT_TRUE(view->OtherUserTemplate);
        // A filled template reference says nothing about its content, so one instance is made and
        // its components are looked at. It is destroyed immediately and leaves nothing behind for
        // the next row.
        engine::GameObject* other = scene.Instantiate(view->OtherUserTemplate);
        auto* controller = other->GetComponent<OtherCharacterController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->AvatarView);
        EXPECT_TRUE(controller->CharacterBubbleController);
        engine::Object::DestroyImmediate(other);
        ASSERT_TRUE(view->LootTemplate);
        engine::GameObject* loot = scene.Instantiate(view->LootTemplate);
        EXPECT_NE(loot->GetComponent<LootObjectView>(), nullptr);
        engine::Object::DestroyImmediate(loot);

        ASSERT_TRUE(view->WorldEditorScripts);
        EXPECT_NE(view->WorldEditorScripts->ItemRootTransform(), nullptr);
        EXPECT_EQ(view->WorldEditorScripts->BordersTransform().size(), 2u);
        EXPECT_NE(view->WorldEditorScripts->RegionHandler(), nullptr);
        EXPECT_TRUE(view->WorldEditorScripts->_rootForMob);
        EXPECT_TRUE(view->WorldEditorScripts->_rootForBoss);

        // The parts checked here belong to homes only; the other branch requires that ordinary
        // pages leave them empty.
        if (row.home) {
            EXPECT_EQ(view->RoomEnumOfPage, RoomEnum::MyHouse);
            EXPECT_TRUE(view->LandSpriteGroup);
            EXPECT_TRUE(view->BackgroundGroup);
            ASSERT_TRUE(view->BackgroundSpriteColor);
            EXPECT_NE(view->BackgroundSpriteColor->sprite(), nullptr);
            EXPECT_FALSE(view->BackgroundSpriteColor->gameObject()->activeSelf())
                << "shown once the home is known";
            ASSERT_TRUE(view->TileMapController);
            // The tile map and the editor scripts must name the same node, or furniture handled by
            // one would lie outside the root the other uses.
            EXPECT_EQ(view->TileMapController->itemRootTransform.Get(),
                      view->WorldEditorScripts->ItemRootTransform());
            ASSERT_TRUE(view->HomeUiObject);
            EXPECT_FALSE(view->HomeUiObject->activeSelf());
            // The list holds pointers to the view's own fields, so neither template is copied.
            // Both must produce something that carries a WorldObject.
            for (const engine::Template* pot :
                 {&view->PotFurnitureTemplate, &view->PotFurnitureBottomTemplate}) {
                ASSERT_TRUE(*pot);
                engine::GameObject* made = scene.Instantiate(*pot);
                EXPECT_NE(made->GetComponent<WorldObject>(), nullptr);
                engine::Object::DestroyImmediate(made);
            }
            // Each mapping holds only a path, so the path is resolved through the sprite loader,
            // and one that leads to no template fails here by name.
            ASSERT_EQ(view->GreenHouseCraftTemplates.size(), 3u);
            for (const auto& mapping : view->GreenHouseCraftTemplates)
                EXPECT_TRUE(
                    SpriteLoader::Instance().LoadCraftingFurniture(mapping.CraftingTemplateDefaultPath))
                    << mapping.CraftingTemplateDefaultPath;
        } else {
            EXPECT_FALSE(view->TileMapController);
            EXPECT_FALSE(view->HomeUiObject);
            EXPECT_FALSE(view->BackgroundSpriteColor);
            EXPECT_TRUE(view->GreenHouseCraftTemplates.empty());
        }
        // Takes the instance down before the next row puts its own under the same parent.
        page->DestroyPageInstance();
    }
}

::Response JoinAnswer(uint64_t room) {
    ::Response response;
    // The room key is written once and copied into the room model, so the answer and the model
    // cannot name different rooms. The type is fixed to ENV, which the router answers with the
    // ordinary home page; only id and name vary.
    auto* join = response.mutable_join_room();
    join->set_success(true);
    join->mutable_room_key()->set_id(room);
    join->mutable_room_key()->set_room_type(::RoomKey::ENV);
    *join->mutable_room_model()->mutable_room_key() = join->room_key();
    join->mutable_room_model()->set_room_name("Room " + std::to_string(room));
    return response;
}

// Positions are in the server's units, a hundredth of a world unit with y pointing down: 720, 960
// stands at 7.2, -9.6 in the scene.
struct Standing {
    uint64_t id;
    int x, y;
};
::Response UsersAdded(std::initializer_list<Standing> users) {
    ::Response response;
    // Each user takes two entries, one among the users and one among the avatar states, joined by
    // the user id. The position travels in the state, so the two must carry the same id.
    for (const Standing& user : users) {
        auto* wire = response.mutable_user_add()->add_users();
        wire->set_user_id(user.id);
        wire->set_user_name("P" + std::to_string(user.id));
        wire->mutable_user_combat()->set_hp(10);
        auto* state = response.mutable_user_add()->add_avatar_states();
        state->set_user_id(user.id);
        state->set_position_x(user.x);
        state->set_position_y(user.y);
        state->set_facing(::RIGHT);
    }
    return response;
}

// The room's lamp (states 0, 1031 light) and a door.
::RoomFurni Lamp(uint64_t stateId = 0) {
    ::RoomFurni piece;
    // This id names the placed piece and is the key in the page's object map; the furni id 103
    // below names the kind of furniture. State messages find the lamp by 1002.
    piece.set_room_furni_id(1002);
    piece.set_room_furni_x(640);
    piece.set_room_furni_y(928);
    // 0 matches none of the states listed below and leaves the lamp dark, while 1031 selects the
    // LIGHT state added at the end.
    piece.set_furni_state_id(stateId);
    auto* furni = piece.mutable_furni();
    furni->set_furni_id(103);
    // The path carries a number that the template in the bundle, named just Lamp, does not have.
    furni->set_furni_path("Lamp-3");
    furni->set_furni_action(::Furni::STATE);
    furni->mutable_category()->set_category_type(::Category::LIGHTING);
    furni->set_furni_tile_width(1);
    furni->set_furni_tile_height(1);
    auto* light = furni->add_furni_states();
    light->set_furni_state_id(1031);
    light->set_furni_state_type(::FurniState::LIGHT);
    light->set_furni_id(103);
    return piece;
}
::RoomFurni Door() {
    ::RoomFurni piece;
    piece.set_room_furni_id(1003);
    // The door stands 400 units to the right of the own player at 720, while the lamp at 640 is
    // only 80 to the left. Nearest first therefore puts the lamp ahead.
    piece.set_room_furni_x(1120);
    piece.set_room_furni_y(896);
    auto* furni = piece.mutable_furni();
    furni->set_furni_id(109);
    furni->set_furni_path("Teleporter-1");
    furni->set_furni_action(::Furni::TELEPORT);
    furni->mutable_category()->set_category_type(::Category::DOOR);
    furni->set_furni_tile_width(1);
    furni->set_furni_tile_height(1);
    return piece;
}

// QM_RENDER_DUMP=<folder> keeps the picture.
TEST_F(WorldPageRoomTest, AJoinedRoomFillsItsPageDrawsItAndFollowsTheRoomsStates) {
    Connect();
    // Screen, camera and offscreen renderer all get this size, so that points projected by the
    // camera can be compared with pixels of the captured picture.
    engine::Screen::SetSize(Width, Height);
    ::Response pieces;
    // The door comes first in the batch, but the lamp stands nearer the player.
    *pieces.mutable_room_furni_add()->add_room_furnis() = Door();
    *pieces.mutable_room_furni_add()->add_room_furnis() = Lamp();
    // The join answer goes first, because the users and pieces after it belong to the room it
    // opens.
    server.Send({JoinAnswer(1), UsersAdded({{Own, 720, 960}, {8, 300, 960}, {9, 1000, 960}}), pieces});

    GameWorldHomePageView* view = nullptr;
    // Waits for the page, both pieces and the end of the page change together. On failure the
    // message shows the page's name, the furniture records the world holds and the pieces the page
    // holds, with 99 meaning that there is no page.
    ASSERT_TRUE(StepUntil([&] {
        // Fetched anew on each try, since the shown page can change while the router works. After
        // the wait it is the page for which the condition held.
        view = ShownPage();
        // Drawn once the page change's loading cover is down.
        return view && view->_worldObjects.size() == 2 && !router->IsTransiting().Value() &&
               !LoadingShortTransition::IsLoading();
    })) << (router->CurrentPageTransition() ? router->CurrentPageTransition()->AssetName() : "no page")
        << " " << world->EnvironmentFurnitureList.size() << " " << (view ? view->_worldObjects.size() : 99);
    EXPECT_TRUE(std::dynamic_pointer_cast<GameWorldHomePageTransition>(router->CurrentPageTransition()));
    EXPECT_EQ(view->ViewModel(), world->PageViewModel);
    EXPECT_EQ(world->UserCharacterController.Get(), view->UserCharacterController.Get());
    // The server's 720, 960 in world units, with y turned over.
    EXPECT_NEAR(view->UserCharacterController->transform()->position().x, 7.2f, 1e-4);
    EXPECT_NEAR(view->UserCharacterController->transform()->position().y, -9.6f, 1e-4);
    // Three users were sent; the own one is shown by the page's own character and does not count
    // among the others.
    EXPECT_EQ(view->_otherUserObjects.size(), 2u);
    for (const auto& [id, character] : view->_otherUserObjects) {
        ASSERT_TRUE(character);
        EXPECT_EQ(character->transform()->parent(), view->UserGroupTransform.Get()) << id;
    }
    std::vector<uint64_t> placed;
    engine::Transform* items = view->WorldEditorScripts->ItemRootTransform();
    // Children are read in sibling order, and those without a WorldObject are passed over, so only
    // the order of the pieces is compared.
    for (int i = 0; i < items->childCount(); ++i) {
        if (auto* object = items->GetChild(i)->gameObject()->GetComponent<WorldObject>())
            placed.push_back(object->ObjectId());
    }
    // The batch held 1003 before 1002, so this order cannot come from arrival alone.
    EXPECT_EQ(placed, (std::vector<uint64_t>{1002, 1003})) << "nearest first";
    for (auto key : {QMGameEvent::USER_POKE_MOB_BOSS_HP_UPDATE, QMGameEvent::FIREWORK_SHOWING})
        EXPECT_EQ(EventCenter::ListenerCount(key), 1u);

    // The room as drawn: each piece's ink centred over its point, a 32-pixel square standing on it, and
    // the own figure over the avatar's feet.
    engine::Camera* camera = testsupport::AddPixelCamera(scene, Width, Height);
    // Centred on the own player's x, with the lamp at 6.56 and the door at 11.36 both in view.
    camera->transform()->SetPosition({7.2f, -9.0f, -10});
    // No frame is stepped between placing the camera and drawing, so the canvases are brought up
    // to date by hand.
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(Width, Height);
    offscreen.Render(scene);
    const auto frame = offscreen.Capture();
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        engine::sdl::WritePngFile(*frame, std::string(dir) + "/world-page-room.png");
    // Averages the positions of all pixels of an ink. With none found the divisor becomes 1 and
    // the result is 0, 0, so callers have to check the count as well.
    auto centreOf = [&](engine::Color32 ink, int* count) {
        double sx = 0, sy = 0;
        *count = 0;
        for (int y = 0; y < frame->height(); ++y)
            for (int x = 0; x < frame->width(); ++x)
                if (Near(testsupport::PixelAt(*frame, x, y), ink)) {
                    sx += x;
                    sy += y;
                    ++*count;
                }
        return engine::Vector2{static_cast<float>(sx / std::max(1, *count)),
                               static_cast<float>(sy / std::max(1, *count))};
    };
    // The bottom pivot puts the picture's centre half its height above the feet: the lamp at y
    // -9.6 with height 0.32 is expected at -9.44. Asking for more than 500 pixels, about half of
    // 32 times 32, rejects a piece that is mostly covered.
    auto expectDrawnAt = [&](engine::Color32 ink, engine::Vector3 feet, float height, int least) {
        int count = 0;
        const engine::Vector2 centre = centreOf(ink, &count);
        const engine::Vector3 expected = camera->WorldToScreenPoint({feet.x, feet.y + height / 2, 0});
        EXPECT_GT(count, least);
        EXPECT_NEAR(centre.x, expected.x, 2);
        EXPECT_NEAR(centre.y, expected.y, 2);
    };
    {
        SCOPED_TRACE("lamp");
        // Its record's pixels with the sprite's offset: (6.4 + 0.16, -9.28 - 0.32).
        expectDrawnAt(LampOffInk, {6.56f, -9.6f, 0}, 0.32f, 500);
    }
    {
        SCOPED_TRACE("door");
        // The door's record at 1120, 896 with the same offset as the lamp: 11.2 + 0.16 and -8.96 -
        // 0.32.
        expectDrawnAt(DoorInk, {11.36f, -9.28f, 0}, 0.32f, 500);
    }
    {
        SCOPED_TRACE("own figure");
        int count = 0;
        // All three figures share this ink, so the x of the centre is a mix of their places and is
        // not checked. They all stand at y 960, so the height can be compared with the own feet.
        const engine::Vector2 centre = centreOf(SkinInk, &count);
        const engine::Vector3 feet = camera->WorldToScreenPoint({7.2f, -9.6f, 0});
        EXPECT_GT(count, 2 * 1500) << "the own figure and the other two";
        EXPECT_GT(centre.y, feet.y) << "standing on its feet";
    }

    // The room's state changes reach the lamp's look; one for a piece the page does not hold changes nothing.
    WorldObject* lamp = view->_worldObjects.at(1002).Get();
    ASSERT_NE(lamp, nullptr);
    auto lookOf = [&] {
        return lamp->_spriteRenderer->sprite() ? lamp->_spriteRenderer->sprite()->Name() : "";
    };
    EXPECT_EQ(lookOf(), "LampOff");
    ::Response lit;
    *lit.mutable_room_furni_state()->mutable_room_furni() = Lamp(1031);
    server.Send(lit);
    ASSERT_TRUE(StepUntil([&] { return lookOf() == "LampOn"; }));
    ::Response elsewhere = lit;
    // A copy of the lighting message for a piece number the room does not have.
    elsewhere.mutable_room_furni_state()->mutable_room_furni()->set_room_furni_id(4242);
    ::Response dark;
    *dark.mutable_room_furni_state()->mutable_room_furni() = Lamp(0);
    // The unknown piece goes first, so once the lamp is dark again that message has been dealt
    // with too, and the size check can tell whether it added anything.
    server.Send({elsewhere, dark});
    ASSERT_TRUE(StepUntil([&] { return lookOf() == "LampOff"; }));
    EXPECT_EQ(view->_worldObjects.size(), 2u);

    // Players coming again and going.
    const engine::Template others = view->OtherUserTemplate;
    server.Send(UsersAdded({{8, 400, 960}}));
    ::Response gone;
    gone.mutable_user_remove()->set_user_id(9);
    server.Send(gone);
    // The removal was sent last, so the repeated player 8 has been handled by the time 9 is gone.
    ASSERT_TRUE(StepUntil([&] { return !view->_otherUserObjects.contains(9); }));
    EXPECT_EQ(view->_otherUserObjects.size(), 1u);
    // 4.0 is the new place; the first character for this id stood at 3.0.
    EXPECT_NEAR(view->_otherUserObjects.at(8)->transform()->position().x, 4.0f, 1e-4);
    // The replaced character went back and came out again; the removed one stays back.
    EXPECT_EQ(engine::pool::IdleCount(others), 1);

    // The next room's page releases this one.
    engine::Ref<GameWorldHomePageView> first = view;
    server.Send({JoinAnswer(2)});
    // The reference reads as empty once the old view is destroyed, which a plain pointer would not
    // show. From here on `view` must not be used.
    ASSERT_TRUE(StepUntil([&] { return !first && ShownPage() && !router->IsTransiting().Value(); }));
    // The one idle character from before, plus player 8's, given back by the closing page.
    EXPECT_EQ(engine::pool::IdleCount(others), 2);
    for (auto key : {QMGameEvent::USER_POKE_MOB_BOSS_HP_UPDATE, QMGameEvent::FIREWORK_SHOWING})
        EXPECT_EQ(EventCenter::ListenerCount(key), 1u) << "only the new page listens";
    // The new room's players come out of what the last room gave back, not as new characters: rooms
    // changed again and again would otherwise pile up characters in the pool.
    GameWorldHomePageView* second = ShownPage();
    server.Send(UsersAdded({{5, 400, 960}}));
    ASSERT_TRUE(StepUntil([&] { return second->_otherUserObjects.contains(5); }));
    // Two were idle and player 5 took one. A newly made character would have left two. Both
    // template handles give the same count, so the old and new page draw from one pool.
    EXPECT_EQ(engine::pool::IdleCount(second->OtherUserTemplate), 1);
    EXPECT_EQ(engine::pool::IdleCount(others), 1);
}

}  // namespace
}  // namespace worldpagetest
