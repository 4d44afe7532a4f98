// The editor's model: coordinates, the layer table, limits and zoom, the tap sectors, the overlap rule and
// the item under a finger, and taps against pans through the real pointer input.

#include <cmath>

#include "foundation/StoredSettings.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tests/homes/HomeEditorFixture.h"
#include "world/effects/FishBehaviour.h"

namespace hometest {
namespace {

TEST(HomeEditorCoordinates, ServerPositionsCellsAndSpawnPointsConvertBothWays) {
    // Server (x, y) y-down; the record holds (x, -y).
    struct Case {
        engine::Vector3Int record;
        int32_t height;
        Cell anchor;
    };
    // Four server units make one cell, and the height is subtracted because the record holds the
    // top edge while the anchor is the bottom one. Third case: 20 / 4 = 5 and -24 / 4 = -6, minus
    // 4 gives -10.
    const Case cases[] = {
        {{10, -6, 4}, 2, {2, -3, 0}},  // -6 / 4 truncates to -1, minus 2
        {{-3, 0, 4}, 1, {0, -1, 0}},   // x 0, not -1
        {{20, -24, 4}, 4, {5, -10, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(TilemapController::ServerToAnchor(c.record, c.height), c.anchor);
    // The way back adds the height and flips the sign: (-10 + 4) * 4 = -24 becomes 24. The result
    // is y-down, unlike the record that ServerToAnchor takes.
    EXPECT_EQ(TilemapController::AnchorToServer({5, -10, 0}, 4), (engine::Vector3Int{20, 24, 0}));
    // Spawn points have no height to account for, only a flipped y: 102 / 4 = 25 and 37 / 4 = 9.
    // The remainders 2 and 1 are lost, so the round trip lands on (100, -36), the cell's own
    // corner.
    const Cell spawn = TilemapController::SpawnToCell({102, -37});
    EXPECT_EQ(spawn, (Cell{25, 9, 0}));
    EXPECT_EQ(TilemapController::CellToSpawn(spawn), (engine::Vector2Int{100, -36}));
    // A cell is 0.04 world units wide and high, and an offset keeps its sign: 3 gives 0.12, -2
    // gives -0.08.
    const auto offset = TilemapController::CellOffsetToWorld(3, -2);
    EXPECT_FLOAT_EQ(offset.x, 0.12f);
    EXPECT_FLOAT_EQ(offset.y, -0.08f);
}

// Two inputs decide the outcome. The kind gives the item's layer and layer index, while the
// record's own z picks the dictionary, z - 2 for layers 2 to 6. So a sofa stacked at z 5 keeps
// layer index 4 yet lands in dictionary 3. The front flag matters on layers 4 and 5, which have
// front maps 0 and 1.
TEST_F(HomeEditorTest, EachRecordLandsInTheDictionaryAndMapOfItsLayer) {
    struct Case {
        const char* what;
        KindSpec kind;
        int32_t z;
        bool front;
        Domain::Environment::FurnitureLayer layer;
        int32_t layerIndex;
        int dictionary;  // -1: not recorded
        int normal;      // -1: on no normal map
        int front_;      // -1: on no front map
    };
    using L = Domain::Environment::FurnitureLayer;
    const Case cases[] = {
        {"wall", {.id = 1, .layer = 2, .type = FurnitureItemType::WALL}, 2, false, L::Wall, 2, 0, 0, -1},
        {"block", {.id = 2, .layer = 2, .type = FurnitureItemType::BRICK}, 2, false, L::Block, 2, 0, 0, -1},
        {"decoration",
         {.id = 3, .layer = 3, .type = FurnitureItemType::POSTER},
         3,
         false,
         L::Decor,
         3,
         1,
         1,
         -1},
        {"furniture behind", {.id = 4}, 4, false, L::Furniture, 4, 2, 2, -1},
        {"furniture in front", {.id = 5}, 4, true, L::Furniture, 4, 2, -1, 0},
        {"stacked in front", {.id = 6}, 5, true, L::Furniture, 4, 3, -1, 1},
        {"front on layer 2 draws behind",
         {.id = 7, .layer = 2, .type = FurnitureItemType::WALL},
         2,
         true,
         L::Wall,
         2,
         0,
         0,
         -1},
        {"layer 1",
         {.id = 8, .layer = 1, .type = FurnitureItemType::ROOF},
         1,
         false,
         L::Background,
         1,
         -1,
         -1,
         -1},
        {"land",
         {.id = 9, .layer = 4, .type = FurnitureItemType::LAND},
         4,
         false,
         L::Furniture,
         4,
         -1,
         -1,
         -1},
        {"plain record on layer 6", {.id = 10, .layer = 6}, 6, false, L::Background, 1, 4, -1, -1},
    };
    // All cases share one editor and nothing is cleared between them. Each gets a cell ten further
    // along, so a tile found there belongs to that case alone.
    int32_t x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Cell at{x, 0, 0};
        x += 10;
        auto record = Placed(c.kind.id, c.kind, at, c.z, c.front);
        const auto item = TilemapController::TileFromRecord(record);
        EXPECT_EQ(item->FurnitureLayer(), c.layer);
        EXPECT_EQ(item->LayerIndex(), c.layerIndex);
        editor->ShowTileBaseWithEnvironmentFurniture(record);
        EXPECT_EQ(DictionaryOf(c.kind.id), c.dictionary);
        // Every map is checked, not just the expected one, so a tile drawn twice fails as well.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Normal(i).HasTile(at), i == c.normal) << "normal map " << i;
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Front(i).HasTile(at), i == c.front_) << "front map " << i;
    }
}

TEST_F(HomeEditorTest, LimitsFollowTheHomeAndTheSliderOpensAtThePlayCamerasZoom) {
    EXPECT_FLOAT_EQ(editor->HOME_EDIT_LIMIT_TOP, 440);
    EXPECT_FLOAT_EQ(editor->HOME_EDIT_LIMIT_BOTTOM, -240);
    // max_y -600 and min_y 200 arrive as -max_y / 100 and -min_y / 100.
    editor->UpdateBottomTopLimit(6, -2);
    // The limits are kept at a hundred times the values passed in: 6 becomes 600 and -2 becomes
    // -200.
    EXPECT_FLOAT_EQ(editor->HOME_EDIT_LIMIT_TOP, 600);
    EXPECT_FLOAT_EQ(editor->HOME_EDIT_LIMIT_BOTTOM, -200);

    auto* play = scene.CreateObject("PlayCamera")->AddComponent<engine::Camera>();
    play->orthographicSize = 3.3f;
    world->CameraForPlayMode = play;
    auto* slider = scene.CreateObject("Zoom")->AddComponent<engine::ui::Slider>();
    slider->SetRange(0.5f, 3);
    // The slider starts away from the expected 1.5, so the check below can pass only if opening
    // the edit mode moves it.
    slider->SetValue(1);
    editor->zoomSlider = slider;
    editor->Bind(nullptr);
    editor->ShowEditUi();
    EXPECT_FLOAT_EQ(slider->value(), 1.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.3f);
    // Zooming in lowers the slider by 0.05, as a smaller orthographic size shows less of the home.
    // Zooming out from the maximum of 3 stays there.
    editor->ZoomIn();
    EXPECT_FLOAT_EQ(slider->value(), 1.45f);
    slider->SetValue(3);
    editor->ZoomOut();
    EXPECT_FLOAT_EQ(slider->value(), 3) << "not above the maximum";
}

TEST_F(HomeEditorTest, ATapNudgesByItsScreenSector) {
    struct Case {
        double x, y;
        engine::Vector2Int step;
    };
    // Points are fractions of the screen with y up. The point (0.5, 0.65) gives no step. Seen from
    // there, (0.9, 0.3) lies 0.4 right and 0.35 down, a slope of -0.875; that is steeper than the
    // line's -0.64, so it counts as down and not right.
    const Case cases[] = {
        {0.51, 0.9, {0, 1}}, {0.9, 0.65, {1, 0}}, {0.9, 0.3, {0, -1}},  {0.1, 0.65, {-1, 0}},
        {0.5, 0.9, {0, 1}},  {0.5, 0.1, {0, -1}}, {0.5, 0.65f, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor->ReturnViewPointByClick({static_cast<float>(c.x), static_cast<float>(c.y)}), c.step)
            << c.x << ", " << c.y;
    }
    EXPECT_NEAR(TilemapController::LineSegment(editor->lineOrigin).ReadGradient(), -0.64, 1e-6);
}

TEST_F(HomeEditorTest, OverlapIsStrictAndFurnitureMayStackOnceOnLayerFive) {
    const KindSpec sofa{.id = 1};
    const KindSpec poster{.id = 2, .layer = 3, .type = FurnitureItemType::POSTER};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(100, sofa, {0, 0, 0}, 4));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(101, poster, {20, 0, 0}, 3));
    struct Case {
        const char* what;
        KindSpec kind;
        Cell at;
        bool hit, above;
    };
    // The pair reads: something on the item's own layer is hit, and layer 5 above it is taken too.
    // A sofa covers 2 by 2 cells, so one at x 2 only shares an edge with the one at 0. A poster is
    // compared with layer 3 and ignores the sofa.
    const Case cases[] = {
        {"touching", sofa, {2, 0, 0}, false, false},
        {"overlapping layer 4, layer 5 free", sofa, {1, 1, 0}, true, false},
        {"decoration over furniture", poster, {0, 0, 0}, false, false},
        {"decoration over decoration", poster, {21, 1, 0}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor->IsOverlay(BagEntry(9, c.kind), c.at), std::make_pair(c.hit, c.above)) << c.what;
    }
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(102, sofa, {0, 0, 0}, 5));
    EXPECT_EQ(editor->IsOverlay(BagEntry(9, sofa), {1, 1, 0}), std::make_pair(true, true)) << "layer 5 taken";
    // Each rectangle is given by its top left and bottom right corners. The first two share the
    // square from 1 to 2 on both axes; the second two share only the line x = 2, which is no
    // overlap.
    EXPECT_TRUE(TilemapController::CheckOverlap({0, 2, 0}, {2, 0, 0}, {1, 3, 0}, {3, 1, 0}));
    EXPECT_FALSE(TilemapController::CheckOverlap({0, 2, 0}, {2, 0, 0}, {2, 2, 0}, {4, 0, 0}));

    // The tint and the Place button follow the rule.
    auto* place = scene.CreateObject("Place")->AddComponent<engine::ui::Button>();
    editor->placeButton = place;
    editor->currentTileBase.SetValue(BagEntry(9, sofa));
    editor->currentVectorForDrag = {1, 1, 0};
    // A move by zero leaves the item in place but still runs the check. At (1, 1) both layer 4 and
    // layer 5 are taken, so there is no room left to stack. Five cells to the right, at (6, 1), it
    // is clear of everything.
    editor->MoveObjectWithArrow(0, 0);
    EXPECT_FALSE(place->interactable());
    EXPECT_EQ(editor->tileMapLevelDrag->color(), (engine::Color{1, 0, 0, 0.5f}));
    editor->MoveObjectWithArrow(5, 0);
    EXPECT_TRUE(place->interactable());
    EXPECT_EQ(editor->tileMapLevelDrag->color(), (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(editor->tileMapLevelDrag->HasTile({6, 1, 0}));
}

TEST_F(HomeEditorTest, TheHomesLimitsHoldEdgeToEdge) {
    struct Case {
        KindSpec kind;
        Cell at;
        bool valid;
    };
    const KindSpec wide{.w = 10, .h = 1};
    const KindSpec tall{.w = 1, .h = 5};
    // An item may end exactly on a limit. Across, 1,600 pixels are 400 cells, so a width of 10
    // fits at 390 and not at 391. Upwards, 440 / 4 = 110, so a height of 5 fits at 105. Downwards,
    // -240 / 4 = -60 is the lowest anchor.
    const Case cases[] = {
        {wide, {390, 0, 0}, true},  {wide, {391, 0, 0}, false}, {wide, {-1, 0, 0}, false},
        {tall, {0, 105, 0}, true},  {tall, {0, 106, 0}, false}, {tall, {0, -60, 0}, true},
        {tall, {0, -61, 0}, false},
    };
    // Without settings the bound is 1,600 pixels; a home of MaxXSize 16 gives the same.
    for (bool withSettings : {false, true}) {
        if (withSettings)
            world->HomeSettingResponse.emplace(1, "Home", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 10,
                                               16.0f, 3.0f, -4.0f, 5.0f, nullptr, false, engine::Vector2Int{},
                                               engine::Color{}, false, false,
                                               Networks::Factory::EnumHouseType::None);
        for (const auto& c : cases)
            EXPECT_EQ(editor->LimitsHold(*BagEntry(1, c.kind), c.at), c.valid) << c.at.x << ", " << c.at.y;
    }
    world->HomeSettingResponse.reset();
}

TEST_F(HomeEditorTest, TheTopLayerIsFoundFirstAndFishOnlyInFishMode) {
    const KindSpec sofa{.id = 1};
    const KindSpec wall{.id = 2, .w = 4, .h = 4, .layer = 2, .type = FurnitureItemType::WALL};
    const KindSpec carp{.id = 3, .fish = true};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(10, wall, {0, 0, 0}, 2));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(11, sofa, {1, 1, 0}, 4));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(12, sofa, {1, 1, 0}, 5));
    // The carp goes straight into the fifth dictionary, keyed by its anchor cell, without being
    // shown on a map.
    editor->tileDatases[4].emplace(Cell{2, 2, 0},
                                   TilemapController::TileFromRecord(Placed(13, carp, {2, 2, 0}, 6)));
    auto found = editor->ReturnTileBaseDataByPosition({2, 2, 0});
    ASSERT_TRUE(found.Item);
    EXPECT_EQ(found.Item->RoomFurnitureId(), 12u);
    // Index 3 is the dictionary of layer 5, so the stacked sofa wins over the sofa and the wall
    // under it. The carp has a higher index still, but is passed over outside fish mode. At (0, 3)
    // only the 4 by 4 wall reaches.
    EXPECT_EQ(found.Index, 3);
    EXPECT_EQ(editor->ReturnTileBaseDataByPosition({0, 3, 0}).Item->RoomFurnitureId(), 10u);
    EXPECT_EQ(editor->ReturnTileBaseDataByPosition({9, 9, 0}).Index, -1);
    editor->isPlaceFishMode = true;
    EXPECT_EQ(editor->ReturnTileBaseDataByPosition({2, 2, 0}).Item->RoomFurnitureId(), 13u);
    // The wall covers this cell, yet fish mode looks past everything that is not a fish.
    EXPECT_FALSE(editor->ReturnTileBaseDataByPosition({0, 0, 0}).Item);
}

TEST_F(HomeEditorTest, ATapLiftsTheItemWhileAPanOrAFixedItemSelectsNothing) {
    const KindSpec sofa{.id = 1};
    const KindSpec fixed{.id = 2, .system = true};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(20, sofa, {5, 5, 0}, 4));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(21, fixed, {-5, -5, 0}, 4));
    world->ShowBagAndEditUI(false);
    // Moves the left limit out so that the camera has room to travel during the pan.
    editor->cameraLimitLeft = -10;
    engine::ui::ScriptedInput input;

    // Press, pan and release on the same spot: the camera moved, so no tap.
    input.Press(ScreenOf({5, 5, 0}));
    Step(1);
    input.MoveTo(ScreenOf({15, 5, 0}));
    Step(1);
    input.MoveTo(ScreenOf({5, 5, 0}));
    Step(1);
    input.ReleaseAt(ScreenOf({5, 5, 0}));
    Step(1);
    EXPECT_FALSE(editor->currentTileBase.Value());
    EXPECT_EQ(DictionaryOf(20), 2);

    // A still tap on the item lifts it off its map and its dictionary, then centres on it.
    editor->editCameraObjectForMoving->transform()->SetPosition({0, 0, 0});
    Step(1);
    input.Press(ScreenOf({5, 5, 0}));
    Step(1);
    input.ReleaseAt(ScreenOf({5, 5, 0}));
    Step(1);
    ASSERT_TRUE(editor->currentTileBase.Value());
    EXPECT_EQ(editor->currentTileBase.Value()->RoomFurnitureId(), 20u);
    EXPECT_TRUE(editor->isSelectTile);
    EXPECT_EQ(DictionaryOf(20), -1);
    EXPECT_FALSE(Normal(2).HasTile({5, 5, 0}));
    // Centring on the item takes a moment, so the drag map is checked only after 0.3 s.
    Run(0.3f);
    EXPECT_TRUE(editor->tileMapLevelDrag->HasTile(editor->currentVectorForDrag)) << "drawn on the drag map";

    // Drop puts it back; a fixed item gives the toast and no selection.
    editor->Drop();
    EXPECT_EQ(DictionaryOf(20), 2);
    EXPECT_TRUE(Normal(2).HasTile({5, 5, 0}));
    // Cell (-4, -4) is the far corner of the 2 by 2 item anchored at (-5, -5), so any covered cell
    // counts as a hit, not just the anchor. The item must stay in its dictionary after the
    // refusal.
    editor->SelectByTap({-4, -4, 0});
    EXPECT_FALSE(editor->currentTileBase.Value());
    EXPECT_TRUE(LoadingToastTransition::Instance()->IsShowing());
    EXPECT_EQ(DictionaryOf(21), 2);
}

TEST_F(HomeEditorTest, ASwimmingFishIsNotLiftedByATap) {
    const KindSpec carp{.id = 3, .fish = true};
    auto record = Placed(30, carp, {2, 2, 0}, 6);
    auto* fishObject = scene.CreateObject("Fish", editor->itemRootTransform.Get());
    // The behaviour's type is what holds the fish back. The lookup itself would find it: the
    // record is in the fish dictionary and fish mode is on, the same setup that finds the carp in
    // the layer test.
    fishObject->AddComponent<FishBehaviour>()->_fishType = FISH_TYPE::MOVING_AROUND;
    editor->actionFurnitureObject[30] = fishObject;
    editor->tileDatases[4].emplace(Cell{2, 2, 0}, TilemapController::TileFromRecord(record));
    editor->isPlaceFishMode = true;
    editor->SelectByTap({2, 2, 0});
    EXPECT_FALSE(editor->currentTileBase.Value());
    EXPECT_FALSE(editor->isSelectTile);
    // A refused tap must leave no half-made selection: no current item, no layer index, and the
    // fish's object still visible.
    EXPECT_EQ(editor->updateTileBaseLayerIndex, -1);
    EXPECT_TRUE(fishObject->activeSelf());
}

TEST_F(HomeEditorTest, TheForegroundHintShowsOncePerSettingsFile) {
    auto* hint = scene.CreateObject("Hint");
    auto* toggle = scene.CreateObject("Foreground")->AddComponent<engine::ui::Toggle>();
    editor->foregroundHint = hint;
    editor->foregroundToggle = toggle;
    const KindSpec sofa{.id = 1};
    editor->currentTileBase.SetValue(BagEntry(1, sofa));
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(Utilities::StoredSettings::ShowedForeground.Get(), 1);
    editor->currentTileBase.SetValue(nullptr);
    // The same settings file, opened again, remembers it.
    engine::SettingsStore::CloseDefault();
    engine::SettingsStore::OpenDefault(folder.Path());
    editor->currentTileBase.SetValue(BagEntry(2, sofa));
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(toggle->gameObject()->activeSelf());
    // The hint is spent by now, but the toggle still follows each selection: shown for the sofa,
    // hidden for a wall.
    editor->currentTileBase.SetValue(BagEntry(3, {.id = 3, .layer = 2, .type = FurnitureItemType::WALL}));
    EXPECT_FALSE(toggle->gameObject()->activeSelf()) << "only furniture offers the foreground";
}

}  // namespace
}  // namespace hometest
