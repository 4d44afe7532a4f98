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

#include "account/SubPageGameMenuView.h"
#include "account/SubPageMyProfileView.h"
#include "account/SubPageNewsWebviewView.h"
#include "characters/AvatarProfileFullView.h"
#include "characters/AvatarView.h"
#include "characters/CharacterBubbleController.h"
#include "characters/FisingReelBehaviour.h"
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
#include "shell/ContentBundleManager.h"
#include "shell/QuestLoader.h"
#include "shell/navigation/PageRouter.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "social/SubPageFriendProfileView.h"
#include "startup/GameUILoginPageView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/SubPageConfirmDownloadContentBundleView.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/RegionCamera.h"
#include "world/effects/LootObjectView.h"
#include "world/hud/CoinEffectView.h"
#include "world/page/GameWorldHomePageView.h"

#include "tests/e2e/WorldRoad.h"

namespace {

using e2etest::Showing;
using localstacktest::WireClient;

class WorldTemplatesRoadTest : public e2etest::WorldRoadTest {};

TEST_F(WorldTemplatesRoadTest,
       AMonsterBeatenInTheForestFlashesAtEachHitAndDropsCoinsThatBringTheServersBalance) {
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
    ASSERT_TRUE(WalkOnto(*own, own->transform()->position().x - 2.2f))
        << "the avatar never reached the monster";
    Dump("forest-fight");

    // Each of the player's hits flashes the monster: the weapon's clip marks the moment on the page.
    float flash = 0;
    LootObjectView* coins = nullptr;
    ASSERT_TRUE(Paced(
        [&] {
            if (fought && !fought->_spriteRenderers.empty() && fought->_spriteRenderers.front())
                flash = std::max(flash,
                                 fought->_spriteRenderers.front()->material()->GetFloat("_HitEffectBlend"));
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
    // The drop is drawn from its item's own sprite and outline, and its tooltip stays down after the
    // tutorials.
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
    EXPECT_FALSE(ownBubble->_buttonProfile->gameObject()->activeInHierarchy())
        << "the tap reached the own avatar";
    // It says what it opens, on a face of the button's colour for the way the player looks.
    auto* caption = bubble->_buttonProfile->gameObject()->GetComponentInChildren<engine::ui::Text>();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Profile");
    int faces = 0;
    for (const auto& face : {bubble->_buttonProfileBackgroundLeft, bubble->_buttonProfileBackgroundRight}) {
        ASSERT_TRUE(face);
        if (!face->activeInHierarchy()) continue;
        ++faces;
        EXPECT_NE(face->GetComponent<engine::ui::Image>()->color(), engine::Color::White()) << "a blank box";
    }
    EXPECT_EQ(faces, 1);
    // And opens the player's profile.
    // A press on the middle of the button, in the world's canvas over the player's head, once its rise ends.
    client->Frames(30);
    client->Press(OnScreen(bubble->_buttonProfile->transform()->position()));
    client->Release();
    ASSERT_TRUE(
        Reach([&] { return Showing<SubPageFriendProfileView>(Scene()) != nullptr; }, "their profile"));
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

// The header's own reel view, as the shell builds it, is the one the own avatar hides the boat's fishing
// items through: when it takes its place in a room, and on each move of the boat.
TEST_F(WorldTemplatesRoadTest, TheOwnAvatarHidesTheFishingItemsThroughTheHeadersReelView) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    auto* header = World()->HeaderTopGroupAView.Get();
    ASSERT_TRUE(header);
    FisingReelBehaviour* reel = header->FishingReelBehaviour();
    ASSERT_TRUE(reel) << "the header has no reel view";
    EXPECT_TRUE(reel->transform()->IsChildOf(header->transform()));
    ASSERT_TRUE(reel->_groupReeling && reel->_fishngItemGroup);
    EXPECT_FALSE(reel->_groupReeling->activeSelf()) << "the reel shows before a catch";

    // Shown as the boat's items stand when the player arrives: the arrival on the sea hides them.
    reel->_fishngItemGroup->SetActive(true);
    JoinRoom(5);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(reel->_fishngItemGroup->activeSelf()) << "the arrival left the fishing items";

    // And each move of the boat, walked by a touch held to the right of it.
    reel->_fishngItemGroup->SetActive(true);
    auto* own = World()->UserCharacterController.Get();
    const float from = own->transform()->position().x;
    const engine::Vector2 avatar = OnScreen(own->transform()->position());
    client->Press({avatar.x + 250, avatar.y});
    ASSERT_TRUE(Reach([&] { return own->transform()->position().x > from + 0.3f; }, "the boat's move"));
    client->Release();
    EXPECT_FALSE(reel->_fishngItemGroup->activeSelf()) << "the boat's move left the fishing items";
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
    for (const auto& part : avatar->_skinPartList)
        skins += part.ImageRenderOfPart && part.ImageRenderOfPart->sprite();
    // The starter look's hair, eyes, shirt, trousers and shoes, on a skin of eight pieces.
    EXPECT_GE(items, 5);
    EXPECT_EQ(skins, 8);
    // Nothing is drawn behind the figure but the window: its group only lays it out.
    engine::Transform* group = nullptr;
    for (auto* part : profile->gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (part->gameObject()->Name() == "AvatarGroup") group = part;
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->gameObject()->GetComponent<engine::ui::Graphic>()) << "a box behind the figure";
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
    engine::GameObject* boss =
        Scene().Instantiate(bossTemplate, World()->GameWorldHomePageViewData()->transform());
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
