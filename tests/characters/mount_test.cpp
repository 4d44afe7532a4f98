// Mounts, the boat's rod and its line, the reeling mini-game, and the weapon's hit moment.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterAnimatorController.h"
#include "characters/FisingReelBehaviour.h"
#include "characters/MountBehaviour.h"
#include "engine/assets/ContentBundle.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/ui/Build.h"
#include "net/QMGameEvent.h"
#include "shell/ContentBundleManager.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/PageRouter.h"
#include "shell/ui/Kit.h"
#include "tests/characters/CharactersFixture.h"
#include "tests/support/BundleFixtures.h"
#include "tests/world/RoomPageFixture.h"

namespace charactertest {
namespace {

namespace ui = engine::ui::build;

// State names for the rod's animator. RodState reads them back as text, so the checks for Idle,
// Play, Playing and StartPull depend on this exact spelling. No check on the rod expects Move.
constexpr const char* RodStates =
    R"({"name": "Rod", "layers": [{"name": "Base Layer", "states": [{"name": "Idle"},
    {"name": "Play"}, {"name": "Playing"}, {"name": "StartPull"}, {"name": "Move"}]}]})";

class MountTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        MountBehaviour::RegisterTemplateType();
        SpriteLoader::ResetForTesting();
    }
    void TearDown() override {
        // The loaded bundles sit in a static map that outlives the fixture, so the entry would
        // leak into later tests. Tests that opened no bundle have nothing to erase here, which
        // does no harm.
        ContentBundleManager::m_LoadedContentBundles.erase("resources/mount");
        SpriteLoader::ResetForTesting();
        CharactersTest::TearDown();
    }
    // "resources/mount" with the boat's rod, with or without an animator on it.
    void OpenMountBundle(bool rodAnimator) {
        testsupport::BundleFolder bundle(folder.Path() / "mount");
        nlohmann::json components = nlohmann::json::array();
        components.push_back({{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "line"}}}}}});
        // Without the flag neither the Animator component nor its controller asset goes into the
        // bundle, so the template refers to nothing that is absent.
        if (rodAnimator) {
            components.push_back({{"type", "Animator"}, {"fields", {{"controller", {{"asset", "Rod"}}}}}});
            bundle.Json("Rod.animator.json", nlohmann::json::parse(RodStates));
        }
        components.push_back({{"type", "ExtraMountHelper"}, {"fields", nlohmann::json::object()}});
        bundle.Png("line.png", 2, 20).Json("Fishing_Rod_LV1.template.json", {{"components", components}});
        const auto packed = bundle.Pack("resources/mount", folder.Path() / "mount.bundle");
        std::vector<std::uint8_t> bytes;
        // A failed ASSERT returns from this helper only, and the calling test goes on. That is why
        // the callers that need the rod assert ExtarMountHelper() themselves before using it.
        ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        auto opened = engine::ContentBundle::Open(std::move(bytes), &error);
        ASSERT_TRUE(opened) << error;
        // The key has to match the one TearDown erases. The bytes were moved into the bundle, so
        // the map entry now keeps the opened bundle reachable.
        ContentBundleManager::m_LoadedContentBundles["resources/mount"] = {opened, {}};
    }
    // Builds a boat with a rider and an empty transform for the rod to hang from. The fields are
    // filled before ShowMount because that call reads them, and each test using this opens the
    // mount bundle first. The arguments 5, false, true mean layer 5, no configured state, and
    // idle.
    MountBehaviour* Boat() {
        auto* root = scene.CreateObject("Boat");
        auto* mount = root->AddComponent<MountBehaviour>();
        mount->_isBoatMount = true;
        mount->_avatarView = root->AddComponent<AvatarView>();
        mount->_transformForExtraItem = scene.CreateObject("Rod", root->transform())->transform();
        mount->ShowMount(User(3), nullptr, 5, false, true, false);
        return mount;
    }
    // Follows helper and animator without a null check, so call it only after
    // OpenMountBundle(true).
    std::string RodState(MountBehaviour* boat) const {
        return std::string(boat->ExtarMountHelper()->ExtraAnimator()->GetCurrentStateName());
    }
};

TEST_F(MountTest, TheMountPlaysItsOwnStateIdleOrMove) {
    struct Case {
        bool usingConfig, isIdle;
        const char* state;
    };
    // The configured state wins over the idle flag: with usingConfig true both rows end in Ride,
    // taken from _animationStringOfMount. Only with it false does isIdle choose between Idle and
    // Move.
    const Case cases[] = {
        {true, false, "Ride"}, {true, true, "Ride"}, {false, true, "Idle"}, {false, false, "Move"}};
    for (const auto& c : cases) {
        // A new object for each row, so no row can pass on the state the row before it left
        // behind.
        auto* root = scene.CreateObject("Unicorn");
        auto* mount = root->AddComponent<MountBehaviour>();
        mount->_mountAnimator = root->AddComponent<engine::Animator>();
        mount->_mountAnimator->SetController(engine::AnimatorController::FromJson(
            R"({"name": "Unicorn", "layers": [{"name": "Base Layer", "states": [{"name": "Start"}, {"name": "Idle"},
               {"name": "Move"}, {"name": "Ride"}]}]})",
            [](std::string_view) { return std::shared_ptr<engine::Sprite>(); }));
        mount->_animationStringOfMount = "Ride";
        mount->_avatarView = root->AddComponent<AvatarView>();
        mount->ShowMount(User(3), nullptr, 4, c.usingConfig, c.isIdle, false);
        EXPECT_EQ(mount->_mountAnimator->GetCurrentStateName(), c.state);
        EXPECT_TRUE(mount->_avatarView->IsSitting() && !mount->_avatarView->IsSittingBoat())
            << "a rider sits";
        // The third argument of ShowMount ends up as the layer of the mount's object.
        EXPECT_EQ(root->layer, 4);
    }
}

TEST_F(MountTest, TheBoatCarriesTheRodWithItsLineAtRestAndCastsAndPullsIt) {
    OpenMountBundle(true);
    auto* boat = Boat();
    ASSERT_TRUE(boat->ExtarMountHelper());
    auto* line = boat->ExtarMountHelper();
    EXPECT_FLOAT_EQ(line->LineLength(), 0.14f);
    EXPECT_EQ(RodState(boat), "Idle");
    EXPECT_TRUE(boat->_avatarView->IsSittingBoat());

    // A whole cast: "Play" without a sweep.
    boat->PlayAnimationForExtraItem({3, 100, 10, 10}, 0.5f);
    EXPECT_EQ(RodState(boat), "Play");
    EXPECT_FLOAT_EQ(line->LengthOfLineExtend, 1.5f) << "0.5 less the line end at -100 pixels";
    // A whole cast stores the length to extend to but leaves the drawn line alone, so it is still
    // at rest half a second later.
    Run(0.5f);
    EXPECT_FLOAT_EQ(line->LineLength(), 0.14f);
    // This cast is ignored altogether, its length included: 200 pixels would have given 2.5, yet
    // the pull below still works from 1.5.
    boat->PlayAnimationForExtraItem({3, 200, 1, 10}, 0.5f);
    EXPECT_EQ(RodState(boat), "Play") << "a cast plays until the idle";

    // The argument is the share of the pull already done, and the line keeps the rest: 1.5 * (1 -
    // 0.5) = 0.75, and at 1 nothing is left.
    boat->CompletingAnimationForExtraItem(0.5f);
    EXPECT_EQ(RodState(boat), "StartPull");
    EXPECT_FLOAT_EQ(line->LineLength(), 0.75f);
    boat->CompletingAnimationForExtraItem(1);
    EXPECT_FLOAT_EQ(line->LineLength(), 0);

    // Going idle restores the resting length and also lets the next cast choose a state again.
    boat->IdleAnimationForExtraItem();
    EXPECT_EQ(RodState(boat), "Idle");
    EXPECT_FLOAT_EQ(line->LineLength(), 0.14f);

    // Half-way into a cast of 10 frames: the line sweeps from half its length over the 5 frames shown.
    boat->PlayAnimationForExtraItem({3, 100, 5, 10}, 0.5f);
    EXPECT_EQ(RodState(boat), "Playing");
    Frames(1);
    // A lower bound, because the one frame run may already have moved the line past its starting
    // length of 1.5 * 5 / 10 = 0.75.
    EXPECT_GE(line->LineLength(), 0.75f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(line->LineLength(), 1.5f);
}

TEST_F(MountTest, ARodWithoutAnAnimatorOnlyFollowsThePull) {
    OpenMountBundle(false);
    auto* boat = Boat();
    auto* line = boat->ExtarMountHelper();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->ExtraAnimator());
    // Cast, keep and cancel each have to cope with a missing animator: no playing flag stays set
    // and the line does not leave its rest length.
    boat->PlayAnimationForExtraItem({3, 100, 5, 10}, 0.5f);
    boat->ShowKeepingPlayAnimatiobForExtraItem({3, 100}, 0.5f);
    boat->PlayCancelAnimationForExtraItem({3, 100, 5, 10}, 0.5f);
    Run(0.5f);
    EXPECT_FALSE(boat->IsPlayingAnimation());
    EXPECT_FALSE(boat->IsPlayingCancelAnimation());
    EXPECT_FLOAT_EQ(line->LineLength(), 0.14f);
    // Set by hand, so the expected value does not hang on the casts above: 2 * (1 - 0.25) = 1.5.
    line->LengthOfLineExtend = 2;
    boat->CompletingAnimationForExtraItem(0.25f);
    EXPECT_FLOAT_EQ(line->LineLength(), 1.5f);
}

TEST_F(MountTest, ACancelWithNoTotalFromTheServerDoesNotDivideByIt) {
    OpenMountBundle(true);
    auto* boat = Boat();
    // The fourth number is the total, here 0. A share worked out as 4 / 0 would spoil the line's
    // length, so the check is that it stays at rest.
    boat->PlayCancelAnimationForExtraItem({3, 100, 4, 0}, 0.5f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(boat->ExtarMountHelper()->LineLength(), 0.14f);
}

TEST_F(MountTest, TheReelBoxRisesWhileHeldClampsAndBouncesThreeTimesAfterItFalls) {
    auto* canvas = scene.CreateObject("Reel");
    Kit::Canvas(*canvas, Kit::Reference::Landscape);
    auto* reel = canvas->AddComponent<FisingReelBehaviour>();
    reel->_groupReeling = ui::Panel(canvas, "Group").gameObject();
    // The box and the fish icon are children of the group, so hiding the group at the end hides
    // both.
    reel->_transformOfFishingMoving = ui::Panel(reel->_groupReeling.Get(), "Box").rectTransform();
    reel->_transformFishIcon = ui::Panel(reel->_groupReeling.Get(), "Fish").gameObject()->transform();
    reel->_fishngItemGroup = ui::Panel(canvas, "Items").gameObject();
    reel->UpdateFishingButton(true);
    EXPECT_FALSE(reel->_fishngItemGroup->activeSelf()) << "hidden whatever the flag";

    reel->StartReelFishing();
    ASSERT_TRUE(reel->IsStartReel());
    // Reads the position afresh on each call, since the box moves between frames.
    auto y = [&] { return reel->_transformOfFishingMoving->anchoredPosition.y; };
    input.Press({100, 100});
    Run(2);
    EXPECT_FLOAT_EQ(y(), 114) << "held at the top of the track";
    // Let go, the box falls faster each frame: from the top it lands in 22 frames, then bounces.
    input.ReleaseAt({100, 100});
    int falling = 0;
    // The cap of 60 turns a box that never lands into a failed count instead of an endless loop.
    for (; falling < 60 && y() > 0; ++falling) Frames(1);
    EXPECT_EQ(falling, 22);
    std::vector<float> peaks;
    float last = y();
    bool rising = false;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        const float now = y();
        // A peak is the last height before the first drop after a rise. Heights 8, 15, 15, 12
        // record 15 once. As rising starts out false, a drop left over from the fall is not taken
        // for a peak.
        if (now < last && rising) peaks.push_back(last);
        // A jump's top may take two frames of one height: that is still the same rise.
        if (now != last) rising = now > last;
        last = now;
    }
    // An ASSERT, because the lines below index three elements.
    ASSERT_EQ(peaks.size(), 3u);
    EXPECT_NEAR(peaks[0], 15, 1);
    EXPECT_NEAR(peaks[1], 10, 1);
    EXPECT_NEAR(peaks[2], 7, 1);
    EXPECT_FLOAT_EQ(y(), 0);

    reel->UpdateProgress(40, 0.2f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(reel->_transformFishIcon->localPosition().y, 40);
    reel->ResetUI(false);
    Run(0.6f);
    EXPECT_FALSE(reel->_groupReeling->activeSelf());
}

// Hears what the hit moment broadcasts.
struct AttackRecorder {
    void Heard(PlayerAttackModel model) { heard.push_back(model); }
    std::vector<PlayerAttackModel> heard;
};

TEST_F(MountTest, TheHitMomentActsOnlyInTheForestAndKeepsItsModel) {
    AttackRecorder recorder;
    // The recorder is registered by address, and the removal at the end has to name the same
    // event, object and method.
    EventCenter::AddListener(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB, &recorder,
                             &AttackRecorder::Heard);
    auto* weapon = scene.CreateObject("Weapon")->AddComponent<CharacterAnimatorController>();
    // Set once for the whole test: the attacker, mob id 12 and 4 health left. The two calls that
    // broadcast nothing must not use it up.
    weapon->SetPlayerAttackModel({Own, 12, 4});
    weapon->ShowAnimationMobHit();
    EXPECT_TRUE(recorder.heard.empty()) << "no world page";

    auto room = worldtest::RegisterRoomPage(ScreenFolders::Pages);
    auto* router = PageRouter::Instance();
    auto change = router->StartRoutine(router->Transition(room, true));
    // Steps frames until the page change is done, with 200 as a ceiling so that a stuck transition
    // cannot hang the test.
    for (int i = 0; i < 200 && change.IsRunning(); ++i) Frames(1);
    auto* page =
        router->CurrentPageTransition()->PageInstance()->GetComponentInChildren<GameWorldHomePageView>();
    ASSERT_TRUE(page);
    weapon->ShowAnimationMobHit();
    EXPECT_TRUE(recorder.heard.empty()) << "a town page";
    // Changes the live page in place. The weapon looks at the current page on each hit moment, so
    // the next call already sees the forest.
    page->EnvironmentTypePage = Domain::World::EnviromentTypeEnum::TheForest;
    weapon->ShowAnimationMobHit();
    weapon->ShowAnimationMobHit();
    ASSERT_EQ(recorder.heard.size(), 2u) << "the model stays held";
    // Looks at the second broadcast, which would come out empty if the first had cleared the
    // model.
    EXPECT_EQ(recorder.heard[1].EnvMobIdGetAttack, 12u);
    EXPECT_EQ(recorder.heard[1].EnvMobHp, 4);
    EventCenter::RemoveListener(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB, &recorder,
                                &AttackRecorder::Heard);
    engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::Pages, "RoomPage"));
}

}  // namespace
}  // namespace charactertest
