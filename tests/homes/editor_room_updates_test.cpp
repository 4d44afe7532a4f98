// The server's room updates in a home: moves and removals of tiles and action objects, state changes and
// fireworks, which loading levels they end, and what they leave of a lifted item.

#include "engine/graphics/SpriteRenderer.h"
#include "net/QMGameEvent.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/homes/HomeEditorFixture.h"
#include "world/WorldObject.h"
#include "world/effects/FishBehaviour.h"

namespace hometest {
namespace {

class RoomUpdatesTest : public HomeEditorTest {
protected:
    int Levels() const { return LoadingShortTransition::Current()->LoadingCount(); }
    // An action object as the loader would have made it, recorded with its dictionary entry.
    engine::GameObject* ActionObject(const Furniture& record, bool fish) {
        auto* object = scene.CreateObject("Object" + std::to_string(record->RoomFurnitureId()),
                                          editor->itemRootTransform.Get());
        if (fish)
            object->AddComponent<FishBehaviour>();
        else
            object->AddComponent<WorldObject>();
        editor->actionFurnitureObject[record->RoomFurnitureId()] = object;
        const auto item = TilemapController::TileFromRecord(record);
        editor->tileDatases[static_cast<size_t>(record->TileLayer())].emplace(
            TilemapController::ServerToAnchor(record->FurniturePosition, item->Height()), item);
        return object;
    }
};

TEST_F(RoomUpdatesTest, MovedTilesLeaveTheirOldCellAndTakeTheMapOfTheirNewRecord) {
    const KindSpec wall{.id = 1, .layer = 2, .type = FurnitureItemType::WALL};
    const KindSpec sofa{.id = 2};
    const Cell from{0, 0, 0};
    const Cell to{6, 2, 0};
    // A wall: cleared on its normal map only, drawn at the new cell.
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(10, wall, from, 2));
    editor->UpdateTileBaseBy(Placed(10, wall, to, 2));
    EXPECT_FALSE(Normal(0).HasTile(from));
    EXPECT_TRUE(Normal(0).HasTile(to));
    EXPECT_EQ(editor->tileDatases[0].count(from), 0u);
    EXPECT_EQ(editor->tileDatases[0].count(to), 1u);
    // Furniture moved up onto other furniture and in front of the characters: front map of layer 5, and
    // no copy left in layer 4.
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(11, sofa, {20, 0, 0}, 4));
    editor->UpdateTileBaseBy(Placed(11, sofa, {26, 2, 0}, 5, true));
    EXPECT_FALSE(Normal(2).HasTile({20, 0, 0}));
    EXPECT_TRUE(Front(1).HasTile({26, 2, 0}));
    EXPECT_EQ(DictionaryOf(11), 3);
    EXPECT_FALSE(editor->currentTileBase.Value());
    EXPECT_EQ(editor->currentVectorForDrag, TilemapController::NONE_CELL);
}

TEST_F(RoomUpdatesTest, OnlyThisClientsRemovalsEndALoadingLevel) {
    const KindSpec sofa{.id = 2};
    const KindSpec background{.id = 3, .layer = 1, .type = FurnitureItemType::BACKGROUND};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(20, sofa, {0, 0, 0}, 4));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(21, sofa, {10, 0, 0}, 4));
    LoadingShortTransition::StartLoading(true);  // another flow's level, such as a pending join's
    const int before = Levels();
    // Another player's removals and a background's end nothing here.
    editor->RemoveTileBaseBy(Placed(21, sofa, {10, 0, 0}, 4));
    editor->RemoveTileBaseBy(Placed(22, background, {0, 0, 0}, 1));
    editor->UpdateTileBaseBy(Placed(20, sofa, {0, 4, 0}, 4));
    EXPECT_EQ(Levels(), before);
    EXPECT_FALSE(Normal(2).HasTile({10, 0, 0}));
    // The own removal ends the level its Remove opened.
    editor->SelectByTap({0, 4, 0});
    Run(0.3f);
    editor->ClickRemoveButton();
    EXPECT_EQ(Levels(), before + 1);
    editor->RemoveTileBaseBy(Placed(20, sofa, {0, 4, 0}, 4));
    EXPECT_EQ(Levels(), before);
    EXPECT_FALSE(editor->isSelectTile);
    EXPECT_FALSE(editor->updateTileBaseDataKeep);
}

TEST_F(RoomUpdatesTest, ActionObjectsFollowMovesAndRemovalsAndAnotherRemovalLeavesTheLiftedOne) {
    const KindSpec door{.id = 4, .action = FurnitureAction::State};
    const KindSpec carp{.id = 5, .fish = true};
    auto doorRecord = Placed(30, door, {0, 0, 0}, 4);
    auto* doorObject = ActionObject(doorRecord, false);
    auto fishRecord = Placed(31, carp, {10, 0, 0}, 6);
    const engine::Ref<engine::GameObject> fishObject(ActionObject(fishRecord, true));
    auto otherRecord = Placed(32, door, {20, 0, 0}, 4);
    const engine::Ref<engine::GameObject> otherObject(ActionObject(otherRecord, false));

    // Lift the door, then another door goes: the lifted one stays.
    editor->SelectByTap({0, 0, 0});
    EXPECT_FALSE(doorObject->activeSelf()) << "hidden while lifted";
    editor->RemoveActionObjectLocationBy(otherRecord);
    Step(1);
    EXPECT_FALSE(otherObject);
    EXPECT_EQ(editor->actionFurnitureObject.count(32), 0u);
    EXPECT_TRUE(editor->updateActionObject);
    EXPECT_TRUE(editor->isSelectTile);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(doorObject));

    // The door moves: it is shown again at its new cell and the selection ends.
    editor->UpdateActionObjectLocationBy(Placed(30, door, {4, 4, 0}, 4));
    EXPECT_TRUE(doorObject->activeSelf());
    EXPECT_EQ(editor->tileDatases[2].count(Cell{4, 4, 0}), 1u);
    EXPECT_FALSE(editor->isSelectTile);
    EXPECT_FALSE(editor->updateActionObject);

    // A fish goes: its object is destroyed and the world page is not asked.
    editor->RemoveActionObjectLocationBy(fishRecord);
    Step(1);
    EXPECT_FALSE(fishObject);
    EXPECT_EQ(DictionaryOf(31), -1);
    EXPECT_EQ(editor->GetTotalFishActionObject(), 0);
}

TEST_F(RoomUpdatesTest, AFiredFireworkFreesItsCell) {
    const KindSpec rocket{.id = 6, .action = FurnitureAction::Firework};
    auto record = Placed(40, rocket, {0, 0, 0}, 4);
    ActionObject(record, false);
    const Tile sofa = BagEntry(1, {.id = 7});
    EXPECT_TRUE(editor->IsOverlay(sofa, {0, 0, 0}).first);
    editor->ShowFireworkForFurniture(40);
    editor->RemoveActionObjectLocationBy(record);  // as the world page does after it
    EXPECT_FALSE(editor->IsOverlay(sofa, {0, 0, 0}).first);
    EXPECT_EQ(editor->actionFurnitureObject.count(40), 0u);
}

TEST_F(RoomUpdatesTest, ClearingTheHomeEmptiesTheMapsAndRedrawsWhatRemains) {
    const KindSpec sofa{.id = 2};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(50, sofa, {0, 0, 0}, 4));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(51, sofa, {4, 0, 0}, 4));
    EventCenter::Broadcast(QMGameEvent::GAME_EDIT_HOME_CLEAR_HOME_RESULT,
                           std::vector<Furniture>{Placed(52, sofa, {8, 0, 0}, 4)});
    Step(2);
    EXPECT_FALSE(Normal(2).HasTile({0, 0, 0}));
    EXPECT_FALSE(Normal(2).HasTile({4, 0, 0}));
    EXPECT_TRUE(Normal(2).HasTile({8, 0, 0}));
    EXPECT_EQ(DictionaryOf(50), -1);
    EXPECT_EQ(DictionaryOf(52), 2);
}

}  // namespace
}  // namespace hometest
