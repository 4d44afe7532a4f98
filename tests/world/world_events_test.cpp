/*
 * Drives the world controller through the shell scene and checks what each server event leaves
 * behind: queued character actions, friend lists, pots, balances and opened pop-ups. A fixture
 * builds the scene, puts one other player in the room and can run a page change that gives the
 * local player a character. Events enter by broadcast, by a direct call on the controller or as
 * framed bytes through the socket, and the tests then read the controller's public state. Some of
 * the state used is static, such as the event table, the registered screens and the climbing
 * template loader, so set-up and tear-down reset it around each test. Both characters are
 * subclasses that never consume their action queues, which is why the queues can be compared entry
 * by entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/PlantingRewardTransitions.h"
#include "app/ShellScene.h"
#include "characters/AvatarView.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "protocol/LengthPrefix.h"
#include "services/Registry.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "social/ChatManagerView.h"
#include "tests/world/RoomPageFixture.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

using Domain::Avatar::AvatarState;
using Domain::Enums::AvatarAction;
using Domain::Enums::AvatarDirection;
using Domain::Enums::AvatarPose;
using Furniture = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
using Ladder = GameController::LadderType;

// One folder name serves the page registration, the shell's settings and the removal in TearDown.
// The three must agree, or the page is not found or stays registered for later tests.
constexpr std::string_view Folder = "Test/WorldEventPages";
// The ids only have to differ from each other and from 42 and 99, which the tests use for users
// who are not in the room.
constexpr uint64_t Own = 7;
constexpr uint64_t Other = 8;

// The dead time goes into the combat data. The default 0 gives a player who is not shown as dead;
// the test on re-adding a player passes a very large value to get the opposite.
std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id, int64_t deadTimeMs = 0) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, "P" + std::to_string(id), true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0,
        0, 0,
        std::make_shared<::CombatDataModel>(10, deadTimeMs, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// A seat or ladder of the room: action 1 is the spot in use, action 2 the other end.
Furniture Item(uint64_t id, std::string path, int32_t hereY, int32_t otherY, bool twoEnds = true) {
    auto data = std::make_shared<Domain::Environment::FurnitureData>(
        id, "Item", "items/x", false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::None, 3,
        std::move(path), Domain::Enums::FurnitureItemType::SEATING, false, 0, 4, 0, nullptr, false, false);
    // The last number is the pose offset in hundredths: 40 here becomes the {0, 0.4} that the sit
    // case expects as its action position.
    std::vector<Domain::Environment::EnvironmentAction> actions{{1, 0, hereY, 40}};
    if (twoEnds) actions.push_back({2, 0, otherY, 0});
    return std::make_shared<Domain::Environment::EnvironmentFurniture>(
        id, std::move(data), engine::Vector3Int{0, 0, 4}, Domain::Enums::FurnitureAction::None,
        std::move(actions), 1, 0, std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, false);
}

// Position and PositionPixel describe the same point at a scale of 100, so 1.5 and -2.0 go with
// 150 and -200. The pixel y of -200 is the row the tests expect in LastMoveUpPosition afterwards.
// Facing is Right whatever the walking direction, so a result can show which of the two fields an
// action took its direction from.
AvatarState State(uint64_t user, AvatarPose pose = AvatarPose::Stand,
                  AvatarDirection walking = AvatarDirection::Stop) {
    AvatarState state;
    state.UserUniqueId = user;
    state.Position = {1.5f, -2.0f};
    state.PositionPixel = {150, -200};
    state.WalkingDirection = walking;
    state.FinalFaceAvatarDirection = AvatarDirection::Right;
    state.AvatarPose = pose;
    state.RoomActionId = 1;
    state.CurrentFrameOfAction = 1;
    return state;
}

// One queued action as a test wants it. The default direction Right is the facing that State()
// sets, so only walking cases need to name another one.
struct Expected {
    AvatarAction kind;
    engine::Vector2 character;
    engine::Vector2 action;
    AvatarDirection direction = AvatarDirection::Right;
    // Only the presence of a furniture object is compared, not which piece it is.
    bool withFurniture = false;
};

// Characters that keep their queue as the world runtime filled it, so the tests read what was queued.
class HeldQueueAvatar : public engine::Cloneable<HeldQueueAvatar, UserCharacterController> {
protected:
    void Update() override {}
};
// Holds its queue like the local player's class, and counts the draw order resets while still
// passing each one to the base class, so the behaviour under test stays the real one.
class HeldQueueOther : public engine::Cloneable<HeldQueueOther, OtherCharacterController> {
public:
    int ResetOrderLayerCalls = 0;
    void ResetOrderLayer() override {
        ++ResetOrderLayerCalls;
        OtherCharacterController::ResetOrderLayer();
    }

protected:
    void Update() override {}
};

class WorldEventsTest : public ::testing::Test {
protected:
    // The order matters. Events are reset before the scene's components come to life, the room
    // page is registered before the shell that will look it up, and the profile and the other
    // player are set only after one frame, because the controller's start would overwrite them.
    void SetUp() override {
        EventCenter::ResetForTests();
        // A static switch, so TearDown has to put it back to false for tests that come later in
        // the same process.
        SceneDirector::NoNeedRestartGame = true;
        auto page = worldtest::RegisterRoomPage<HeldQueueAvatar>(Folder);
        roomPage = page;

        RegisterCommonPopups();
        auto shell = BuildShellScene(scene, {nullptr, {}, std::string(Folder)});
        world = shell.world;
        popups = shell.popups;
        router = shell.router;
        auto* chat = scene.CreateObject("Chat")->AddComponent<ChatManagerView>();
        chat->NotificationForPm = scene.CreateObject("FriendDot", chat->gameObject()->transform());
        // Starts hidden, so that a dot seen later can only have been switched on by a friend
        // event.
        chat->NotificationForPm->SetActive(false);
        world->ChatManagerView = chat;
        Frames(1);
        // The controller's start puts a placeholder player and empty rooms in place.
        world->CurrentUserProfile = Profile(Own);
        other = scene.CreateObject("Other")->AddComponent<HeldQueueOther>();
        world->AddedOtherUser(Profile(Other), other);
    }
    // Runs before the fixture's members are destroyed, so the scene and its components still exist
    // while the static state is being cleared.
    void TearDown() override {
        // The loader is static and one test stores a lambda that captures its own local frames by
        // reference. Keeping it past that test would leave it with references to dead objects.
        GameController::LoadClimbingTemplate = nullptr;
        SceneDirector::NoNeedRestartGame = false;
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "RoomPage"));
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::CommonPopups,
                                                                   TransitionLoader::PopupAssetName(row.id)));
        EventCenter::ResetForTests();
    }
    void Frames(int n, float delta = 0.05f) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
    // Starts a page change; `ShowRoom` runs it to its end.
    engine::RoutineHandle StartRoomChange() {
        // The routine runs on the router, so it moves on only when the scene is stepped. The
        // caller has to step frames until the handle stops running.
        return router->StartRoutine(router->Transition(roomPage, true));
    }
    // Gives the local player a character, so tests call it before they touch OwnQueue. It returns
    // void because the ASSERT macros need that, and a failed ASSERT ends this helper, not the
    // calling test.
    void ShowRoom() {
        auto handle = StartRoomChange();
        // The cap turns a page change that never ends into a failed check and not a hang: 200
        // steps of 0.05 advance the scene's time by 10.
        for (int i = 0; i < 200 && handle.IsRunning(); ++i) Frames(1);
        ASSERT_FALSE(handle.IsRunning());
        ASSERT_TRUE(world->UserCharacterController);
    }
    // Announces a joined room through the same event a server answer would raise. The room
    // function chooses the mode: FISH turns movement into boating, NONE is an ordinary room.
    // Joining also empties the room, so a test that still needs the other player must add it
    // again.
    void Join(::RoomModel_EnvFunction function) {
        Domain::World::JoinRoomWorld room;
        room.RoomType = Networks::Factory::EnumRoomType::Env;
        room.RoomKey = 1;
        room.EnvFunctionValue = function;
        EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT, room);
    }
    bool FriendDotShown() const { return world->ChatManagerView->NotificationForPm->activeSelf(); }
    // The connection runs each update's routine on its own component; any live component will do here.
    void Move(std::vector<AvatarState> states) {
        // The routine runs at once up to its first wait. With a page shown it has nothing to wait
        // for, so a test may read the queues straight after this call without stepping a frame.
        other->StartRoutine(world->ListenerUserMovement(std::move(states)));
    }
    // Valid only once ShowRoom has run, since the local player's character does not exist before
    // the page does.
    Characters::CharacterActionQueue& OwnQueue() {
        return world->UserCharacterController->QueueForActionPositions;
    }

    // The numbers of the common pop-ups on the stack, bottom first.
    std::vector<int> PopupsShown() const {
        std::vector<int> shown;
        for (const auto& entry : popups->PopupList()) {
            // Entries of other pop-up kinds are skipped by the cast, so an empty result means no
            // common pop-up, not an empty stack.
            if (auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get()))
                shown.push_back(common->ID());
        }
        return shown;
    }

    // Declared first and therefore destroyed last. The raw pointers below refer to objects that
    // live in this scene; the fixture never deletes them.
    engine::Scene scene;
    std::shared_ptr<PageTransition> roomPage;
    GameController* world = nullptr;
    PopupController* popups = nullptr;
    PageRouter* router = nullptr;
    HeldQueueOther* other = nullptr;
};

void ExpectActions(const Characters::CharacterActionQueue& queue, const std::vector<Expected>& expected,
                   const std::string& label) {
    // Stops here when the counts differ, since the loop indexes the queue by the expected list's
    // size and would read past the end of a shorter queue.
    ASSERT_EQ(queue.size(), expected.size()) << label;
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& got = *queue[i];
        const auto& want = expected[i];
        SCOPED_TRACE(label + " action " + std::to_string(i));
        EXPECT_EQ(got.AvatarAction(), want.kind);
        // Positions are compared with a tolerance because they come from float sums such as -2.0 +
        // 0.2 - 2, which need not equal the literal -3.8 exactly.
        EXPECT_NEAR(got.CharacterPosition().x, want.character.x, 1e-5);
        EXPECT_NEAR(got.CharacterPosition().y, want.character.y, 1e-5);
        EXPECT_NEAR(got.ActionPosition().x, want.action.x, 1e-5);
        EXPECT_NEAR(got.ActionPosition().y, want.action.y, 1e-5);
        EXPECT_EQ(got.AvatarDirection(), want.direction);
        EXPECT_EQ(got.ActionObject() != nullptr, want.withFurniture);
    }
}

// Runs one movement state per case through the controller and compares both queues and the
// remembered row. Cases with -500 as the last row use it as a marker: a row of -200 afterwards
// means the state was recorded, -500 that it was not.
TEST_F(WorldEventsTest, EachStateBecomesTheActionsOfItsPoseAndMove) {
    ShowRoom();
    // Three climbing frames; the ladder is 1 wide and 2 high. Frame 1 of 3 reads entry d = 2 or f = 0.
    const std::vector<engine::Vector2> frames{{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}};
    // Replaces the template loading with three ladders that share frames and size and differ only
    // in side. Any other path, such as item 15's "none", gives no template, and the climb then
    // falls back to an idle action that still carries the furniture.
    GameController::LoadClimbingTemplate =
        [&](const std::string& path) -> std::optional<GameController::ClimbingTemplate> {
        if (path == "left") return GameController::ClimbingTemplate{frames, Ladder::LEFT_SIDE, {1, 2}};
        if (path == "right") return GameController::ClimbingTemplate{frames, Ladder::RIGHT_SIDE, {1, 2}};
        if (path == "top") return GameController::ClimbingTemplate{frames, Ladder::VERTICAL_TOP, {1, 2}};
        return std::nullopt;
    };
    const engine::Vector2 p{1.5f, -2.0f};
    const engine::Vector2 zero{0, 0};
    const auto stand = [](AvatarDirection walking) { return State(Own, AvatarPose::Stand, walking); };
    // The frame number is a parameter because climbing counts from 1. With three frames, f = frame
    // - 1 and d = 3 - frame, so frame 0 gives f = -1, and frame 4 gives d = -1 or f = 3. Each of
    // these lies outside the entries and must end in an idle action.
    const auto on = [](AvatarPose pose, uint64_t furniture, int32_t frame = 1) {
        auto s = State(Own, pose);
        s.RoomFurnitureId = furniture;
        s.CurrentFrameOfAction = frame;
        return s;
    };
    auto teleport = stand(AvatarDirection::Stop);
    teleport.IsTeleportState = true;
    auto otherStops = State(Other);

    // Holds what each character should have queued after one state. Both lists are checked in
    // every case, so an action sent to the wrong character fails too.
    struct Case {
        std::string label;
        AvatarState state;
        int32_t lastRow;
        std::vector<Expected> own;
        std::vector<Expected> others;
        int32_t rowAfter;
        bool fishing = false;
    };
    // The row picks the walking action: against a state row of -200, a last row of -201 gives
    // MoveUp, -199 gives MoveDown, and an equal row gives MoveLeft or MoveRight. Climbing up
    // starts from p plus entry 0 = {0.1, 0.2}, less the ladder height 2, which is {1.6, -3.8}; a
    // left ladder also takes off its width 1, giving {0.6, -3.8}. The climb from above adds entry
    // 2 to p, giving {2.0, -1.4}, and the right ladder subtracts it, giving {1.0, -2.6}. Fishing
    // cases stand together at the end, so the room is changed once.
    const std::vector<Case> cases{
        {"teleport then idle",
         teleport,
         -500,
         {{AvatarAction::Teleport, zero, p}, {AvatarAction::Idle, p, zero}},
         {},
         -200},
        {"same row left",
         stand(AvatarDirection::Left),
         -200,
         {{AvatarAction::MoveLeft, p, zero, AvatarDirection::Left}},
         {},
         -200},
        {"same row right",
         stand(AvatarDirection::Right),
         -200,
         {{AvatarAction::MoveRight, p, zero, AvatarDirection::Right}},
         {},
         -200},
        {"same row up walks right",
         stand(AvatarDirection::Up),
         -200,
         {{AvatarAction::MoveRight, p, zero, AvatarDirection::Up}},
         {},
         -200},
        {"one row higher",
         stand(AvatarDirection::Left),
         -201,
         {{AvatarAction::MoveUp, p, p, AvatarDirection::Left}},
         {},
         -200},
        {"one row lower",
         stand(AvatarDirection::Left),
         -199,
         {{AvatarAction::MoveDown, p, p, AvatarDirection::Left}},
         {},
         -200},
        {"other player stops", otherStops, -500, {}, {{AvatarAction::Idle, p, zero}}, -200},
        {"sit",
         on(AvatarPose::Sit, 10),
         -500,
         {{AvatarAction::Sit, p, {0, 0.4f}, AvatarDirection::Right, true}},
         {},
         -200},
        {"sit on missing furniture", on(AvatarPose::Sit, 99), -500, {}, {}, -500},
        {"sit on a point at the origin", on(AvatarPose::Sit, 14), -500, {}, {}, -500},
        {"climb missing furniture",
         on(AvatarPose::Climbing, 99),
         -500,
         {{AvatarAction::Idle, p, zero}},
         {},
         -200},
        {"climb without template",
         on(AvatarPose::Climbing, 15),
         -500,
         {{AvatarAction::Idle, p, zero, AvatarDirection::Right, true}},
         {},
         -200},
        {"climb with one end", on(AvatarPose::Climbing, 16), -500, {}, {}, -500},
        {"climb down from above",
         on(AvatarPose::Climbing, 11),
         -500,
         {{AvatarAction::Climbing, p + frames[2], frames[2], AvatarDirection::Right, true}},
         {},
         -200},
        {"climb vertical",
         on(AvatarPose::Climbing, 12),
         -500,
         {{AvatarAction::Climbing, {1.6f, -3.8f}, frames[0], AvatarDirection::Right, true}},
         {},
         -200},
        {"climb right side",
         on(AvatarPose::Climbing, 13),
         -500,
         {{AvatarAction::Climbing, p - frames[2], -frames[2], AvatarDirection::Right, true}},
         {},
         -200},
        {"climb left side",
         on(AvatarPose::Climbing, 17),
         -500,
         {{AvatarAction::Climbing, {0.6f, -3.8f}, frames[0], AvatarDirection::Right, true}},
         {},
         -200},
        {"frame 0 on a left ladder",
         on(AvatarPose::Climbing, 17, 0),
         -500,
         {{AvatarAction::Idle, p, zero, AvatarDirection::Right, true}},
         {},
         -200},
        {"frame past the end on a right ladder",
         on(AvatarPose::Climbing, 13, 4),
         -500,
         {{AvatarAction::Idle, p, zero, AvatarDirection::Right, true}},
         {},
         -200},
        {"frame past the end on a left ladder",
         on(AvatarPose::Climbing, 17, 4),
         -500,
         {{AvatarAction::Idle, p, zero, AvatarDirection::Right, true}},
         {},
         -200},
        {"a user not in the room", State(42), -500, {}, {}, -500},
        {"own boat moving",
         stand(AvatarDirection::Left),
         -500,
         {{AvatarAction::Boating, p, zero, AvatarDirection::Left}},
         {},
         -500,
         true},
        {"other boat moving",
         State(Other, AvatarPose::Stand, AvatarDirection::Up),
         -500,
         {},
         {{AvatarAction::Boating, p, {0, 0.08f}, AvatarDirection::Up}},
         -500,
         true},
        {"own boat stops",
         stand(AvatarDirection::Stop),
         -500,
         {{AvatarAction::Boating, p, {1, 1}}},
         {},
         -200,
         true},
        {"other boat stops", otherStops, -500, {}, {{AvatarAction::Boating, p, {0, 0.08f}}}, -500, true},
    };
    // The cases refer to these pieces by id. Item 11 is the one whose near end is the higher one,
    // item 16 has a single end, and id 99 is left out on purpose for the missing furniture cases.
    world->EnvironmentFurnitureList = {Item(10, "seat", 0, 0),        Item(11, "left", 10, 0),
                                       Item(12, "top", 0, 10),        Item(13, "right", 0, 10),
                                       Item(14, "seat", 0, 0),        Item(15, "none", 0, 10),
                                       Item(16, "left", 0, 0, false), Item(17, "left", 0, 10)};
    // Item 14's spot has no pose offset.
    world->EnvironmentFurnitureList[4] = std::make_shared<Domain::Environment::EnvironmentFurniture>(
        14, world->EnvironmentFurnitureList[0]->FurnitureData(), engine::Vector3Int{0, 0, 4},
        Domain::Enums::FurnitureAction::None,
        std::vector<Domain::Environment::EnvironmentAction>{{1, 0, 0, 0}}, 1, 0,
        std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, false);

    bool fishing = false;
    for (const auto& c : cases) {
        // Joins only when the mode changes. The assignment inside the call keeps the local flag in
        // step with the room, so consecutive fishing cases share one room.
        if (c.fishing != fishing) {
            Join((fishing = c.fishing) ? ::RoomModel::FISH : ::RoomModel::NONE);
            // A join empties the room; the other player arrives again as the server would announce it.
            world->AddedOtherUser(Profile(Other), other);
        }
        // Queues are never consumed here, so without clearing them every case would also see the
        // actions of the ones before it.
        OwnQueue().clear();
        other->QueueForActionPositions.clear();
        // Both characters get the same starting row, because the case does not say beforehand
        // whose row the controller will read.
        world->UserCharacterController->LastMoveUpPosition = c.lastRow;
        other->LastMoveUpPosition = c.lastRow;
        Move({c.state});
        ExpectActions(OwnQueue(), c.own, c.label);
        ExpectActions(other->QueueForActionPositions, c.others, c.label + " (other)");
        // The cast gives both branches the shared base type that the conditional needs. For user
        // 42, who has no character, this falls to the local player and checks that its row was
        // left alone.
        auto& mover = c.state.UserUniqueId == Other ? static_cast<CharacterActionQueueState&>(*other)
                                                    : *world->UserCharacterController;
        EXPECT_EQ(mover.LastMoveUpPosition, c.rowAfter) << c.label;
    }
}

TEST_F(WorldEventsTest, AStateAfterATeleportPutsTheDrawOrderBack) {
    ShowRoom();
    // Stands for a teleport that has already happened. The first of the two states clears the flag
    // and resets the draw order; the second finds the flag down, so the count stays at 1 although
    // both states are queued.
    other->CheckTeleport = true;
    Move({State(Other), State(Other)});
    EXPECT_FALSE(other->CheckTeleport);
    EXPECT_EQ(other->ResetOrderLayerCalls, 1);
    EXPECT_EQ(other->QueueForActionPositions.size(), 2u);
}

// Three updates are sent before a page exists, one of them before the join. If the earlier one
// survived, its walk to the left would appear among the expected actions.
TEST_F(WorldEventsTest, UpdatesWaitForThePageAndAStateOfAnEarlierRoomIsDropped) {
    // Before any page: this update belongs to the room being left.
    Move({State(Own, AvatarPose::Stand, AvatarDirection::Left)});
    Join(::RoomModel::NONE);
    // The new room's updates arrive while its page is still being made, in this order.
    auto first = State(Own);
    // A teleport state yields two actions, Teleport and Idle, and the plain one after it yields
    // one Idle, which makes the three entries expected below. Their order also shows that the
    // waiting updates were not swapped.
    first.IsTeleportState = true;
    Move({first});
    Move({State(Own)});
    auto change = StartRoomChange();
    for (int i = 0; i < 200 && change.IsRunning(); ++i) Frames(1);
    // The page change can end before the waiting updates have looked at the page again, so a
    // little more time is given before the queues are read.
    Frames(2);
    ExpectActions(OwnQueue(),
                  {{AvatarAction::Teleport, {0, 0}, {1.5f, -2.0f}},
                   {AvatarAction::Idle, {1.5f, -2.0f}, {0, 0}},
                   {AvatarAction::Idle, {1.5f, -2.0f}, {0, 0}}},
                  "after the page");
}

// The connection's row: in a shown room the states reach the characters within the dispatch itself; before
// the page they wait for it as the routine does, and keep their order.
TEST_F(WorldEventsTest, MovementThroughTheConnectionReachesAShownRoomAtOnce) {
    // The shell scene has already created the connection; the test only feeds it bytes, so no
    // network is involved.
    auto* socket = scene.FindObjectOfType<SocketConnect>();
    ASSERT_NE(socket, nullptr);
    // Builds a real wire message, the serialized body behind its length prefix, and hands it over
    // in one piece. DispatchPending then runs the handler inside this call, so no frame passes
    // between sending and checking.
    auto send = [&](std::vector<uint64_t> users, int x) {
        Response r;
        for (uint64_t user : users) {
            auto* state = r.mutable_avatar_state_update()->add_avatar_states();
            state->set_user_id(user);
            // Wire positions are in hundredths: 100 is read back below as 1.0 and 300 as 3.0.
            state->set_position_x(x);
            state->set_position_y(-200);
        }
        const std::string body = r.SerializeAsString();
        std::vector<uint8_t> frame;
        protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
        frame.insert(frame.end(), body.begin(), body.end());
        socket->ReceiveBytes(frame.data(), frame.size());
        socket->DispatchPending();
    };
    send({Own, Other}, 100);
    // The other player is already in the room, yet its state waits as well: the wait is for the
    // page, not for the character concerned.
    EXPECT_TRUE(other->QueueForActionPositions.empty());
    ShowRoom();
    Frames(2);
    ASSERT_EQ(OwnQueue().size(), 1u);
    ASSERT_EQ(other->QueueForActionPositions.size(), 1u);

    // No frame is stepped after this call, so the second entry in each queue can only have come
    // from the dispatch itself. The unknown user comes last and adds nothing to either queue.
    send({Other, Own, 99}, 300);  // a player the room does not show is passed over
    ASSERT_EQ(OwnQueue().size(), 2u);
    ASSERT_EQ(other->QueueForActionPositions.size(), 2u);
    EXPECT_FLOAT_EQ(OwnQueue()[0]->CharacterPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(OwnQueue()[1]->CharacterPosition().x, 3.0f);
}

// A message that arrives while an older one still waits for its next look at the page queues behind it.
TEST_F(WorldEventsTest, MovementArrivingBehindAWaitingOneKeepsItsOrder) {
    auto* socket = scene.FindObjectOfType<SocketConnect>();
    ASSERT_NE(socket, nullptr);
    auto send = [&](int x) {
        Response r;
        auto* state = r.mutable_avatar_state_update()->add_avatar_states();
        state->set_user_id(Own);
        state->set_position_x(x);
        state->set_position_y(-200);
        const std::string body = r.SerializeAsString();
        std::vector<uint8_t> frame;
        protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
        frame.insert(frame.end(), body.begin(), body.end());
        socket->ReceiveBytes(frame.data(), frame.size());
        socket->DispatchPending();
    };
    send(100);  // waits: no page yet
    ShowRoom();
    // The page is shown by now, so this message could go straight through. Doing so would put 3.0
    // ahead of the 1.0 that still waits, and the character would walk its path in the wrong order.
    send(300);  // the older one has not looked again yet
    send(500);
    // Stops as soon as all three have arrived, and gives up after 20 frames so that a lost message
    // fails the size check below.
    for (int i = 0; i < 20 && OwnQueue().size() < 3; ++i) Frames(1);
    ASSERT_EQ(OwnQueue().size(), 3u);
    EXPECT_FLOAT_EQ(OwnQueue()[0]->CharacterPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(OwnQueue()[1]->CharacterPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(OwnQueue()[2]->CharacterPosition().x, 5.0f);
    // Checked without stepping a frame, which shows that the direct path is open again once the
    // backlog is gone.
    send(700);  // nothing waits any more: straight through
    ASSERT_EQ(OwnQueue().size(), 4u);
}

TEST_F(WorldEventsTest, DirectActionsReachTheirCharacterOrAreDropped) {
    // One immutable action is shared by all the calls. Which queue it lands in depends only on the
    // user id passed along.
    const auto hit = std::make_shared<const Characters::CharacterAction>(
        engine::Vector2{0, 0}, engine::Vector2{0, 0}, AvatarDirection::Stop, AvatarAction::SpecAttackHit);
    world->EnqueueToAvatarAction(hit, Own);  // no own avatar yet: dropped
    world->EnqueueToAvatarAction(hit, Other);
    world->EnqueueToAvatarAction(hit, 42);
    ShowRoom();
    world->EnqueueToAvatarAction(hit, Own);
    // One entry, not two: the action sent before the page existed was dropped and not kept for the
    // character that came later. The other player needs no page for this path and got its action
    // at once.
    EXPECT_EQ(OwnQueue().size(), 1u);
    EXPECT_EQ(other->QueueForActionPositions.size(), 1u);
}

TEST_F(WorldEventsTest, AnotherPlayerAddedAgainReplacesBothEntriesAndShowsItsLife) {
    // A plain controller is enough here, since the test reads the life display and the lookups and
    // never the queue.
    auto* again = scene.CreateObject("Again")->AddComponent<OtherCharacterController>();
    auto dead = Profile(Other, 4'000'000'000'000);
    world->AddedOtherUser(dead, again);
    // Character and profile are kept as separate entries under the same id. Both must change
    // together, or a lookup would pair the new character with the old profile; the old character
    // must not pick up the new one's dead state.
    EXPECT_EQ(world->GetOtherCharacterById(Other), again);
    EXPECT_EQ(world->GetOtherUserProfileById(Other), dead);
    EXPECT_TRUE(again->IsShowingDead());
    EXPECT_FALSE(other->IsShowingDead());
    EXPECT_TRUE(world->CheckUserExistOrNot(Other));
    world->RemoveOtherUser(Other);
    EXPECT_FALSE(world->CheckUserExistOrNot(Other));
    EXPECT_EQ(world->GetOtherCharacterById(Other), nullptr);
}

// Goes through three situations in turn: a view with nothing bound, updates for ids that are not
// other players in the room, and at last the matching id. Only the last may change the list.
TEST_F(WorldEventsTest, AnotherPlayersNewLookRedrawsOnlyThatPlayer) {
    auto hat = std::make_shared<Domain::Avatar::AvatarItem>(
        1, Domain::Enums::ItemType::Accessories, "hat_01", "Hat", 1, true, "", true, "", false, false, false);
    auto look = [](uint64_t id, std::shared_ptr<Domain::Avatar::AvatarItem> item) {
        return Domain::Avatar::AvatarUserUpdate{id, {std::move(item)}, nullptr};
    };
    // Before its view is bound a character has nothing to redraw.
    other->AvatarView = other->gameObject()->AddComponent<AvatarView>();
    // The player is found but its view has no model yet. The update must pass without creating
    // one, which the null check confirms.
    EventCenter::Broadcast(QMGameEvent::USER_AVATAR_UPDATE_ITEMS, look(Other, hat));
    EXPECT_EQ(other->AvatarView->ViewModel(), nullptr);

    auto shown = std::make_shared<AvatarViewModel>(std::vector<AvatarViewModel::ItemPtr>{}, nullptr);
    other->AvatarView->Bind(shown);
    // The explicit type on 99 keeps both list elements uint64_t; a plain literal would be an int
    // and the braced list could not be deduced.
    for (uint64_t notInRoom : {Own, uint64_t{99}})
        EventCenter::Broadcast(QMGameEvent::USER_AVATAR_UPDATE_ITEMS, look(notInRoom, hat));
    EXPECT_TRUE(shown->AvatarItemList().empty());
    EventCenter::Broadcast(QMGameEvent::USER_AVATAR_UPDATE_ITEMS, look(Other, hat));
    ASSERT_EQ(shown->AvatarItemList().size(), 1u);
    EXPECT_EQ(shown->AvatarItemList()[0], hat);
}

// Coins and the unread mark are the two values the list tests vary. The id sits in the profile,
// and that is what entries are matched by when lists are merged.
std::shared_ptr<Domain::Friend::UserFriend> Friend(uint64_t id, bool unread = false, int32_t coins = 0) {
    return std::make_shared<Domain::Friend::UserFriend>(Profile(id), Domain::Avatar::Avatar{}, "F", true,
                                                        false, false, unread, 0, 0, coins);
}
// Reduces a list to its ids, so that one comparison covers membership, order and duplicates.
std::vector<uint64_t> Ids(const std::vector<std::shared_ptr<Domain::Friend::UserFriend>>& list) {
    std::vector<uint64_t> ids;
    for (const auto& entry : list) ids.push_back(entry->FriendProfile->UserUniqueId());
    return ids;
}

TEST_F(WorldEventsTest, FriendListsMergeByIdAndTheSocialListEndsWithTheInvitation) {
    using List = std::vector<std::shared_ptr<Domain::Friend::UserFriend>>;
    // A full list replaces what was there. Friend 2 is the only one with an unread message, so the
    // dot depends on that entry alone.
    EventCenter::Broadcast(QMGameEvent::GAME_ALL_FRIEND_LIST, List{Friend(1), Friend(2, true)});
    EXPECT_TRUE(FriendDotShown());
    // An update merges: friend 1 keeps its place and takes the new amount of 5, friend 3 is
    // unknown and goes to the end, and friend 2 stays although the update does not mention it.
    EventCenter::Broadcast(QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST, List{Friend(1, false, 5), Friend(3)});
    EXPECT_EQ(Ids(world->UserFriendList), (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(world->UserFriendList[0]->FacebookCoinAmount, 5);
    // Removing the last friend with an unread message has to clear the dot too, not just shorten
    // the list.
    EventCenter::Broadcast(QMGameEvent::GAME_REMOVE_FRIEND_RESULT, uint64_t{2});
    EXPECT_FALSE(FriendDotShown());

    int changes = 0;
    world->UpdateFacebookFriendListSubject.Subscribe([&](engine::rx::Unit) { ++changes; });
    // The closing invitation is an entry with id 0, added behind the received friends. Code that
    // walks this list meets it as an ordinary friend record.
    EventCenter::Broadcast(QMGameEvent::GAME_ALL_FACEBOOK_FRIEND_LIST, List{Friend(4), Friend(5), Friend(6)});
    EXPECT_EQ(Ids(world->UserFacebookFriendList), (std::vector<uint64_t>{4, 5, 6, 0}));
    EXPECT_EQ(world->UserFacebookFriendList.back()->UserFacebookName, "Invite Friends");
    EXPECT_EQ(world->UserFacebookFriendList.back()->FriendProfile->Username(), "Invite Friends");
    // The merge leaves the invitation where it was: friend 5 is replaced in place, while 7 is new
    // and goes behind the 0. Only a full list puts the invitation last.
    EventCenter::Broadcast(QMGameEvent::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST,
                           List{Friend(5, false, 9), Friend(7)});
    EXPECT_EQ(Ids(world->UserFacebookFriendList), (std::vector<uint64_t>{4, 5, 6, 0, 7}));
    // One notification for the full list and one for the update. It is read before the batch
    // below, so whatever that event announces does not count here.
    EXPECT_EQ(changes, 2);

    std::vector<int32_t> batches;
    world->FacebookFriendCoinBatchSubject.Subscribe(
        [&](const Domain::Friend::FacebookFriendCoinBatch& b) { batches.push_back(b.FBBatchTotalCoin); });
    // The batch brings its own friends, which replace the whole list and get a fresh invitation at
    // the end. Of the two numbers, the second, 20, is the batch total that subscribers receive.
    EventCenter::Broadcast(QMGameEvent::GAME_RECV_BATCH_FB_COIN_RESULT,
                           Domain::Friend::FacebookFriendCoinBatch{{Friend(8), Friend(9)}, 100, 20});
    EXPECT_EQ(Ids(world->UserFacebookFriendList), (std::vector<uint64_t>{8, 9, 0}));
    EXPECT_EQ(batches, std::vector<int32_t>{20});
    EXPECT_EQ(world->CurrentFBFriendCollectedGift(), 0);
}

// The accepted answer goes first, so an empty stack shows that it opened nothing; after the
// refusal, pop-up 23 must be the only common one.
TEST_F(WorldEventsTest, ARefusedFriendRequestShowsItsPopupAndAnAcceptedOneNothing) {
    EventCenter::Broadcast(QMGameEvent::GAME_ADD_FRIEND_RESULT, std::pair<bool, int64_t>{true, 5});
    Frames(3);
    EXPECT_TRUE(PopupsShown().empty());
    EventCenter::Broadcast(QMGameEvent::GAME_ADD_FRIEND_RESULT, std::pair<bool, int64_t>{false, 5});
    Frames(3);
    EXPECT_EQ(PopupsShown(), std::vector<int>{23});
}

TEST_F(WorldEventsTest, ACashPurchaseIsLoggedToTheSocialNetwork) {
    services::Configuration config;
    // Recording has to start before the purchase is logged, as the events are read back from this
    // recorder.
    auto recording = services::Registry::StartRecording(config);
    world->LogSpendCreditsEvent("Red sofa", 31, Domain::Enums::ItemObjectType::FURNITURE, 3 * 20.0);
    // Takes a copy of the records, so they can still be checked after the registry has been
    // stopped on the next line.
    const auto records = recording.Social.Events().Records();
    services::Registry::Stop();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event"], "fb_mobile_spent_credits");
    // The amount passed in is already the total, 3 pieces at 20.0 each, and is logged unchanged as
    // 60.0.
    EXPECT_EQ(records[0]["valueToSum"], 60.0);
    EXPECT_EQ(records[0]["parameters"]["fb_content_type"], "FURNITURE");
    EXPECT_EQ(records[0]["parameters"]["fb_description"], "Red sofa");
    EXPECT_EQ(records[0]["parameters"]["fb_content_id"], 31);
}

// Registers the reward and crafting windows for the lifetime of one local object. As a local of
// the test body it is destroyed before TearDown, also when an ASSERT leaves the test early, so no
// window stays registered for another test.
struct RewardWindows {
    RewardWindows() {
        const auto folder = ScreenFolders::SubPages;
        // Every window binds its own view.
        mystery = RegisterViewScreen<SubPagePlantingMysteryBoxPlantShowingTransition,
                                     SubPagePlantingMysteryBoxPlantShowing>(folder, {});
        first = RegisterViewScreen<SubPagePlantingNewRewardShowTransition, SubPagePlantingNewRewardShowView>(
            folder, {});
        reward = RegisterViewScreen<SubPagePlantingRewardShowTransition, SubPagePlantingRewardShowView>(
            folder, {});
        // This window and the coin-only one below share a view class. Tests therefore tell them
        // apart by the transition object that was opened, not by the view.
        tokens = RegisterViewScreen<SubPageCraftingFurnitureReceiverTokenTransition,
                                    SubPageCraftingFurnitureReceiverTokenView>(folder, {});
        coins = RegisterViewScreen<SubPageCraftingFurnitureReceiverCoinOnlyTransition,
                                   SubPageCraftingFurnitureReceiverTokenView>(folder, {});
        // Short-loading, so that an opening gives back the level it takes and the handlers' own show.
        crafting = RegisterViewScreen<SubPageCraftingFurnitureTransition, SubPageCraftingFurnitureView>(
            folder, {{}, 0, false, true});
        tutorialCrafting =
            RegisterViewScreen<SubPageTutorialCraftingFurnitureTransition,
                               SubPageTutorialCraftingFurnitureView>(folder, {{}, 0, false, true});
    }
    ~RewardWindows() {
        // The names repeat the transition classes registered in the constructor. A window added
        // there needs its name here as well, or its registration outlives the test.
        for (const char* name :
             {"SubPagePlantingMysteryBoxPlantShowingTransition", "SubPagePlantingNewRewardShowTransition",
              "SubPagePlantingRewardShowTransition", "SubPageCraftingFurnitureReceiverTokenTransition",
              "SubPageCraftingFurnitureReceiverCoinOnlyTransition", "SubPageCraftingFurnitureTransition",
              "SubPageTutorialCraftingFurnitureTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::SubPages, name));
    }
    std::shared_ptr<SubPagePlantingMysteryBoxPlantShowingTransition> mystery;
    std::shared_ptr<SubPagePlantingNewRewardShowTransition> first;
    std::shared_ptr<SubPagePlantingRewardShowTransition> reward;
    std::shared_ptr<SubPageCraftingFurnitureReceiverTokenTransition> tokens;
    std::shared_ptr<SubPageCraftingFurnitureReceiverCoinOnlyTransition> coins;
    std::shared_ptr<SubPageCraftingFurnitureTransition> crafting;
    std::shared_ptr<SubPageTutorialCraftingFurnitureTransition> tutorialCrafting;
};

// Each case sends one harvest and checks the window on top of the stack, the amounts bound to it
// and both balances. An item takes precedence over a payout: its rarity and the harvest count
// choose among three windows, and the balances stay as they were.
TEST_F(WorldEventsTest, AHarvestOpensTheWindowOfItsRewardAndTakesTheServersBalances) {
    RewardWindows windows;
    auto pot = [](::RarityCategory rarity) {
        auto plant =
            std::make_shared<PlantModel>(1, "Plant_01", "Plant", 1, google::protobuf::Timestamp{}, rarity);
        return std::make_shared<PotModel>(0, ::PotStateEnum::GROW, 0, 0, 0, 10, 0, plant);
    };
    auto item = std::make_shared<Domain::Avatar::AvatarItem>(1, Domain::Enums::ItemType::Accessories, "a",
                                                             "A", 1, true, "", true, "", false, false, false);
    struct Case {
        const char* name;
        ::RarityCategory rarity;
        bool item;
        int32_t logCount, coin, token;
        std::shared_ptr<PopupTransition> opened;
        std::vector<int64_t> shown;  // the amounts a payout window shows
        // Tells whether the server's balances are taken over. The balances start at 1 in each
        // case, so an untouched value is easy to tell from 700 or 40.
        bool paid;
    };
    // Doubling applies to the amounts shown: a rare plant with 50 coins shows 100, one with 3
    // tokens and 10 coins shows {6, 20}, and a common plant keeps {3, 10}. The largest case widens
    // INT32_MAX to 64 bits before multiplying, since 4294967294 does not fit into an int32_t.
    const Case cases[] = {
        {"mystery item, first harvest", ::MYSTERY, true, 1, 5, 0, windows.mystery, {}, false},
        {"item, first harvest", ::COMMON, true, 1, 5, 0, windows.first, {}, false},
        {"item, later harvest", ::RARE, true, 3, 5, 0, windows.reward, {}, false},
        {"rare plant, coins only", ::RARE, false, 3, 50, 0, windows.coins, {100}, true},
        // Every alien plant doubles, mystery plants included; a common one does not.
        {"seasonal plant, coins only", ::SEASONAL, false, 3, 50, 0, windows.coins, {100}, true},
        {"mystery plant, coins only", ::MYSTERY, false, 3, 50, 0, windows.coins, {100}, true},
        {"mystery plant, tokens and coins", ::MYSTERY, false, 3, 10, 3, windows.tokens, {6, 20}, true},
        {"common plant, coins only", ::COMMON, false, 3, 50, 0, windows.coins, {50}, true},
        // The windows take 64-bit amounts: the largest sale doubled is shown whole.
        {"rare plant, the largest sale",
         ::RARE,
         false,
         3,
         INT32_MAX,
         0,
         windows.coins,
         {int64_t{INT32_MAX} * 2},
         true},
        {"rare plant, tokens and coins", ::RARE, false, 3, 10, 3, windows.tokens, {6, 20}, true},
        {"tokens and coins", ::COMMON, false, 3, 10, 3, windows.tokens, {3, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GoldValue.SetValue(1);
        world->CraftingTokenValue.SetValue(1);
        PotHarvest harvest;
        harvest.AvatarItemData = c.item ? item : nullptr;
        harvest.PotModel = pot(c.rarity);
        harvest.PlantLogCount = c.logCount;
        harvest.GrowRewardCoin = c.coin;
        harvest.GrowRewardToken = c.token;
        harvest.UserCoin = 700;
        harvest.UserToken = 40;
        EventCenter::Broadcast(QMGameEvent::POT_HARVEST_RESPONSE, harvest);
        Frames(3);
        // Guards the call to back() below, which must not be made on an empty list.
        ASSERT_FALSE(popups->PopupList().empty());
        EXPECT_EQ(popups->PopupList().back().PopupTransition, c.opened);
        if (c.opened == windows.coins) {
            EXPECT_EQ(windows.coins->Datum<0>(), c.shown[0]);
        }
        // The token window takes its tokens first and its coins second, which is the order of the
        // amounts in the case table.
        if (c.opened == windows.tokens) {
            EXPECT_EQ(windows.tokens->Datum<0>(), c.shown[0]);
            EXPECT_EQ(windows.tokens->Datum<1>(), c.shown[1]);
        }
        EXPECT_EQ(world->GoldValue.Value(), c.paid ? 700 : 1);
        // The token balance is taken only when the harvest paid tokens. A coins-only harvest
        // leaves it at 1, even though the message carries a token balance of 40.
        EXPECT_EQ(world->CraftingTokenValue.Value(), c.paid && c.token > 0 ? 40 : 1);
        // The window on top is read with back(), so each case has to start with an empty stack;
        // one left open could pass for the next case's window.
        popups->CloseAllImmediately();
        Frames(1);
    }
}

TEST_F(WorldEventsTest, ASeedPurchaseShowsTheToastOrTheShortage) {
    // The history is static and may hold notices from earlier tests, while the checks below count
    // from zero.
    NotEnoughCurrencyNotice::History().clear();
    // The price is remembered on the controller when the purchase is requested, because the
    // refusal does not carry it in this test. The shortage is worked out from it: 250 needed, 100
    // owned, 150 missing.
    world->CoinForBuySeed = 250;
    world->GoldValue.SetValue(100);
    ::Response_PotSeedBuy refused;
    refused.set_error(static_cast<::Error>(10));
    EventCenter::Broadcast(QMGameEvent::BUY_SEED_RESULT, refused);
    ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
    EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, 150);
    EXPECT_FALSE(NotEnoughCurrencyNotice::History()[0].isCash);
    // A refusal leaves the coins alone; only an accepted purchase brings a new balance.
    EXPECT_EQ(world->GoldValue.Value(), 100);

    // Refused while the coins already cover the seed: nothing is missing, so no notice.
    world->GoldValue.SetValue(300);
    EventCenter::Broadcast(QMGameEvent::BUY_SEED_RESULT, refused);
    EXPECT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);

    ::Response_PotSeedBuy bought;
    // The server's balance is taken as it stands: coins go from 300 to 40, not to 300 less the
    // remembered price of 250.
    bought.set_user_coin(40);
    EventCenter::Broadcast(QMGameEvent::BUY_SEED_RESULT, bought);
    EXPECT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
    EXPECT_EQ(world->GoldValue.Value(), 40);
}

// The same list of levels is broadcast in every case; the tutorial state and the remembered
// selection decide which window opens, if any. The loading levels closed in the process are
// checked as well, since a wrong count would leave the loading screen up or take it away too
// early.
TEST_F(WorldEventsTest, ACraftingLogOpensTheWindowTheRequestAskedFor) {
    using Domain::Environment::CraftingFurnitureTypeEnum;
    RewardWindows windows;
    auto level = [](CraftingFurnitureTypeEnum type, ::Craft_CraftEffectType effect, bool buyable) {
        auto data =
            std::make_shared<Domain::Environment::CraftingData>(1, "n", "d", type, effect, 0, nullptr);
        return std::make_shared<Domain::Environment::CraftingLevelData>(1, 1, 0, 0, 0, "p", "t", data,
                                                                        buyable, 5);
    };
    // Each line differs in type, effect and whether it can be bought. The third has type NONE and
    // belongs to none of the three groups checked below, so it must not turn up in any of them.
    const std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels{
        level(CraftingFurnitureTypeEnum::QUEST, ::Craft::QUEST_SHIELD, true),
        level(CraftingFurnitureTypeEnum::GREENHOUSE, ::Craft::PLANT_WATER, false),
        level(CraftingFurnitureTypeEnum::NONE, ::Craft::PLANT_WATER, true),
        level(CraftingFurnitureTypeEnum::FISHING, ::Craft::QUEST_SHIELD, false),
    };
    // The controller reads the tutorial state through this header, so it has to be in place before
    // the first broadcast.
    auto* header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
    world->HeaderTopGroupAView = header;
    auto levelsOpen = [&] { return LoadingShortTransition::Current()->LoadingCount(); };

    struct Case {
        const char* name;
        bool tutorialDone;
        CraftingFurnitureTypeEnum select;
        ::Craft_CraftEffectType effect;
        std::shared_ptr<CommonSubPageTransition> opened;  // none: nothing opens
        int levelsClosed;
    };
    // A running tutorial wins over the selection. QUEST with QUEST_SHIELD matches the first line,
    // which can be bought, so the window opens without closing a loading level. GREENHOUSE with
    // PLANT_PEST matches no line at all, so nothing opens and no level is closed.
    const Case cases[] = {
        {"tutorial running", false, CraftingFurnitureTypeEnum::QUEST, ::Craft::QUEST_SHIELD,
         windows.tutorialCrafting, 1},
        {"no selection", true, CraftingFurnitureTypeEnum::NONE, ::Craft::PLANT_WATER, windows.crafting, 1},
        {"a buyable line selected", true, CraftingFurnitureTypeEnum::QUEST, ::Craft::QUEST_SHIELD,
         windows.crafting, 0},
        {"nothing buyable selected", true, CraftingFurnitureTypeEnum::GREENHOUSE, ::Craft::PLANT_PEST,
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        header->SetCurrentTutorialLog(c.tutorialDone, c.tutorialDone, true);
        world->CraftingFurnitureTypeEnumSelect = c.select;
        world->CraftEffectTypeSelect = c.effect;
        // Two levels are opened so that the count can drop by one and still leave loading active;
        // the check compares against the count taken just after.
        LoadingShortTransition::StartLoading(true);
        LoadingShortTransition::StartLoading(true);
        const int before = levelsOpen();
        // Both windows live through all the cases. Emptying their data first makes sure that the
        // groups found later were bound by this broadcast and not by an earlier case.
        windows.crafting->BindData(nullptr);
        windows.tutorialCrafting->BindData(nullptr);
        EventCenter::Broadcast(QMGameEvent::CRAFTING_LOG_FURNITURE, levels);
        // Read before any frame is stepped, so it sees only what the handler closed and not what
        // the opening window does to the count afterwards.
        EXPECT_EQ(levelsOpen(), before - c.levelsClosed);
        Frames(3);
        if (!c.opened) {
            EXPECT_TRUE(popups->PopupList().empty());
        } else {
            ASSERT_FALSE(popups->PopupList().empty());
            EXPECT_EQ(popups->PopupList().back().PopupTransition, c.opened);
            const auto& grouped = c.opened == windows.crafting ? windows.crafting->Datum<0>()
                                                               : windows.tutorialCrafting->Datum<0>();
            ASSERT_TRUE(grouped);
            EXPECT_EQ(grouped->Greenhouse, decltype(levels){levels[1]});
            EXPECT_EQ(grouped->Fishing, decltype(levels){levels[3]});
            EXPECT_EQ(grouped->Quest, decltype(levels){levels[0]});
        }
        popups->CloseAllImmediately();
        // The loading screen is shared between the cases, so its count and the object itself are
        // cleared, with one frame for the removal to take effect.
        LoadingShortTransition::Current()->ResetLoadingSetting();
        LoadingShortTransition::Current()->Destroy();
        Frames(1);
    }
}

TEST_F(WorldEventsTest, PotsFillTheirSlotsAndABadIndexIsIgnored) {
    using Pots = std::vector<std::shared_ptr<::PotModel>>;
    ShowRoom();
    // The page view used in these tests records the calls it gets, which makes the number of
    // redraws countable.
    auto* page =
        router->CurrentPageTransition()->PageInstance()->GetComponent<worldtest::RecordingPageView>();
    // Two slots, so the valid indices are 0 and 1. Index 2 is the first one past the end, and -1
    // checks the lower bound.
    world->ListPotModels = {std::make_shared<::PotModel>(0), std::make_shared<::PotModel>(1)};
    auto grown = [](int32_t index) {
        return std::make_shared<::PotModel>(index, ::PotStateEnum::GROW, 5, 1, 0, 3, 10, nullptr);
    };
    // One message mixes a valid index with two bad ones: slot 1 must be filled although 2 and -1
    // are skipped, and the list must not grow to make room for them.
    EventCenter::Broadcast(QMGameEvent::POTS_ADD_RESPONSE, Pots{grown(1), grown(2), grown(-1)});
    EventCenter::Broadcast(QMGameEvent::POTS_UPDATE_RESPONSE, Pots{grown(0), grown(7)});
    ASSERT_EQ(world->ListPotModels.size(), 2u);
    EXPECT_EQ(world->ListPotModels[0]->PotStateEnum, ::PotStateEnum::GROW);
    EXPECT_EQ(world->ListPotModels[1]->PotStateEnum, ::PotStateEnum::GROW);
    EventCenter::Broadcast(QMGameEvent::POT_REMOVE_RESPONSE, int32_t{1});
    EventCenter::Broadcast(QMGameEvent::POT_REMOVE_RESPONSE, int32_t{2});
    ASSERT_EQ(world->ListPotModels.size(), 2u);
    // Removing a pot keeps its slot and only sets its state to UNABLE, so the list stays at two
    // entries and the index of every other pot remains valid.
    EXPECT_EQ(world->ListPotModels[1]->PotStateEnum, ::PotStateEnum::UNABLE);
    EXPECT_EQ(world->ListPotModels[0]->PotStateEnum, ::PotStateEnum::GROW);
    // Each answer that stored a pot redraws the pots once; the refused removal does not.
    EXPECT_EQ(page->PotRefreshes, (std::vector<bool>{false, false, false}));
    EventCenter::Broadcast(QMGameEvent::USER_COUNT_FERTILIZER_RESPONSE, int32_t{4});
    EXPECT_EQ(world->UserFertilizerCount, 4);
}

TEST_F(WorldEventsTest, CraftingLevelsReachAHomesPageOnceItIsThere) {
    using Levels = std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>>;
    // The braces make a list with one null entry, not an empty list, as the size of 1 checked
    // below shows. The content does not matter, because only the storing and the delivery are
    // tested.
    const Levels levels{nullptr};
    // A world room whose page is not cached: only stored.
    EventCenter::Broadcast(QMGameEvent::CRAFTING_LEVEL_PLANTS_FURNITURE, levels);
    EXPECT_EQ(world->ListCraftingDatas.size(), 1u);
    // A home being joined: the levels wait for its page.
    world->HomeSettingResponse.emplace(Networks::Factory::ErrorType::None);
    EventCenter::Broadcast(QMGameEvent::CRAFTING_LEVEL_PLANTS_FURNITURE, levels);
    ShowRoom();
    Frames(5);
    auto* page =
        router->CurrentPageTransition()->PageInstance()->GetComponent<worldtest::RecordingPageView>();
    // Two broadcasts but one delivery: the levels sent while no home was being joined are not
    // handed to the page afterwards.
    EXPECT_EQ(page->CraftingLevelUpdates.size(), 1u);
}

}  // namespace
