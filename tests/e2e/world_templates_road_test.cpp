// The world as the game's own page templates and the shipped content build it, played in this process
// against the local stand-in as a new player would: a monster beaten in the forest flashes at each hit and
// drops coins that fly to the header and bring the server's balance; a tap on another
// player shows the profile button over that player; the ocean shows the player in the boat, name and
// all; the profile window draws the worn avatar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "characters/AvatarProfileFullView.h"
#include "characters/AvatarView.h"
#include "characters/CharacterBubbleController.h"
#include "characters/MountBehaviour.h"
#include "characters/NPCMonsterController.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "screens/PageTransitions/GameWorldLostPageTransition.h"
#include "shell/ContentBundleManager.h"
#include "shell/QuestLoader.h"
#include "shell/account/SubPageGameMenuView.h"
#include "shell/account/SubPageMyProfileView.h"
#include "shell/account/SubPageNewsWebviewView.h"
#include "shell/navigation/PageRouter.h"
#include "shell/startup/GameUILoginPageView.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/RegionCamera.h"
#include "world/hud/CoinEffectView.h"
#include "world/effects/LootObjectView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
using testsupport::ClientDriver;

template <class View>
View* Showing(engine::Scene& scene) {
    View* view = scene.FindObjectOfType<View>();
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

class WorldTemplatesRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        ContentBundleManager::ResetForTesting();
        stack = std::make_unique<StackProcess>(std::vector<std::string>{"--content", QM_CONTENT_DIR},
                                               (temp.Path() / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "the stack did not start";
    }
    void TearDown() override {
        client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    engine::Scene& Scene() { return client->Scene(); }
    GameController* World() { return GameController::Instance(); }
    bool Tappable(const engine::Ref<engine::ui::Button>& button) {
        return button && button->gameObject()->activeInHierarchy() && client->Tappable(*button);
    }
    // What the player sees, kept for a look when QM_RENDER_DUMP names a folder.
    void Dump(const std::string& name) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*client->Draw(), std::string(dir) + "/" + name + ".png");
    }
    ::testing::AssertionResult Reach(const std::function<bool()>& done, const std::string& name,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        if (client->StepUntil(done, timeout)) return ::testing::AssertionSuccess();
        Dump("stuck-" + name);
        std::ifstream log(temp.Path() / "stack.log");
        return ::testing::AssertionFailure() << "never reached: " << name << "\nthe stack's log:\n"
                                             << std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }
    template <class View>
    void TapWhenShown(const std::function<engine::Ref<engine::ui::Button>(View&)>& button, const std::string& name) {
        ASSERT_TRUE(Reach(
            [&] {
                auto* view = Showing<View>(Scene());
                return view && Tappable(button(*view));
            },
            name));
        client->Frames(30);  // once it has stood a moment
        client->Tap(*button(*Showing<View>(Scene())));
    }
    template <class View>
    void CloseGreeting(const std::string& name) {
        TapWhenShown<View>([](View& v) { return v._buttonClose; }, name);
        ASSERT_TRUE(Reach([&] { return !Showing<View>(Scene()); }, name + " closed"));
    }

    // From a first start to the landing page, tapping as a player would.
    void PlayToTheLandingPage() {
        const std::string http = stack->HttpBase();
        client = std::make_unique<ClientDriver>(
            std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(stack->GamePort()),
                                     "--remote-settings", http, "--content-store", http + "content/",
                                     "--probe", http + "probe"},
            temp.Path() / "data");
        TapWhenShown<SubPageConfirmDownloadContentBundleView>([](auto& v) { return v._buttonContinues; },
                                                              "download confirmation");
        TapWhenShown<SubPageGDPRView>([](auto& v) { return v._buttonYes; }, "consent window");
        ASSERT_TRUE(Reach([&] { return !Showing<SubPageGDPRView>(Scene()); }, "consent closed"));
        TapWhenShown<GameUILoginPageView>([](auto& v) { return v._buttonGuestLogin; }, "guest button");
        TapWhenShown<SubPageGuestLoginView>([](auto& v) { return v._buttonYes; }, "guest warning");
        CloseGreeting<SubPageFriendListInviteFacebookView>("invite page");
        CloseGreeting<SubPageFriendListFacebookOnlyView>("friends window");
        CloseGreeting<SubPageNewsWebviewView>("news window");
    }

    // Joins a public room as the navigator's banners and the play files' join step ask, and waits for
    // the own avatar to stand on that room's page.
    void JoinRoom(uint64_t room) {
        ASSERT_TRUE(SocketHandler::Instance());
        SocketHandler::Instance()->JoinRoomTypeEnv(room, false, ::STOP);
        ASSERT_TRUE(Reach(
            [&] {
                auto* world = World();
                auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
                return page && page->gameObject()->activeInHierarchy() && world->UserCharacterController &&
                       world->UserCharacterController->transform()->IsChildOf(page->transform()) &&
                       world->CurrentEnvironment() && world->CurrentEnvironment()->RoomKey == room;
            },
            "room " + std::to_string(room)));
        // The join's fade ends before the world takes touches.
        client->Frames(90);
    }

    // Steps frames at the real clock's pace (1/60 s each, as the running client steps them) until `done` has
    // held for `holdFrames` frames in a row.
    ::testing::AssertionResult Paced(const std::function<bool()>& done, const std::string& name,
                                     std::chrono::milliseconds timeout, int holdFrames = 1) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int held = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
            held = done() ? held + 1 : 0;
            if (held >= holdFrames) return ::testing::AssertionSuccess();
            client->Frames(1);
            std::this_thread::sleep_until(next);
        }
        return Reach([] { return false; }, name, std::chrono::milliseconds(0));
    }
    // Holds a touch in the screen's half on the target's side until the own avatar stands over it; the walk is
    // the server's, so the avatar moves only while the touch is down and the stand-in's states come back.
    bool WalkOnto(UserCharacterController& own, float x) {
        const bool left = x < own.transform()->position().x;
        const engine::Vector2 avatar = OnScreen(own.transform()->position());
        client->Press({left ? avatar.x - 200 : avatar.x + 200, avatar.y});
        const bool there = Paced(
            [&] {
                const float at = own.transform()->position().x;
                return left ? at <= x + 0.04f : at >= x - 0.04f;
            },
            "the walk", std::chrono::seconds(10));
        client->Release();
        return there;
    }

    engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 screen = World()->CameraForPlayMode->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    testing_support::TempFolder temp;
    std::unique_ptr<StackProcess> stack;
    std::unique_ptr<ClientDriver> client;
};

TEST_F(WorldTemplatesRoadTest, AMonsterBeatenInTheForestFlashesAtEachHitAndDropsCoinsThatBringTheServersBalance) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    GameController* world = World();
    const int64_t before = world->GoldValue.Value();
    JoinRoom(11);
    if (HasFatalFailure()) return;
    auto* own = world->UserCharacterController.Get();
    ASSERT_TRUE(own);

    // The fight runs on the stand-in's clock: from here on the frames go at the real clock's pace, as the
    // running client's do, or the monster's attacks would come several times too often.
    auto* page = world->GameWorldHomePageViewData();
    NPCMonsterController* monster = nullptr;
    ASSERT_TRUE(Reach(
        [&] {
            monster = page->gameObject()->GetComponentInChildren<NPCMonsterController>();
            return monster != nullptr;
        },
        "the monster"));
    const engine::Ref<NPCMonsterController> fought(monster);
    // The stand-in puts the trail's monster 2.4 units left of the spawn point; the avatar walks up to it.
    ASSERT_TRUE(WalkOnto(*own, own->transform()->position().x - 2.2f)) << "the avatar never reached the monster";
    Dump("forest-fight");

    // Each of the player's hits flashes the monster: the weapon's clip marks the moment on the page.
    float flash = 0;
    LootObjectView* coins = nullptr;
    ASSERT_TRUE(Paced(
        [&] {
            if (fought && !fought->_spriteRenderers.empty() && fought->_spriteRenderers.front())
                flash = std::max(flash, fought->_spriteRenderers.front()->material()->GetFloat("_HitEffectBlend"));
            for (auto* loot : Scene().FindObjectsOfType<LootObjectView>()) {
                if (loot->gameObject()->activeInHierarchy() && !loot->IsTreasure() &&
                    LootObjectView::IsCoinLoot(loot->ShownLoot().loot_id()))
                    coins = loot;
            }
            return coins != nullptr;
        },
        "the coin drop", std::chrono::seconds(30)));
    EXPECT_GT(flash, 0.5f) << "the monster never flashed at a hit";
    ASSERT_TRUE(world->CurrentUserProfile && world->CurrentUserProfile->CombatDataModel);
    EXPECT_GT(world->CurrentUserProfile->CombatDataModel->CurrentHp, 50) << "the monster outhit the fight";
    // The drop is drawn from its item's own sprite and outline, and its tooltip stays down after the tutorials.
    EXPECT_TRUE(coins->_spriteRendererForLoot && coins->_spriteRendererForLoot->sprite());
    EXPECT_TRUE(coins->_spriteRendererForLootOutline && coins->_spriteRendererForLootOutline->sprite());
    ASSERT_TRUE(coins->_tooltipGroup);
    EXPECT_FALSE(coins->_tooltipGroup->activeSelf());

    // Once it lies still the avatar walks onto it and the pickup goes out; the coins fly to the header.
    const engine::Ref<LootObjectView> drop(coins);
    ASSERT_TRUE(Paced(
        [&] {
            const engine::Vector2 v = drop->_rigidbody2D->velocity();
            return v.x * v.x + v.y * v.y < LootObjectView::AT_REST_SQUARED_SPEED;
        },
        "the coin drop at rest", std::chrono::seconds(3), 30));
    ASSERT_TRUE(WalkOnto(*own, drop->transform()->position().x)) << "the avatar never reached the coin drop";
    bool flying = false;
    ASSERT_TRUE(Paced(
        [&] {
            flying = flying || Scene().FindObjectOfType<CoinEffectView>() != nullptr;
            return world->GoldValue.Value() == before + 5;
        },
        "the coins' balance", std::chrono::seconds(10)))
        << "the header shows " << world->GoldValue.Value();
    EXPECT_TRUE(flying) << "the balance came without a coin flying";
    Dump("forest-coins");
}

TEST_F(WorldTemplatesRoadTest, ATapOnAnotherPlayerShowsTheProfileButtonOverThatPlayer) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(1);
    if (HasFatalFailure()) return;
    WireClient other(stack->GamePort());
    ASSERT_TRUE(other.Login("second-player"));
    auto joined = other.Join(RoomKey::ENV, 1);
    ASSERT_TRUE(joined && joined->join_room().success());
    OtherCharacterController* them = nullptr;
    ASSERT_TRUE(Reach(
        [&] {
            them = Scene().FindObjectOfType<OtherCharacterController>();
            return them && them->gameObject()->activeInHierarchy();
        },
        "the other player"));
    // Both stand on the room's spawn point: the own avatar walks off it first, holding a touch to its right.
    auto* own = World()->UserCharacterController.Get();
    const engine::Vector2 avatar = OnScreen(own->transform()->position());
    client->Press({avatar.x + 250, avatar.y});
    ASSERT_TRUE(Reach([&] { return own->transform()->position().x > them->transform()->position().x + 1.2f; },
                      "the own avatar walked away"));
    client->Release();
    client->Frames(60);
    // The tap lands on the middle of the other player's body.
    const engine::Vector3 middle = them->transform()->position() + engine::Vector3{0, 0.4f, 0};
    client->Press(OnScreen(middle));
    client->Release();
    auto* bubble = them->CharacterBubbleController.Get();
    ASSERT_TRUE(bubble && bubble->_buttonProfile);
    ASSERT_TRUE(Reach([&] { return bubble->_buttonProfile->gameObject()->activeInHierarchy(); },
                      "the other player's profile button"));
    Dump("other-player-profile-button");
    auto* ownBubble = own->CharacterBubbleController.Get();
    EXPECT_FALSE(ownBubble->_buttonProfile->gameObject()->activeInHierarchy()) << "the tap reached the own avatar";
}

TEST_F(WorldTemplatesRoadTest, TheOceanShowsThePlayerInTheBoatWithItsName) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(5);
    if (HasFatalFailure()) return;
    auto* own = World()->UserCharacterController.Get();
    ASSERT_TRUE(own->gameObject()->activeInHierarchy()) << "the character itself was hidden";
    ASSERT_TRUE(own->AvatarTransform);
    EXPECT_FALSE(own->AvatarTransform->gameObject()->activeSelf()) << "the paper doll still stands";
    EXPECT_TRUE(own->CharacterBubbleController->gameObject()->activeInHierarchy()) << "the name went with it";
    auto* boat = own->gameObject()->GetComponentInChildren<MountBehaviour>();
    ASSERT_TRUE(boat) << "no boat";
    ASSERT_TRUE(boat->_avatarView) << "the boat has no rider to draw";
    int drawn = 0;
    for (auto* part : boat->_avatarView->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
        drawn += part->sprite() != nullptr;
    EXPECT_GE(drawn, 3) << "the rider is not drawn from the worn look";
    Dump("ocean-boat");
}

TEST_F(WorldTemplatesRoadTest, TheProfileWindowDrawsTheWornAvatar) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(1);
    if (HasFatalFailure()) return;
    auto* header = World()->HeaderTopGroupAView.Get();
    ASSERT_TRUE(Reach([&] { return Tappable(header->_buttonMenu); }, "the header's menu"));
    client->Tap(*header->_buttonMenu);
    TapWhenShown<SubPageGameMenuView>([](auto& v) { return v._buttonProfile; }, "the game menu");
    SubPageMyProfileView* profile = nullptr;
    ASSERT_TRUE(Reach(
        [&] {
            profile = Showing<SubPageMyProfileView>(Scene());
            return profile && profile->AvatarFullView();
        },
        "the profile's avatar"));
    client->Frames(30);
    AvatarProfileFullView* avatar = profile->AvatarFullView();
    int items = 0, skins = 0;
    for (const auto& part : avatar->_avatarPartList) {
        if (part.ImageRenderOfPart && part.ImageRenderOfPart->gameObject()->activeInHierarchy())
            items += part.ImageRenderOfPart->GetComponent<engine::ui::Image>()->sprite() != nullptr;
    }
    for (const auto& part : avatar->_skinPartList) skins += part.ImageRenderOfPart && part.ImageRenderOfPart->sprite();
    // The starter look's cap, eyes and shirt at least, on a skin of eight pieces.
    EXPECT_GE(items, 3);
    EXPECT_EQ(skins, 8);
    Dump("profile-avatar");
}

TEST_F(WorldTemplatesRoadTest, TheBossSlamShakesTheViewOfARoomAndTheViewComesBackToItsPlace) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(1);
    if (HasFatalFailure()) return;
    auto* router = PageRouter::Instance();
    ASSERT_TRUE(router && router->_regionCamera);
    RegionCamera* regionCamera = router->_regionCamera.Get();
    engine::Transform* view = World()->CameraForPlayMode->transform();
    client->Frames(10);
    const engine::Vector3 placed = view->position();
    EXPECT_EQ(placed.x, regionCamera->newCameraPosition.x);

    // The forest boss's slam clip, played by its own animator in the room.
    const engine::Template bossTemplate = QuestLoader::Instance().LoadMonsterTemplates("MobBoss0001");
    ASSERT_TRUE(bossTemplate);
    engine::GameObject* boss = Scene().Instantiate(bossTemplate, World()->GameWorldHomePageViewData()->transform());
    auto* animator = boss->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    client->Frames(2);
    animator->Play("MonsterBoss0001_Slam", 0, 0.0f);
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        client->Frames(1);
        const engine::Vector3 at = view->position();
        largest = std::max(largest, std::hypot(at.x - regionCamera->newCameraPosition.x,
                                               at.y - regionCamera->newCameraPosition.y));
    }
    EXPECT_GT(largest, 0.01f) << "the drawn view never left the region camera's place";
    client->Frames(90);
    EXPECT_NEAR(view->position().x, regionCamera->newCameraPosition.x, 1e-4f);
    EXPECT_NEAR(view->position().y, regionCamera->newCameraPosition.y, 1e-4f);
    engine::Object::Destroy(boss);
}

}  // namespace
