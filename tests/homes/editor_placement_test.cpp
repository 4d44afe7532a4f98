// Place and Remove against the scripted game server on loopback: the requests field by field, the answers
// (raised as the dispatcher raises them) echoing the request id, the optimistic tiles and the auto-tile runs.

#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/homes/HomeEditorFixture.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/effects/FishBehaviour.h"

namespace hometest {
namespace {

using Domain::Home::HomeEquipResponse;
using Domain::Home::HomeMoveResponse;
using Domain::Home::HomeUnEquipResponse;
using E = QMGameEvent;

// Runs the editor's place and remove flows over a loopback connection. A test drives the editor,
// reads the resulting request with Sent, then raises the answer through EventCenter with that
// request's uuid. The server object is there to receive requests; answers bypass the socket and
// are handled within the Broadcast call.
class PlacementTest : public HomeEditorTest {
protected:
    void SetUp() override {
        HomeEditorTest::SetUp();
        socket = scene.FindObjectOfType<SocketConnect>();  // the shell scene's connection
        ASSERT_TRUE(socket);
        // The port is the scripted server's own, so it has to be set before connecting. A fatal
        // failure in SetUp makes GoogleTest skip the test body.
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // Steps a frame before reading, so what the last click queued can go out. A missing request is
    // a non-fatal failure and yields an empty Request: the caller's checks then see default values
    // instead of dereferencing an empty optional.
    Request Sent(Request::PayloadCase kind) {
        Step(1);
        auto request = server.Expect(kind);
        EXPECT_TRUE(request) << "no request of kind " << kind;
        return request ? *request : Request{};
    }
    // Nothing of any kind was sent since the last look.
    void NothingSent() {
        // Sends a request of a known kind as a marker. Requests arrive in sending order, so if the
        // craft log is the next one read, nothing went out before it. Requests a test does expect
        // must be read with Sent first, or they turn up here.
        SocketHandler::Instance()->SendRequestGetCraftingLog();
        Step(1);
        auto request = server.NextRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->payload_case(), Request::kCraftLog);
    }
    // Selects a bag entry as a bar slot would, then puts it at `at`.
    void Choose(const Tile& entry, Cell at) {
        editor->TileBaseAllResources.push_back(entry);
        editor->SubjectForClickFurniture.OnNext(entry);
        // The editor takes a step, not a target, so the difference is passed: from (4, 1) to (10,
        // 5) that is (6, 4). The z of `at` is not used.
        editor->MoveObjectWithArrow(at.x - editor->currentVectorForDrag.x,
                                    at.y - editor->currentVectorForDrag.y);
    }
    // Changes the amount on a copy of the bag record. The entry keeps its old count until the
    // editor takes over the answer, so a later check of its BagAmount proves that it did.
    static std::shared_ptr<Domain::Avatar::AvatarBag> Counted(const Tile& entry, int32_t amount) {
        auto bag = std::make_shared<Domain::Avatar::AvatarBag>(*entry->AvatarBag());
        bag->BagAmount = amount;
        return bag;
    }
    // Answers with the uuid of the request itself, which ties the answer to its pending tile. The
    // amount is the count left in the bag.
    void Equipped(const Request& request, bool ok, const Tile& entry, int32_t amount) {
        EventCenter::Broadcast(E::GAME_EDIT_HOME_EQUIP_FURNITURE_RESULT,
                               HomeEquipResponse{ok, request.furni_equip().uuid(), Counted(entry, amount)});
    }

    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
};

// Follows a run of four pieces. The step to the next piece starts as one width to the right, then
// follows the offset between the last two pieces. The amount in the answer decides whether the run
// goes on.
TEST_F(PlacementTest, AnAutoTileRunKeepsPlacingPieceAfterPieceUntilTheBagIsEmpty) {
    const Tile floor = BagEntry(
        77, {.id = 5, .w = 3, .h = 2, .layer = 2, .type = FurnitureItemType::FLOOR, .autoTile = true});
    Choose(floor, {10, 5, 0});
    editor->ClickConfirmButton();
    Request first = Sent(Request::kFurniEquip);
    EXPECT_EQ(first.furni_equip().bag_id(), 77u);
    // A cell is four server units, and the server's y is negated and includes the item's height: x
    // = 10 * 4 = 40, y = -(5 + 2) * 4 = -28.
    EXPECT_EQ(first.furni_equip().room_furni_x(), 40);
    EXPECT_EQ(first.furni_equip().room_furni_y(), -28);
    EXPECT_EQ(first.furni_equip().room_furni_z(), 2);
    EXPECT_FALSE(first.furni_equip().room_furni_foreground());
    EXPECT_EQ(first.furni_equip().uuid().size(), 5u);
    EXPECT_TRUE(Normal(0).HasTile({10, 5, 0})) << "drawn before the answer";
    Equipped(first, true, floor, 4);
    Run(0.2f);
    EXPECT_EQ(editor->currentVectorForDrag, (Cell{13, 5, 0})) << "the next piece waits one width on";
    EXPECT_EQ(floor->AvatarBag()->BagAmount, 4);

    editor->MoveObjectWithArrow(0, 2);  // moved to (13, 7)
    editor->ClickConfirmButton();
    Equipped(Sent(Request::kFurniEquip), true, floor, 3);
    Run(0.2f);
    // The last two pieces stand at (10, 5) and (13, 7), so the step is (3, 2) and the next waits
    // at (13 + 3, 7 + 2).
    EXPECT_EQ(editor->currentVectorForDrag, (Cell{16, 9, 0}));

    editor->MoveObjectWithArrow(4, -2);  // 7 right of the last piece (13, 7), on its row
    editor->ClickConfirmButton();
    Equipped(Sent(Request::kFurniEquip), true, floor, 2);
    Run(0.2f);
    // From (16, 9) the piece went to (20, 7), which is (7, 0) from the last one. The step is cut
    // to one width along the row, so the run continues without gaps.
    EXPECT_EQ(editor->directionForAutoMove, (engine::Vector2Int{3, 0}));

    editor->ClickConfirmButton();
    // An amount of zero ends the run inside the broadcast; no frames are needed before the check.
    Equipped(Sent(Request::kFurniEquip), true, floor, 0);
    EXPECT_FALSE(editor->currentTileBase.Value()) << "the last piece ends the selection";
}

TEST_F(PlacementTest, ARefusedPlacementIsErasedAfterTheDelayAndStackingGoesToLayerFive) {
    const KindSpec sofa{.id = 1};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(10, sofa, {0, 0, 0}, 4));
    const Tile second = BagEntry(8, sofa);
    // At (1, 1) this sofa overlaps the one anchored at (0, 0), so it goes to layer 5 instead of 4.
    // Layer n is drawn on map n - 2, hence Normal(3) below.
    Choose(second, {1, 1, 0});
    editor->isFrontOfFurniture = true;
    editor->ClickConfirmButton();
    const Request stacked = Sent(Request::kFurniEquip);
    EXPECT_EQ(stacked.furni_equip().room_furni_z(), 5);
    EXPECT_TRUE(stacked.furni_equip().room_furni_foreground()) << "a hit keeps the foreground on layer 5";
    EXPECT_TRUE(Normal(3).HasTile({1, 1, 0}));
    EXPECT_FALSE(editor->currentTileBase.Value());
    Equipped(stacked, false, second, 5);
    // The two runs bracket the erase: the tile outlasts 0.3 s and is gone by 0.5 s after the
    // refusal.
    Run(0.3f);
    EXPECT_TRUE(Normal(3).HasTile({1, 1, 0})) << "still shown 0.3 s after the refusal";
    Run(0.2f);
    EXPECT_FALSE(Normal(3).HasTile({1, 1, 0}));
    EXPECT_TRUE(editor->futureTileBaseDatas.empty());

    // A decoration goes to layer 3 and never carries the foreground flag.
    const Tile poster = BagEntry(9, {.id = 2, .layer = 3, .type = FurnitureItemType::POSTER});
    Choose(poster, {30, 0, 0});
    editor->isFrontOfFurniture = true;
    editor->ClickConfirmButton();
    const Request decoration = Sent(Request::kFurniEquip);
    EXPECT_EQ(decoration.furni_equip().room_furni_z(), 3);
    EXPECT_FALSE(decoration.furni_equip().room_furni_foreground());
}

// Confirming a lifted item where it started has two outcomes. A wall goes back without a request;
// furniture is sent as a move although its cell is the same, and a refusal must leave it there.
TEST_F(PlacementTest, ALiftedItemAtItsStartCellIsPutBackOrMovedByKind) {
    const KindSpec wall{.id = 2, .layer = 2, .type = FurnitureItemType::WALL};
    const KindSpec sofa{.id = 1};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(20, wall, {0, 0, 0}, 2));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(21, sofa, {10, 0, 0}, 4));
    editor->SelectByTap({0, 0, 0});
    Run(0.3f);
    // The drag cell is written directly, so the confirmation happens at exactly the start cell
    // wherever the lift put the item.
    editor->currentVectorForDrag = {0, 0, 0};
    editor->ClickConfirmButton();
    NothingSent();
    EXPECT_EQ(DictionaryOf(20), 0);
    EXPECT_TRUE(Normal(0).HasTile({0, 0, 0}));

    // Furniture at its own start cell is sent as a move; refused, it keeps its tile past the revert.
    editor->SelectByTap({10, 0, 0});
    Run(0.3f);
    editor->currentVectorForDrag = {10, 0, 0};
    editor->ClickConfirmButton();
    const Request move = Sent(Request::kFurniMove);
    EXPECT_EQ(move.furni_move().room_furni_id(), 21u);
    EXPECT_EQ(move.furni_move().room_furni_x(), 40);
    EXPECT_EQ(move.furni_move().room_furni_y(), -8);
    EXPECT_EQ(move.furni_move().room_furni_z(), 4);

    // While the move is pending a tap selects nothing.
    editor->SelectByTap({0, 0, 0});
    EXPECT_FALSE(editor->currentTileBase.Value());
    EXPECT_EQ(DictionaryOf(20), 0);

    EventCenter::Broadcast(E::GAME_EDIT_HOME_MOVE_FURNITURE_RESULT,
                           HomeMoveResponse{false, move.furni_move().uuid()});
    EXPECT_EQ(DictionaryOf(21), 2);
    Run(0.6f);
    EXPECT_TRUE(Normal(2).HasTile({10, 0, 0})) << "the revert leaves a cell where an item is recorded";
    EXPECT_FALSE(editor->isSelectTile);
}

// After an accepted removal of an auto-tile piece, the editor lifts another piece of the same kind
// close by, so a run can be taken up piece by piece. Piece 31 lies two cells to the left; the wall
// at (10, 3) is near too, but of another kind.
TEST_F(PlacementTest, RemovingAnAutoTilePieceLiftsTheNextOneNearby) {
    const KindSpec floorKind{
        .id = 5, .w = 2, .h = 1, .layer = 2, .type = FurnitureItemType::FLOOR, .autoTile = true};
    const KindSpec wall{.id = 6, .w = 2, .h = 1, .layer = 2, .type = FurnitureItemType::WALL};
    const Tile floor = BagEntry(55, floorKind);
    editor->TileBaseAllResources.push_back(floor);
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(30, floorKind, {10, 0, 0}, 2));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(31, floorKind, {8, 0, 0}, 2));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(32, wall, {10, 3, 0}, 2));
    editor->SelectByTap({10, 0, 0});
    Run(0.3f);
    editor->ClickRemoveButton();
    const Request removal = Sent(Request::kFurniUnequip);
    EXPECT_EQ(removal.furni_unequip().room_furni_id(), 30u);
    EXPECT_TRUE(editor->pendingRemovals.count(30));
    EventCenter::Broadcast(E::GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT,
                           HomeUnEquipResponse{true, removal.furni_unequip().uuid(), Counted(floor, 6)});
    ASSERT_TRUE(editor->currentTileBase.Value());
    EXPECT_EQ(editor->currentTileBase.Value()->RoomFurnitureId(), 31u) << "two cells left";
    EXPECT_EQ(floor->AvatarBag()->BagAmount, 6);
    EXPECT_EQ(DictionaryOf(31), -1) << "lifted";

    // The last piece: only a wall is near, so the selection ends.
    Run(0.3f);
    editor->ClickRemoveButton();
    const Request last = Sent(Request::kFurniUnequip);
    EventCenter::Broadcast(E::GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT,
                           HomeUnEquipResponse{true, last.furni_unequip().uuid(), Counted(floor, 7)});
    EXPECT_FALSE(editor->currentTileBase.Value());
    EXPECT_FALSE(editor->isSelectTile);
}

TEST_F(PlacementTest, ARefusedRemovalPutsTheItemBackAndADuplicateIdIsDrawnAgain) {
    const KindSpec sofa{.id = 1};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(40, sofa, {4, 4, 0}, 4));
    editor->SelectByTap({4, 4, 0});
    Run(0.3f);
    editor->ClickRemoveButton();
    const Request removal = Sent(Request::kFurniUnequip);
    EventCenter::Broadcast(E::GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT,
                           HomeUnEquipResponse{false, removal.furni_unequip().uuid(), nullptr});
    EXPECT_EQ(DictionaryOf(40), 2);
    EXPECT_TRUE(Normal(2).HasTile({4, 4, 0}));
    EXPECT_TRUE(editor->pendingRemovals.empty());

    // A new id never repeats a pending one, however many are pending.
    for (int i = 0; i < 200; ++i) {
        const std::string id = editor->NewRequestId();
        EXPECT_EQ(editor->futureTileBaseDatas.count(id), 0u);
        // Recording each id as pending makes the later draws avoid up to 199 taken ids. The final
        // size of 200 shows that no emplace was turned down as a duplicate.
        editor->futureTileBaseDatas.emplace(
            id, Domain::House::FutureTileBaseData(BagEntry(1, sofa), {0, 0, 0}, 4));
    }
    EXPECT_EQ(editor->futureTileBaseDatas.size(), 200u);
}

// A removal opens a loading level that its own answer must end. Here another item's update ends
// the selection in between, so the level cannot hang on the selection: the answer has to find its
// removal by itself.
TEST_F(PlacementTest, ARefusedRemovalEndsItsOwnLevelWhateverMovedMeanwhile) {
    const KindSpec sofa{.id = 1};
    const KindSpec chair{.id = 2};
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(40, sofa, {4, 4, 0}, 4));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(41, chair, {12, 4, 0}, 4));
    // The count is shared with other flows, so the checks compare with this starting value.
    const int levels = LoadingShortTransition::Current()->LoadingCount();
    editor->SelectByTap({4, 4, 0});
    Run(0.3f);
    editor->ClickRemoveButton();
    const Request removal = Sent(Request::kFurniUnequip);
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels + 1);
    // Another player moves the chair before the answer: the selection ends, the removal's level does not.
    editor->UpdateTileBaseBy(Placed(41, chair, {14, 4, 0}, 4));
    EXPECT_FALSE(editor->isSelectTile);
    EventCenter::Broadcast(E::GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT,
                           HomeUnEquipResponse{false, removal.furni_unequip().uuid(), nullptr});
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels) << "the refusal ends its own level";
    EXPECT_EQ(DictionaryOf(40), 2) << "and the sofa is back in its place";
    EXPECT_TRUE(Normal(2).HasTile({4, 4, 0}));
    EXPECT_TRUE(editor->removalRequests.empty());
}

// Placing a fish outside the home cancels the lift: the fish reappears, its record returns and no
// request goes out. Taking the second fish shows that the selection was released.
TEST_F(PlacementTest, ALiftedFishPlacedOutOfBoundsSwimsBackAndTheNextOneCanBeTaken) {
    const KindSpec carp{.id = 3, .fish = true};
    // Builds a fish as the editor expects to find it: a scene object with its behaviour, an entry
    // by room id and a record in dictionary 4, which serves layer 6. Component and dictionary
    // share one item.
    auto fishAt = [&](uint64_t roomId, Cell anchor) {
        auto record = Placed(roomId, carp, anchor, 6);
        auto* object = scene.CreateObject("Fish" + std::to_string(roomId), editor->itemRootTransform.Get());
        const auto item = TilemapController::TileFromRecord(record);
        object->AddComponent<FishBehaviour>()->SetUniqueIdOfObjectForHome(record, item);
        editor->actionFurnitureObject[roomId] = object;
        editor->tileDatases[4].emplace(anchor, item);
        return object;
    };
    auto* first = fishAt(30, {2, 2, 0});
    auto* second = fishAt(31, {8, 2, 0});
    editor->ShowFishEditMode();
    editor->SelectActionObjectByClickOnMovingFish(30);
    Run(0.3f);
    ASSERT_TRUE(editor->isSelectTile);
    EXPECT_FALSE(first->activeSelf());
    // Dragged left past the home's edge, then Place.
    editor->MoveObjectWithArrow(-10 - editor->currentVectorForDrag.x, 0);
    EXPECT_FALSE(editor->lastValid);
    editor->ClickConfirmButton();
    EXPECT_FALSE(editor->currentTileBase.Value());
    EXPECT_FALSE(editor->isSelectTile);
    EXPECT_TRUE(first->activeSelf()) << "put back, not left hidden";
    EXPECT_EQ(DictionaryOf(30), 4);
    // Nothing went to the server, and the other fish can be taken.
    NothingSent();
    editor->SelectActionObjectByClickOnMovingFish(31);
    Run(0.3f);
    EXPECT_TRUE(editor->isSelectTile);
    EXPECT_FALSE(second->activeSelf());
}

// Choosing a background is the whole action: the request goes out without ClickConfirmButton, and
// no selection or pending placement is left behind.
TEST_F(PlacementTest, ABackgroundIsSentAtOnceOnLayerOne) {
    const Tile background =
        BagEntry(90, {.id = 9, .w = 100, .h = 100, .layer = 1, .type = FurnitureItemType::BACKGROUND});
    editor->TileBaseAllResources.push_back(background);
    editor->SubjectForClickFurniture.OnNext(background);
    const Request equip = Sent(Request::kFurniEquip);
    EXPECT_EQ(equip.furni_equip().bag_id(), 90u);
    EXPECT_EQ(equip.furni_equip().room_furni_x(), 0);
    // The origin is sent as it is. The rule for other items would give -(0 + 100) * 4 = -400 at
    // this height.
    EXPECT_EQ(equip.furni_equip().room_furni_y(), 0);
    EXPECT_EQ(equip.furni_equip().room_furni_z(), 1);
    EXPECT_FALSE(editor->currentTileBase.Value()) << "no place mode";
    EXPECT_TRUE(editor->futureTileBaseDatas.empty());
}

// Turns the home's spawn into a cell, shows the marker there and sends the cell back in server
// units. The round trip snaps to the four-unit grid: (102, -37) returns as (100, -36).
TEST_F(PlacementTest, TheSpawnPointMarkerStartsAtTheHomesSpawnAndSendsItBack) {
    world->HomeSettingResponse.emplace(1, "Home", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 10, 16.0f,
                                       3.0f, -4.0f, 5.0f, nullptr, false, engine::Vector2Int{102, -37},
                                       engine::Color{}, false, false, Networks::Factory::EnumHouseType::None);
    editor->ShowSetSpawnPointUI();
    Run(0.3f);
    // 102 / 4 = 25.5 gives 25 and 37 / 4 = 9.25 gives 9. Unlike for furniture, the marker's height
    // of 4 is not counted.
    EXPECT_EQ(editor->currentVectorForDrag, (Cell{25, 9, 0}));
    EXPECT_EQ(editor->currentTileBase.Value(), editor->tileBaseDataOfSpawnPoint);
    EXPECT_EQ(editor->tileBaseDataOfSpawnPoint->Width(), 3);
    EXPECT_EQ(editor->tileBaseDataOfSpawnPoint->Height(), 4);
    editor->ClickSetSpawnPoint();
    const Request setting = Sent(Request::kHomeSetting);
    EXPECT_EQ(setting.home_setting().home_spawn_x(), 100);
    EXPECT_EQ(setting.home_setting().home_spawn_y(), -36);
    EXPECT_FALSE(editor->isPlaceSpawnPoint);
    EXPECT_FALSE(editor->currentTileBase.Value());
    world->HomeSettingResponse.reset();
}

}  // namespace
}  // namespace hometest
