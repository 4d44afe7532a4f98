// A steady frame of a full world scene searches nothing: what the frame loop, the drawing path and the
// game's rows need every frame or every message is held, not looked up in the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ShellScene.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "protocol/LengthPrefix.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/CommonPopupTable.h"
#include "tests/world/RoomPageFixture.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

// The folder goes to RegisterRoomPage, to the shell and to TearDown's Unregister. All of them need
// the same string, because the page is stored and found by a path built from it.
constexpr std::string_view Folder = "Test/SteadyFramePages";
// The traffic names both ids, so SetUp gives the world a profile for Own and a character
// controller for Other before the first Frame.
constexpr uint64_t Own = 7;
constexpr uint64_t Other = 8;

// Walks back and forth, as the characters and monsters of a room do.
class Drifter : public engine::Component {
public:
    // Grows without being wrapped; Update shows its fraction alone. The starting value decides
    // where the walk begins.
    float phase = 0;

protected:
    void Update() override {
        phase += 0.05f;
        // The cast drops the whole part, so a phase of 2.35 gives x 0.35. A new position on each
        // update keeps the transforms changing, so the measured frames are not idle ones.
        transform()->SetPosition({static_cast<float>(phase - static_cast<int>(phase)), 0.5f, 0});
    }
};

std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, "P" + std::to_string(id), true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0,
        0, 0, std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// One room's traffic for a frame: movement most of all, chat, furniture and monster updates.
std::string RoomTraffic(int frame) {
    std::string stream;
    for (int i = 0; i < 20; ++i) {
        Response r;
        // Over 20 messages i % 10 runs through its values twice: 4 chats (1, 2, 11, 12), 2
        // furniture moves (4, 14), 2 monster updates (6, 16) and 12 avatar states for the rest.
        switch (i % 10) {
            case 1:
            case 2:
                r.mutable_chat()->set_user_id(Other);
                r.mutable_chat()->set_message("see you at the wharf " + std::to_string(frame));
                break;
            case 4: {
                auto* furni = r.mutable_room_furni_move()->mutable_room_furni();
                // The ids come out as 504 and 514 in each frame, so the traffic keeps naming the
                // same two pieces.
                furni->set_room_furni_id(500 + i);
                furni->set_room_furni_x(32 * i);
                furni->set_room_furni_y(-16 * i);
                furni->mutable_furni()->set_furni_id(12);
                furni->mutable_furni()->set_furni_name("lamp");
                furni->mutable_furni()->mutable_category()->set_category_id(3);
                break;
            }
            case 6: {
                auto* mob = r.mutable_env_mob_update()->add_env_mobs();
                mob->set_env_mob_id(900);
                mob->set_env_mob_x(100 + frame);
                mob->set_env_mob_y(40);
                mob->mutable_mob()->set_mob_id(4);
                mob->mutable_mob()->set_mob_hp(30);
                break;
            }
            default: {
                auto* state = r.mutable_avatar_state_update()->add_avatar_states();
                // Odd i goes to Other and even i to Own: 8 of the 12 states are Other's (3, 5, 7,
                // 9, 13, 15, 17, 19) and 4 are Own's (0, 8, 10, 18).
                state->set_user_id(i % 2 ? Other : Own);
                // The frame number shifts x, so no frame repeats the last one: i = 3 gives 108 in
                // frame 5 and 109 in frame 6.
                state->set_position_x(100 + frame + i);
                state->set_position_y(200 - i);
                state->set_walking(RIGHT);
                break;
            }
        }
        std::string body = r.SerializeAsString();
        std::vector<uint8_t> prefix;
        // Each body follows its own length, so the receiver can cut 20 messages out of one run of
        // bytes.
        protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), prefix);
        stream.append(prefix.begin(), prefix.end());
        stream += body;
    }
    return stream;
}

class SteadyFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        // A static flag that outlives the test; TearDown puts it back to false.
        SceneDirector::NoNeedRestartGame = true;
        auto page = worldtest::RegisterRoomPage(Folder);
        RegisterCommonPopups();
        auto shell = BuildShellScene(scene, {nullptr, {}, std::string(Folder)});
        world = shell.world;
        router = shell.router;
        // The world controller makes a placeholder profile when it starts, so this step comes
        // before the real profile is assigned.
        scene.Step(0.05f);
        world->CurrentUserProfile = Profile(Own);
        auto* other = scene.CreateObject("Other")->AddComponent<OtherCharacterController>();
        world->AddedOtherUser(Profile(Other), other);
        auto shown = router->StartRoutine(router->Transition(page, true));
        // At most 200 steps, 10 seconds of scene time. A transition that hangs then fails the
        // assertion below instead of looping for ever.
        for (int i = 0; i < 200 && shown.IsRunning(); ++i) scene.Step(0.05f);
        ASSERT_FALSE(shown.IsRunning());
        socket = scene.FindObjectOfType<SocketConnect>();
        ASSERT_NE(socket, nullptr);
    }
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "RoomPage"));
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::CommonPopups,
                                                                   TransitionLoader::PopupAssetName(row.id)));
        EventCenter::ResetForTests();
    }

    // The room's furniture, monsters and players: 400 objects, 100 of them sprites that move.
    void FillTheRoom() {
        auto texture = engine::Texture2D::Create(16, 16, "thing");
        auto sprite = engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, "thing");
        // Each group is one parent with 19 children, so 20 groups make 400 objects.
        for (int group = 0; group < 20; ++group) {
            auto* parent = scene.CreateObject("group" + std::to_string(group));
            for (int i = 0; i < 19; ++i) {
                auto* o = scene.CreateObject("item" + std::to_string(i), parent->transform());
                // The running index goes from 0 to 379 and its multiples of four get a sprite,
                // which makes 95 of the 380 children.
                if ((group * 19 + i) % 4 != 0) continue;
                auto* r = o->AddComponent<engine::SpriteRenderer>();
                r->SetSprite(sprite);
                r->SetSortingOrder(i);
                o->AddComponent<Drifter>()->phase = static_cast<float>(i) / 19;
            }
        }
        // 200 labels, some of them nested, as the header and the chat hold them.
        auto* canvasObject = scene.CreateObject("Labels");
        canvasObject->AddComponent<engine::ui::Canvas>();
        engine::Transform* parent = canvasObject->transform();
        for (int i = 0; i < 200; ++i) {
            // Panels are made at 0, 50, 100 and 150, and parent then points at the newest one, so
            // each panel holds 50 labels.
            if (i % 50 == 0) {
                auto* panel = scene.CreateObject("Panel" + std::to_string(i), canvasObject->transform());
                panel->MakeRect()->sizeDelta = {300, 200};
                parent = panel->transform();
            }
            auto* label =
                scene.CreateObject("Label" + std::to_string(i), parent)->AddComponent<engine::ui::Text>();
            label->rectTransform()->sizeDelta = {120, 20};
            label->SetText("label " + std::to_string(i));
        }
    }

    // One frame as the game runs it: the room's messages through the real rows, the frame, the drawing.
    void Frame(int n) {
        const std::string traffic = RoomTraffic(n);
        // The bytes go straight into the socket's receiving side. The loop below empties the queue
        // before the step, so no message is carried over into the next frame.
        socket->ReceiveBytes(reinterpret_cast<const uint8_t*>(traffic.data()), traffic.size());
        while (socket->PendingSize() > 0) socket->DispatchPending();
        scene.Step(0.05f);
        // The time passed to the drawing advances by the same 0.05 as the step.
        offscreen.Render(scene, n * 0.05);
    }

    // The scene owns the objects behind the raw pointers below. It is declared before the
    // renderer, so the renderer is destroyed first.
    engine::Scene scene;
    engine::sdl::OffscreenRenderer offscreen{120, 80};
    GameController* world = nullptr;
    PageRouter* router = nullptr;
    SocketConnect* socket = nullptr;
};

TEST_F(SteadyFrameTest, AFullRoomsFrameSearchesNothing) {
    FillTheRoom();
    // The first frames find and keep what they need; after that the scene is not walked again.
    for (int n = 0; n < 5; ++n) Frame(n);
    // Shows that the world did find its page; otherwise a count that stands still could mean that
    // the frames had nothing to look for.
    ASSERT_NE(world->GameWorldHomePageViewData(), nullptr);
    // Taken after five warm-up frames. The next 20 must leave it exactly equal, so even one search
    // in one frame fails the test.
    const uint64_t before = scene.searchCount();
    for (int n = 5; n < 25; ++n) Frame(n);
    EXPECT_EQ(scene.searchCount(), before) << "a steady frame walked the whole scene";
    // Dropped messages would make the frames cheap for the wrong reason.
    EXPECT_EQ(socket->DroppedMessages(), 0);
}

// The lists the drawing path walks follow their members on and off, and a kept search result is found
// again when what it held goes.
TEST(SceneLists, FollowEnableDisableAndDestroyAndAKeptResultIsFoundAgain) {
    engine::Scene scene;
    // Asks the scene again at each call, so the checks below read the list as it is at that
    // moment.
    auto listed = [&] { return scene.Listed<engine::Renderer>().size(); };
    auto* a = scene.CreateObject("a")->AddComponent<engine::SpriteRenderer>();
    auto* b = scene.CreateObject("b")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(listed(), 2u);
    // A renderer leaves the list in two ways, by being disabled itself and by its object becoming
    // inactive. Each is tried on a different renderer so that neither hides the other.
    a->SetEnabled(false);
    EXPECT_EQ(listed(), 1u);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(listed(), 0u);
    a->SetEnabled(true);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(listed(), 2u);
    engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(listed(), 1u);
    EXPECT_EQ(scene.Listed<engine::Renderer>().front(), b);

    // With no camera in the scene the first Get searches and finds nothing. That empty answer is
    // kept too, which the unchanged count below shows.
    engine::FoundRef<engine::Camera> camera;
    EXPECT_EQ(camera.Get(), nullptr);
    const uint64_t searched = scene.searchCount();
    EXPECT_EQ(camera.Get(), nullptr);  // nothing became findable: no second walk
    EXPECT_EQ(scene.searchCount(), searched);
    auto* first = scene.CreateObject("first")->AddComponent<engine::Camera>();
    EXPECT_EQ(camera.Get(), first);
    EXPECT_EQ(camera.Get(), first);
    // The new camera costs one search: the first Get after its creation walks the scene and the
    // second uses the kept result.
    EXPECT_EQ(scene.searchCount(), searched + 1);
    auto* second = scene.CreateObject("second")->AddComponent<engine::Camera>();
    first->gameObject()->SetActive(false);
    EXPECT_EQ(camera.Get(), second);
    // The held camera is gone at once here, so Get must answer null and not a pointer to the
    // destroyed object.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(camera.Get(), nullptr);
}

}  // namespace
