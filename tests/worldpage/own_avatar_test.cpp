// The own avatar on a world page against the scripted game server: touches become walk requests, walk ends
// beyond a spawn point join the next room; other players bind, follow profile updates and hear attacks.

#include <chrono>

#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "tests/support/FrameClock.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/worldpage/WorldPageFixture.h"

namespace worldpagetest {
namespace {

using Domain::Enums::AvatarAction;
using std::chrono::milliseconds;

class OwnAvatarTest : public WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        engine::Screen::SetSize(800, 1000);
        scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        socket = scene.FindObjectOfType<SocketConnect>();
        if (!socket) socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
        auto* camera = scene.CreateObject("PlayCamera")->AddComponent<engine::Camera>();
        world->CameraForPlayMode = camera;
        viewModel->AddUser(User(Own, {0, 0}));
        page = BindPage(RoomEnum::Environment, EnviromentTypeEnum::TheShoppingStreet);
        Step(2, 0.02f);
    }
    // Walk requests that arrived, as "LEFT/UP" and the like; none when nothing came.
    std::vector<std::string> Walks() {
        std::vector<std::string> seen;
        while (auto request = server.NextRequest(milliseconds(150))) {
            if (request->payload_case() != Request::kWalk) continue;
            seen.push_back(::Direction_Name(request->walk().walking()) + "/" +
                           ::Direction_Name(request->walk().vertical()));
        }
        return seen;
    }
    float AvatarScreenY() const {
        return world->CameraForPlayMode->WorldToScreenPoint(own->transform()->position()).y;
    }
    // Ends a walk step at pixel (x, y).
    void EndWalkAt(float x, float y) {
        own->QueueForActionPositions.push_back(std::make_shared<const Characters::CharacterAction>(
            engine::Vector2{x / 100, y / 100}, engine::Vector2{}, AvatarDirection::Right,
            AvatarAction::MoveRight));
        Step(4, 0.02f);
    }
    void Neighbours(uint64_t left, uint64_t right, int32_t leftY = -30, int32_t rightY = -30) {
        Domain::World::JoinRoomWorld join;
        join.RoomType = Networks::Factory::EnumRoomType::Env;
        join.EnvRoomModel.emplace();
        join.EnvRoomModel->RoomKey = Networks::Factory::EnumRoomType::Env;
        world->RoomLeftRightSetting.emplace(join);
        world->RoomLeftRightSetting->RoomLeftId.set_id(left);
        world->RoomLeftRightSetting->RoomRightId.set_id(right);
        world->RoomLeftRightSetting->RoomSpawnLeftX = 100;
        world->RoomLeftRightSetting->RoomSpawnLeftY = leftY;
        world->RoomLeftRightSetting->RoomSpawnRightX = 700;
        world->RoomLeftRightSetting->RoomSpawnRightY = rightY;
    }
    std::vector<uint64_t> Joins() {
        std::vector<uint64_t> ids;
        testsupport::StepFrames(scene, 40, 0.02f);
        while (auto request = server.NextRequest(milliseconds(150)))
            if (request->payload_case() == Request::kJoinRoom)
                ids.push_back(request->join_room().room_key().id());
        return ids;
    }

    engine::ui::ScriptedInput input;
    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
    GameWorldHomePageView* page = nullptr;
};

TEST_F(OwnAvatarTest, TheTouchBandAboveAndBelowTheAvatarSetsTheVerticalIntent) {
    // Screen height 1000: h = 125, up from 87.5 pixels above, down from 37.5 below.
    struct Row {
        float offset;
        const char* vertical;
    };
    const Row rows[] = {{88, "UP"}, {87, "STOP"}, {-38, "DOWN"}, {-37.5f, "STOP"}};
    for (const Row& row : rows) {
        input.Press({100, AvatarScreenY() + row.offset});
        Step(2, 0.02f);
        input.Release();
        Step(2, 0.02f);
        const auto walks = Walks();
        ASSERT_EQ(walks.size(), 2u) << row.offset;
        EXPECT_EQ(walks[0], std::string("LEFT/") + row.vertical) << row.offset;
        EXPECT_EQ(walks[1], std::string("STOP/") + row.vertical) << row.offset;
    }
}

TEST_F(OwnAvatarTest, ARequestGoesOutOnlyWhenTheHorizontalRequestChanges) {
    const float y = AvatarScreenY();
    input.Press({100, y});
    Step(5, 0.02f);
    input.MoveTo({600, y});
    Step(5, 0.02f);
    input.Release();
    Step(3, 0.02f);
    EXPECT_EQ(Walks(), (std::vector<std::string>{"LEFT/STOP", "RIGHT/STOP", "STOP/STOP"}));

    // The exact middle asks for nothing; a drag of the world sends nothing until it is lifted.
    input.Press({400, y});
    Step(3, 0.02f);
    input.Release();
    Step(2, 0.02f);
    EXPECT_TRUE(Walks().empty());
    input.Press({100, y});
    Step(2, 0.02f);
    world->IsDragging = true;
    input.MoveTo({700, y});
    Step(3, 0.02f);
    input.Release();
    Step(2, 0.02f);
    world->IsDragging = false;
    Step(2, 0.02f);
    EXPECT_EQ(Walks(), (std::vector<std::string>{"LEFT/STOP", "STOP/STOP"}));
}

TEST_F(OwnAvatarTest, ATouchOnTheInterfaceStopsOnceAndLockedInputSendsNothing) {
    const float y = AvatarScreenY();
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* button = scene.CreateObject("Button", canvas->transform());
    engine::RectTransform* rect = button->MakeRect();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->sizeDelta = {200, 200};
    rect->anchoredPosition = {0, 0};
    button->AddComponent<engine::ui::Image>();

    // Onto the button while walking: one Stop, then nothing while the touch stays there. The button lies
    // far below the avatar, so the moved touch's downward intent rides on that Stop.
    input.Press({600, y});
    Step(2, 0.02f);
    input.MoveTo({100, 100});
    Step(5, 0.02f);
    input.Release();
    Step(2, 0.02f);
    EXPECT_EQ(Walks(), (std::vector<std::string>{"RIGHT/STOP", "STOP/DOWN"}));

    // The keyboard applies the release rule; a lock ignores touches entirely.
    input.Press({600, y});
    Step(2, 0.02f);
    world->IsKeyShowing = true;
    Step(2, 0.02f);
    input.Release();
    Step(2, 0.02f);
    world->IsKeyShowing = false;
    Step(2, 0.02f);
    EXPECT_EQ(Walks(), (std::vector<std::string>{"RIGHT/STOP", "STOP/STOP"}));
    own->SetMoveState(true);
    input.Press({100, y});
    Step(3, 0.02f);
    input.Release();
    Step(2, 0.02f);
    EXPECT_TRUE(Walks().empty());
}

TEST_F(OwnAvatarTest, AWalkEndBeyondASpawnPointJoinsTheNeighbourOnce) {
    struct Row {
        const char* label;
        uint64_t left, right;
        float x, y;
        bool questDone;
    };
    // None of these joins; a pending join would hold back the next row, so the joining case comes last.
    const Row rows[] = {
        {"no right neighbour", 4, 0, 750, -30, true},
        {"another row", 4, 6, 50, -40, true},
        {"inside the room", 4, 6, 400, -30, true},
        {"quest tutorial not done", 4, 6, 750, -30, false},
    };
    for (const Row& row : rows) {
        header->SetCurrentTutorialLog(true, row.questDone, false);
        Neighbours(row.left, row.right);
        EndWalkAt(row.x, row.y);
        EXPECT_TRUE(Joins().empty()) << row.label;
    }
    // -0.3 x 100 is not -30 in single precision; the row still counts. Two walk ends send one join.
    header->SetCurrentTutorialLog(true, true, false);
    Neighbours(4, 6);
    EndWalkAt(50, -30);
    EndWalkAt(50, -30);
    EXPECT_EQ(Joins(), std::vector<uint64_t>{4});
}

TEST_F(OwnAvatarTest, TheForestTutorialWalksRightIntoItsMonsterRoom) {
    InTutorial(true, false, 105);
    Neighbours(4, 6);
    EndWalkAt(750, -30);
    // The join waits behind the loading cover; the tutorial's own requests may come first.
    std::optional<Request> request;
    for (int i = 0; i < 40 && !request; ++i) {
        testsupport::StepFrames(scene, 5, 0.02f);
        while (auto next = server.NextRequest(milliseconds(20)))
            if (next->payload_case() == Request::kJoinRoom) request = next;
    }
    ASSERT_TRUE(request);
    EXPECT_EQ(request->join_room().room_key().room_type(), ::RoomKey::ENV_TUTORIAL);
}

TEST_F(OwnAvatarTest, DeathWaitsFourTenthsKeepsItsCountdownWhileDeadAndRevivalHidesIt) {
    auto* bubble = own->CharacterBubbleController.Get();
    own->ShowingDeadStatus(5);
    Run(0.36f, 0.02f);
    EXPECT_FALSE(own->IsDead()) << "the dead look waits 0.4 s";
    Run(0.06f, 0.02f);
    EXPECT_TRUE(own->IsDead());
    ASSERT_TRUE(bubble->_deadTimerObject->activeSelf());
    Run(1.0f, 0.02f);
    const std::string shown = bubble->_textDeadTimer->text();
    EXPECT_NE(shown.find('4'), std::string::npos) << shown;

    // Another dead status while dead neither restarts the countdown nor the look.
    own->ShowingDeadStatus(9);
    Run(1.0f, 0.02f);
    EXPECT_NE(bubble->_textDeadTimer->text().find('3'), std::string::npos) << bubble->_textDeadTimer->text();
    EXPECT_TRUE(own->IsDead());

    own->ShowAliveStatus(false);
    Step(2, 0.02f);
    EXPECT_FALSE(own->IsDead());
    EXPECT_FALSE(bubble->_deadTimerObject->activeSelf());
}

TEST_F(OwnAvatarTest, OtherPlayersBindFollowUpdatesAndHearAttacksByDistance) {
    auto user = User(5, {1.5f, 0});
    user->AvatarState->WalkingDirection = AvatarDirection::Right;
    viewModel->AddUser(user);
    Step(1, 0.02f);
    auto* other = world->GetOtherCharacterById(5);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->QueueForActionPositions.empty());

    // The user-update listener renames the player over this screen.
    auto update = Profile(5);
    update->SetName("Rowan");
    update->IsVipUser().SetValue(true);
    SocketHandler::Instance()->ListenerForUpdateUser(update);
    EXPECT_EQ(other->UserProfile()->Username(), "Rowan");
    EXPECT_EQ(other->CharacterBubbleController->Username(), "Rowan");
    EXPECT_TRUE(other->UserProfile()->IsVipUser().Value());

    // Only the bound player's attack queues; 1.5 units from the own avatar it sounds at half volume.
    EventCenter::Broadcast(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE, PlayerAttackModel{404, 1, 1});
    EXPECT_TRUE(other->QueueForActionPositions.empty());
    other->transform()->SetLocalPosition({1.5f, 0, 0});
    EventCenter::Broadcast(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE, PlayerAttackModel{5, 1, 1});
    ASSERT_EQ(other->QueueForActionPositions.size(), 1u);
    Run(0.6f, 0.02f);
    EXPECT_NEAR(other->LastAttackVolume(), 0.5f, 1e-4);
    EXPECT_EQ(other->LastPlayedState(), "AttackNormalAnimation");
}

}  // namespace
}  // namespace worldpagetest
