/*
 * Binds world pages to prepared world state, lets game time pass and checks which objects, pots
 * and crafting stations end up in the scene. The furniture list, home setting and init flag are
 * filled before the bind, then Run or Step moves the page's routines along and the expectations
 * read the outcome. An environment page keeps its pieces in _worldObjects under the editor's item
 * root, while a home page hands them to the TileMapController, whose recorded Calls stand in for
 * what would be drawn. Waits are pinned by checking just before and just after they should end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/ContentBundle.h"
#include "shell/ContentBundleManager.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/SpriteLoader.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tests/worldpage/WorldPageFixture.h"
#include "world/DayNightCycle.h"

namespace worldpagetest {
namespace {

using Networks::Factory::EnumHouseType;

// Adds furniture helpers to the shared page fixture. Tests with crafting templates must call
// OpenCraftingBundle before the page asks for one.
class WorldPageFurnitureTest : public WorldPageTest {
protected:
    // Bundles, loaded sprites and the component registration live outside the fixture object, so
    // they would leak into the next test of the same process. They are undone before the base
    // class takes its own state down, and also for tests that never opened a bundle.
    void TearDown() override {
        ContentBundleManager::ResetForTesting();
        SpriteLoader::ResetForTesting();
        engine::ComponentFactory::Unregister("WorldObject");
        WorldPageTest::TearDown();
    }
    // Flattens the recorded calls into strings, so that one comparison checks both content and
    // order. A call with id 5 reads "UpdateActionObjectState 5", while one with id 0 is just its
    // name, such as "Bind".
    std::vector<std::string> EditorCalls(const GameWorldHomePageView& page) const {
        std::vector<std::string> calls;
        for (const auto& call : page.TileMapController->Calls)
            calls.push_back(call.What +
                            (call.RoomFurnitureId ? " " + std::to_string(call.RoomFurnitureId) : ""));
        return calls;
    }
    // Crafting furniture templates as content carries them: an object with a world object component.
    void OpenCraftingBundle(const std::vector<std::string>& names) {
        engine::ComponentFactory::Register<WorldObject>("WorldObject");
        testsupport::BundleFolder folder(temp.Path() / "crafting");
        for (const auto& name : names)
            folder.Json(name + ".template.json",
                        {{"components", {{{"type", "WorldObject"}, {"fields", nlohmann::json::object()}}}}});
        const auto packed = folder.Pack("resources/home-actions", temp.Path() / "crafting.bundle");
        std::vector<std::uint8_t> bytes;
        // A failed ASSERT here leaves only this helper. The calling test still runs on, without a
        // bundle.
        ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
        ASSERT_TRUE(bundle) << error;
        // Entering the bundle in the manager's map by hand makes it count as loaded. The key has
        // to match the name it was packed under.
        ContentBundleManager::m_LoadedContentBundles["resources/home-actions"] = {bundle, {}};
    }
    // Gives one flag per pot object, in pot order. A null pot counts as hidden, so the comparison
    // with an expected vector stays well defined.
    std::vector<bool> PotsShown(const GameWorldHomePageView& page) const {
        std::vector<bool> shown;
        for (const auto& pot : page._potObjects) shown.push_back(pot && pot->gameObject()->activeSelf());
        return shown;
    }
    testing_support::TempFolder temp;
};

// With the own character at x 0 the distances are 300, 100, 100 and 200 for pieces 1, 2, 4 and 5,
// which gives the order 2, 4, 5, 1. Pieces 2 and 4 tie, so the sort has to be stable.
TEST_F(WorldPageFurnitureTest, AnEnvironmentIsFurnishedNearestFirstWhileBindingThenWaitsOnce) {
    world->EnvironmentFurnitureList = {
        Piece(1, {300, 0, 3}), Piece(2, {100, 0, 3}), Piece(3, {0, 0, 3}, FurnitureItemType::LAND),
        Piece(4, {-100, 0, 3}), Piece(5, {200, 0, 3}, FurnitureItemType::SEATING, FurnitureAction::State)};
    // MakePage is used instead of BindPage because the character's position must be set before
    // Bind, which already places the pieces by distance.
    auto* page = MakePage(RoomEnum::Environment, EnviromentTypeEnum::TheParking);
    own->transform()->SetPosition({0, 0, 0});
    page->Bind(viewModel);
    auto* root = page->WorldEditorScripts->ItemRootTransform();
    std::vector<uint64_t> placed;
    // Child order under the root is the order of placement, which _worldObjects cannot show.
    for (int i = 0; i < root->childCount(); ++i)
        placed.push_back(root->GetChild(i)->gameObject()->GetComponent<WorldObject>()->ObjectId());
    EXPECT_EQ(placed, (std::vector<uint64_t>{2, 4, 5, 1}))
        << "land is skipped, equal distances keep their order";
    EXPECT_EQ(page->_worldObjects.size(), 4u);
    EXPECT_EQ(ShownLayer(), "None");
    ASSERT_TRUE(header->LastJoin);
    EXPECT_EQ(header->LastJoin->RoomType, Networks::Factory::EnumRoomType::Env);
    auto* cycle = DayNightCycle::Instance();
    // Sun and Moon are set before time advances, so they are in place when the cycle's init signal
    // fires.
    cycle->Sun = scene.CreateObject("Sun");
    cycle->Moon = scene.CreateObject("Moon");
    int starts = 0;
    auto counting = cycle->ForInitIObservable().Subscribe([&](const engine::rx::Unit&) { ++starts; });
    // Nothing may fire by 0.35 s and exactly one signal must have come by 0.45 s, which brackets
    // the single wait after the first batch.
    Run(0.35f);
    EXPECT_EQ(starts, 0);
    Run(0.1f);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(page->_potObjects.empty()) << "no pots outside a greenhouse";

    // A later batch waits no more.
    page->LoadFurnitureToWorld({Piece(6, {50, 0, 3})});
    EXPECT_TRUE(page->_worldObjects.contains(6));
    // A single frame is enough for the second signal. If the later batch waited like the first,
    // the count would still be 1 here.
    Step(1);
    EXPECT_EQ(starts, 2);
}

// The page must pick its layer from the stored room setting: FOG has to give "Fog", whereas the
// parking page above, with no such setting, shows "None".
TEST_F(WorldPageFurnitureTest, AForestRoomShowsItsWeatherLayer) {
    Domain::World::JoinRoomWorld join;
    join.RoomType = Networks::Factory::EnumRoomType::Env;
    join.EnvRoomModel.emplace();
    join.EnvRoomModel->RoomKey = Networks::Factory::EnumRoomType::Env;
    world->RoomLeftRightSetting.emplace(join);
    world->RoomLeftRightSetting->ShowEnvEffect = Domain::Home::EnvEffect::FOG;
    BindPage(RoomEnum::Environment, EnviromentTypeEnum::TheForest);
    EXPECT_EQ(ShownLayer(), "Fog");
}

// Checks follow at 0.1, 0.3 and 0.5 s after the bind. With a land piece in the list both plain
// tiles are out by 0.3 s; with plain pieces alone they are still missing at 0.3 s and appear by
// 0.5 s. The land piece itself never counts as a tile.
TEST_F(WorldPageFurnitureTest, AHomeWaitsAfterLandAndBackgroundOrOnceBeforeItsFirstPlainPiece) {
    struct Case {
        std::vector<Furniture> list;
        int tilesAtPointOne, tilesAtPointThree, tilesAtPointFive;
    };
    const Case cases[] = {
        {{Piece(1, {100, 0, 3}), Piece(2, {0, 0, 3}, FurnitureItemType::LAND), Piece(3, {300, 0, 3})},
         0,
         2,
         2},
        {{Piece(1, {100, 0, 3}), Piece(3, {300, 0, 3})}, 0, 0, 2},
    };
    for (const auto& c : cases) {
        world->EnvironmentFurnitureList = c.list;
        world->IsInitEnvHome = true;
        world->HomeSettingResponse.emplace(Home(EnumHouseType::None));
        auto* page = BindPage(RoomEnum::MyHouse);
        // Counts afresh on each use, since the controller's call list keeps growing between the
        // checks.
        auto tiles = [&] {
            int n = 0;
            for (const auto& call : page->TileMapController->Calls) n += call.What == "ShowTileBase";
            return n;
        };
        Run(0.1f);
        EXPECT_EQ(tiles(), c.tilesAtPointOne);
        Run(0.2f);
        EXPECT_EQ(tiles(), c.tilesAtPointThree);
        Run(0.2f);
        EXPECT_EQ(tiles(), c.tilesAtPointFive);
        // The page is destroyed and a frame stepped so that the old one is gone before the next
        // case binds its own.
        engine::Object::Destroy(pageRoot);
        Step(1);
    }
}

// The region runs from its upper left corner p0 (0, 3.8) to its lower right corner p1 (12, -4.4).
// The first and last borders sit on the same x values, 0 and 12, so region and borders have to
// agree on the width.
TEST_F(WorldPageFurnitureTest, AHomeTakesItsSizeColourRegionAndBorderFromItsSetting) {
    world->IsInitEnvHome = true;
    world->HomeSettingResponse.emplace(Home(EnumHouseType::None));
    auto* page = BindPage(RoomEnum::MyHouse);
    const auto& regions = page->WorldEditorScripts->RegionHandler()->regionList;
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_FLOAT_EQ(regions[0].p0.x, 0);
    EXPECT_FLOAT_EQ(regions[0].p0.y, 3.8f);
    EXPECT_FLOAT_EQ(regions[0].p1.x, 12);
    EXPECT_FLOAT_EQ(regions[0].p1.y, -4.4f);
    EXPECT_FLOAT_EQ(page->TileMapController->TopLimit, 300);
    EXPECT_FLOAT_EQ(page->TileMapController->BottomLimit, -400);
    EXPECT_FLOAT_EQ(page->WorldEditorScripts->BordersTransform().back()->localPosition().x, 12);
    EXPECT_FLOAT_EQ(page->WorldEditorScripts->BordersTransform().front()->localPosition().x, 0);
    EXPECT_TRUE(page->BackgroundSpriteColor->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(page->BackgroundSpriteColor->size().x, 13);
    EXPECT_FLOAT_EQ(page->BackgroundSpriteColor->size().y, 8);
    EXPECT_FLOAT_EQ(page->BackgroundSpriteColor->color().b, 0.6f);
    ASSERT_TRUE(header->LastJoin);
    EXPECT_EQ(header->LastJoin->RoomType, Networks::Factory::EnumRoomType::Home);
    EXPECT_TRUE(header->LastJoin->IsOwn);
    // The join the header receives must be marked both as the player's own and as a home with
    // furniture, not just as a home room.
    EXPECT_TRUE(header->LastJoin->IsHomeInFurniture);
}

// The init flag stays false, so the page keeps waiting for furniture. No error may come by 44.9 s
// and exactly one by 45.3 s, so the limit lies between them and is not raised twice.
TEST_F(WorldPageFurnitureTest, AHomeWhoseFurnitureNeverComesRaisesTheConnectionError) {
    int errors = 0;
    // Other error ids add 0, so an unrelated error cannot satisfy the count.
    auto watch = EventCenter::Subscribe<int32_t>(QMGameEvent::GAME_ERROR,
                                                 [&](const int32_t& id) { errors += id == 6; });
    world->IsInitEnvHome = false;
    auto* page = BindPage(RoomEnum::MyHouse);
    Run(44.9f);
    EXPECT_EQ(errors, 0);
    Run(0.4f);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(page->TileMapController->Calls.size() == 1u) << "only bound, nothing furnished";
}

// The lamp has a State action and goes through the action object calls; the plain piece goes
// through the tile calls.
TEST_F(WorldPageFurnitureTest, UpdatesStateChangesAndRemovalsGoByPageKind) {
    auto lamp = Piece(
        5, {0, 0, 3}, FurnitureItemType::SEATING, FurnitureAction::State, "Lamp-1", 2,
        {{1, Domain::Enums::FurnitureStatesType::Light}, {2, Domain::Enums::FurnitureStatesType::Open}});
    auto plain = Piece(6, {0, 0, 3});
    world->EnvironmentFurnitureList = {lamp, plain};
    world->IsInitEnvHome = true;
    auto* home = BindPage(RoomEnum::MyHouse);
    Run(1.0f);
    // Drops the calls made while binding and furnishing, so that only the updates below are
    // compared.
    home->TileMapController->Calls.clear();
    home->UpdateFurnitureToRoom(lamp);
    home->UpdateFurnitureToRoom(plain);
    home->UpdateFurnitureStateToRoom(lamp);
    home->UpdateFurnitureStateToRoom(plain);
    home->RemoveFurnitureToRoom(lamp);
    home->RemoveFurnitureToRoom(plain);
    // Six updates give five calls, because a state change for the plain piece, which has no
    // states, is passed over.
    EXPECT_EQ(EditorCalls(*home),
              (std::vector<std::string>{"UpdateActionObjectLocationBy 5", "UpdateTileBaseBy 6",
                                        "UpdateActionObjectState 5", "RemoveActionObjectLocationBy 5",
                                        "RemoveTileBaseBy 6"}));
    engine::Object::Destroy(pageRoot);
    Step(1);

    auto* room = BindPage(RoomEnum::Environment, EnviromentTypeEnum::TheParking);
    // What each state looks like on the object is the world objects' own test; here, that an
    // environment page hands a known id's state to its object and passes over an unknown one.
    ASSERT_TRUE(room->_worldObjects[5]);
    room->UpdateFurnitureStateToRoom(Piece(77, {0, 0, 3}));
    room->UpdateFurnitureToRoom(lamp);
    room->RemoveFurnitureToRoom(lamp);
    EXPECT_TRUE(room->_worldObjects.contains(5)) << "moves and removals are the home editor's";
}

// Pots are created at once but stay UNABLE until a PLANT_POT level arrives. The number shown is
// the smallest of the level's effect and the pots sent: 6 of 16 gives six, 6 of 3 gives three.
TEST_F(WorldPageFurnitureTest, GreenhousePotsWaitForTheirLevelThenShowTheUsableOnes) {
    world->IsInitEnvHome = true;
    world->HomeSettingResponse.emplace(Home(EnumHouseType::Plants));
    world->ListPotModels.clear();
    for (int32_t i = 0; i < 16; ++i) world->ListPotModels.push_back(std::make_shared<::PotModel>(i));
    // Only a water level is given, so crafting data exists but the pot level the routine polls for
    // does not.
    world->ListCraftingDatas = {Level(::Craft::PLANT_WATER, 2)};
    auto* page = BindPage(RoomEnum::MyHouse);
    Run(1.0f);
    ASSERT_EQ(page->_potObjects.size(), 16u);
    EXPECT_EQ(page->TileMapController->itemRootTransform->childCount(), 16);
    EXPECT_FLOAT_EQ(page->_potObjects[9]->transform()->localPosition().x, 2.85f);
    Run(2.0f);
    EXPECT_EQ(world->ListPotModels[0]->PotStateEnum, ::PotStateEnum::UNABLE) << "still polling for the level";

    // The level is slipped straight into the page's list, so it is the polling routine that must
    // notice it.
    page->m_listCraftingDatas.push_back(Level(::Craft::PLANT_POT, 6));
    Run(0.1f);
    std::vector<bool> expected(16, false);
    std::fill(expected.begin(), expected.begin() + 6, true);
    EXPECT_EQ(PotsShown(*page), expected);
    // Index 5 is the last of the six usable pots, which guards the upper edge of the count.
    EXPECT_EQ(world->ListPotModels[5]->PotStateEnum, ::PotStateEnum::NONE);

    // Pot slots the server never sent count as no pot: those pots hide.
    world->ListPotModels.resize(3);
    // The level is already present, so the routine finishes its work inside StartRoutine and the
    // result can be read without stepping a frame.
    page->StartRoutine(page->RefreshPotsOnGreenHouse(false));
    const std::vector<bool> threeSent{true,  true,  true,  false, false, false, false, false,
                                      false, false, false, false, false, false, false, false};
    EXPECT_EQ(PotsShown(*page), threeSent);

    // An effect past the int range, as a hostile server may send, is every pot it sent.
    page->m_listCraftingDatas = {Level(::Craft::PLANT_POT, 1e300)};
    page->StartRoutine(page->RefreshPotsOnGreenHouse(false));
    EXPECT_EQ(PotsShown(*page), threeSent);
}

// The tutorial is looked at twice: when a pot update starts, and again once the level it waits for
// has arrived.
TEST_F(WorldPageFurnitureTest, PotsDuringATutorial) {
    world->IsInitEnvHome = true;
    world->HomeSettingResponse.emplace(Home(EnumHouseType::Plants));
    world->ListPotModels.assign(16, nullptr);
    auto* page = BindPage(RoomEnum::MyHouse);
    Run(1.0f);
    ASSERT_EQ(page->_potObjects.size(), 16u);
    // A pot update that starts during a tutorial does nothing.
    InTutorial(false, false, 5);
    // Emptying the list makes a skipped update visible, because one that ran would fill it with 16
    // pots again.
    page->_potObjects.clear();
    page->StartRoutine(page->UpdatePotObjects(true));
    EXPECT_TRUE(page->_potObjects.empty());
    // One already waiting for its level hides every pot but pot 0 up to step 103.
    header->SetCurrentTutorialLog(true, true, true);
    page->StartRoutine(page->UpdatePotObjects(true));
    ASSERT_EQ(page->_potObjects.size(), 16u);
    // The tutorial begins only after the update has passed its first check and is waiting. An
    // effect of 16 covers every pot, so only the tutorial can hide pots 1 to 15.
    InTutorial(false, false, 103);
    page->m_listCraftingDatas = {Level(::Craft::PLANT_POT, 16)};
    Run(0.1f);
    std::vector<bool> expected(16, false);
    expected[0] = true;
    EXPECT_EQ(PotsShown(*page), expected);
}

// The bundle holds the mapped template and a pot level is sent, so the house type is the one thing
// left to keep pots and stations away.
TEST_F(WorldPageFurnitureTest, AHomeThatIsNoGreenhouseGetsNoPotsFromPlantLevels) {
    OpenCraftingBundle({"Default"});
    world->IsInitEnvHome = true;
    world->HomeSettingResponse.emplace(Home(EnumHouseType::Fish));
    auto* page = MakePage(RoomEnum::MyHouse);
    page->GreenHouseCraftTemplates = {{::Craft::PLANT_WATER, false, {1, 0, 0}, "Default"}};
    page->Bind(viewModel);
    Run(0.6f);
    page->UpdateCraftingFurnitureOnRoom({Level(::Craft::PLANT_POT, 6)});
    Run(1.0f);
    EXPECT_TRUE(page->_potObjects.empty());
    EXPECT_TRUE(page->_listCraftingObject.empty());
    EXPECT_EQ(page->TileMapController->itemRootTransform->childCount(), 0);
}

// Each mapping row gives the craft, whether the station is static, its position and its default
// template. Of the four rows, rare, water and dead produce objects, but only water and dead enter
// _listCraftingObject, in mapping order.
TEST_F(WorldPageFurnitureTest, CraftingFurnitureIsMadeFromTheMappingAndRefreshedInPlace) {
    OpenCraftingBundle({"Default", "Water2", "Pest1", "Rack"});
    world->IsInitEnvHome = true;
    world->HomeSettingResponse.emplace(Home(EnumHouseType::Plants));
    world->ListPotModels.assign(16, nullptr);
    auto* page = MakePage(RoomEnum::MyHouse);
    // The mapping must be in place before Bind.
    page->GreenHouseCraftTemplates = {{::Craft::PLANT_RARE, true, {0.5f, 0, 0}, "Rack"},
                                      {::Craft::PLANT_WATER, false, {1, 0, 0}, "Default"},
                                      {::Craft::PLANT_PEST, false, {2, 0, 0}, "Missing"},
                                      {::Craft::PLANT_DEAD, false, {3, 0, 0}, "Default"}};
    page->Bind(viewModel);
    Run(0.6f);
    auto pot = Level(::Craft::PLANT_POT, 4);
    auto water = Level(::Craft::PLANT_WATER, 1, "Water2", 2);
    auto rare = Level(::Craft::PLANT_RARE, 1, "Water2");
    page->UpdateCraftingFurnitureOnRoom({pot, water, rare});
    // The static rack keeps its default; the missing pest template is skipped; dead has no level.
    ASSERT_EQ(page->_listCraftingObject.size(), 2u);
    // Compares pointers, so the station must hold the very level object that was passed in.
    EXPECT_EQ(page->_listCraftingObject[0]->CraftingLevelData, water);
    EXPECT_FLOAT_EQ(page->_listCraftingObject[0]->transform()->localPosition().x, 1);
    EXPECT_EQ(page->_listCraftingObject[1]->CraftingLevelData, nullptr);
    EXPECT_EQ(page->TileMapController->itemRootTransform->childCount(), 16 + 3)
        << "the pots and three stations";

    // A second answer refreshes in place; a level whose template is missing leaves an empty slot that the
    // next refresh drops instead of using a destroyed object.
    engine::Ref<WorldObject> oldWater = page->_listCraftingObject[0];
    auto water3 = Level(::Craft::PLANT_WATER, 1, "Water2", 3);
    auto deadMissing = Level(::Craft::PLANT_DEAD, 1, "Gone", 1);
    page->UpdateCraftingFurnitureOnRoom({pot, water3, deadMissing});
    Step(1);
    ASSERT_EQ(page->_listCraftingObject.size(), 2u);
    EXPECT_FALSE(oldWater);
    EXPECT_EQ(page->_listCraftingObject[0]->CraftingLevelData, water3);
    EXPECT_FLOAT_EQ(page->_listCraftingObject[0]->transform()->localPosition().x, 1);
    // The slot stays in the list as null, so the size is still 2 although dead has no object.
    EXPECT_FALSE(page->_listCraftingObject[1]);
    page->UpdateCraftingFurnitureOnRoom({pot, Level(::Craft::PLANT_WATER, 1, "Water2", 4)});
    Step(1);
    ASSERT_EQ(page->_listCraftingObject.size(), 1u);
    EXPECT_EQ(page->_listCraftingObject[0]->CraftingLevelData->CraftingFurnitureCurrentLevel, 4);
}

// The page must not place a piece whose template arrives after its routines were stopped.
TEST_F(WorldPageFurnitureTest, AJoinElsewhereWhileAHomePieceLoadsDropsItsTemplate) {
    // The piece's template comes a frame after it is asked for, by then the page was stopped.
    FurnitureActionLoader::Instance().ResetForTesting();
    OpenCraftingBundle({"Lantern-9"});
    world->IsInitEnvHome = true;
    world->EnvironmentFurnitureList = {
        Piece(5, {0, 0, 3}, FurnitureItemType::SEATING, FurnitureAction::State, "Lantern-9")};
    auto* page = BindPage(RoomEnum::MyHouse);
    auto asked = [&] {
        for (const auto& call : page->TileMapController->Calls)
            if (call.What == "ShowActionObjects") return true;
        return false;
    };
    // Steps frame by frame to stop right after the request, while the template is still on its
    // way. The limit of 40 keeps a missing request from looping forever.
    for (int frame = 0; frame < 40 && !asked(); ++frame) Step(1);
    ASSERT_TRUE(asked());
    auto* items = page->TileMapController->itemRootTransform.Get();
    ASSERT_EQ(items->childCount(), 0) << "still loading";
    // What a join elsewhere does to the current page (GameController::ResetViewWhenJoinRoom).
    page->StopAllRoutines();
    // Half a second leaves the late template ample time to arrive, so an empty root means it was
    // dropped.
    Run(0.5f);
    EXPECT_EQ(items->childCount(), 0) << "nothing is placed for a page that was left";
    FurnitureActionLoader::Instance().ResetForTesting();
}

// Showing the interface must activate its object and hiding must deactivate it again. The flag
// picks the call: true records "ShowFishEditMode", false "ShowEditUi".
TEST_F(WorldPageFurnitureTest, TheEditInterfaceNeedsItsObject) {
    world->IsInitEnvHome = true;
    auto* page = BindPage(RoomEnum::MyHouse);
    page->HomeUiObject->SetActive(false);
    page->ShowEditUI(true);
    EXPECT_TRUE(page->HomeUiObject->activeSelf());
    page->HideEditUI();
    EXPECT_FALSE(page->HomeUiObject->activeSelf());
    page->ShowEditUI(false);
    EXPECT_EQ(EditorCalls(*page),
              (std::vector<std::string>{"Bind", "ShowFishEditMode", "HideEditUi", "ShowEditUi"}));
}

}  // namespace
}  // namespace worldpagetest
