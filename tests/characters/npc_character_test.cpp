// The town's characters on a stepped scene with a stopped shared clock: the timed and looped points, the
// head icon's cadence and rules, the tutorial icon, and the shopkeeper's tap.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "characters/NPCCharacterController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/TransitionController.h"
#include "shop/ShopSubPageTransitions.h"
#include "social/ChatBubbleView.h"
#include "tests/characters/MonsterFixture.h"
#include "tests/support/PopupStackScene.h"
#include "tutorial/TutorialController.h"
#include "world/HeaderTopGroupAView.h"

namespace charactertest {
namespace {

using Characters::NpcActionType;
using Characters::NPCCharacterController;
using Characters::NpcMovement;
using Characters::NPCTYPE;

// Builds one waypoint that differs from others only in x, so a test can tell from Position.x which
// point was chosen.
NpcMovement Point(int32_t index, float timeAction, float x = 0, std::string line = "") {
    NpcMovement point;
    point.Index = index;
    point.TimeAction = timeAction;
    point.Position = {x, 0, 0};
    point.PositionMessenger = std::move(line);
    return point;
}

class NpcTest : public CharacterScene {
protected:
    // Makes a character with its head-top bubble on the same object. An empty list is fine for
    // tests that look only at the icon or the name. The loop flag goes into _withoutStop.
    NPCCharacterController* Npc(std::vector<NpcMovement> points, bool loop = false) {
        engine::GameObject* o = scene.CreateObject("Npc");
        auto* npc = o->AddComponent<NPCCharacterController>();
        npc->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*o);
        npc->_movement = std::move(points);
        npc->_withoutStop = loop;
        return npc;
    }
};

TEST_F(NpcTest, TheTimedChoiceTakesTheFirstPointWhoseTimeIsStillAheadAndSaysItsLine) {
    struct Case {
        std::vector<float> times;
        int second;
        int32_t chosen;
    };
    // The comparison is strict: at second 20 the point timed 20 is already past, so point 2 is
    // taken. When no time is ahead the choice wraps to the first point, as with {20, 40} at 40 and
    // at 59.
    const Case cases[] = {
        {{20, 40, 60}, 0, 1},  {{20, 40, 60}, 19, 1}, {{20, 40, 60}, 20, 2}, {{20, 40, 60}, 39, 2},
        {{20, 40, 60}, 40, 3}, {{20, 40, 60}, 59, 3}, {{20, 40}, 40, 1},     {{20, 40}, 59, 1},
    };
    for (const Case& c : cases) {
        std::vector<NpcMovement> points;
        for (size_t i = 0; i < c.times.size(); ++i)
            points.push_back(
                Point(static_cast<int32_t>(i + 1), c.times[i], 0, "line " + std::to_string(i + 1)));
        // A new character for each row. Seconds 0 and 19 both choose point 1, and a shared
        // character would not change point, so the second row would pass on the old line.
        auto* npc = Npc(points);
        SetClock(c.second);
        npc->UpdateMovementAndMessenger();
        ASSERT_TRUE(npc->CurrentMovement()) << c.second;
        EXPECT_EQ(npc->CurrentMovement()->Index, c.chosen) << c.times.size() << " points at " << c.second;
        // Asserted because back() on an empty container is undefined.
        ASSERT_FALSE(npc->CharacterBubbleController->_chatBubbleView->Lines().empty());
        EXPECT_EQ(npc->CharacterBubbleController->_chatBubbleView->Lines().back(),
                  "line " + std::to_string(c.chosen));
    }

    // Two points of one index count as one: no change, no line.
    auto* npc = Npc({Point(7, 20, 1, "here"), Point(7, 40, 2, "there")});
    SetClock(5);
    npc->UpdateMovementAndMessenger();
    // At 30 the time 20 is past and 40 is still ahead, so the second entry is chosen. Its index is
    // 7 like the current one, so the character keeps x 1 and says nothing new.
    SetClock(30);
    npc->UpdateMovementAndMessenger();
    EXPECT_FLOAT_EQ(npc->CurrentMovement()->Position.x, 1);
    const auto& lines = npc->CharacterBubbleController->_chatBubbleView->Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), std::vector<std::string>{"here"});
}

TEST_F(NpcTest, TheLoopWrapsAroundAndAnEmptyEntryStandsForTheFirstPoint) {
    // Four steps over three entries: the first two give x 1 and 2, the third meets the empty entry
    // and takes the first point's 1, and the fourth wraps round to the first point itself.
    auto* npc = Npc({Point(1, 0, 1), Point(2, 0, 2), NpcMovement{}}, true);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        npc->UpdateMovementByReachPosition();
        xs.push_back(npc->CurrentMovement()->Position.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 1, 1}));
    // With a single point the step leaves the current movement unset, even though the loop flag is
    // on.
    auto* alone = Npc({Point(1, 0, 1)}, true);
    alone->UpdateMovementByReachPosition();
    EXPECT_FALSE(alone->CurrentMovement()) << "one point is no loop";
}

TEST_F(NpcTest, TheHeadIconFollowsTheHeadersQuestAndFishingCastEveryTwelfthStep) {
    auto* header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
    // The character finds the header through the shared world object, so it has to be set there
    // before any step runs.
    world->HeaderTopGroupAView = header;
    // Sends the header a quest update. Without an npcId the quest's npc is not set in the message
    // at all, which is a different case from naming another character.
    auto quest = [&](uint64_t logId, std::optional<uint64_t> npcId) {
        auto log = std::make_shared<::QuestLog>();
        log->set_quest_log_id(logId);
        if (npcId) log->mutable_quest()->mutable_npc()->set_npc_id(*npcId);
        auto model = std::make_shared<QuestLogModel>();
        model->QuestLog = log;
        header->ListenerQuestLogUpdate(model);
    };
    auto cast = [&](uint64_t id) {
        ::FishCast fishCast;
        fishCast.set_fish_cast_id(id);
        header->ListenerFishCastLogUpdate(fishCast);
    };
    struct Case {
        NPCTYPE type;
        std::function<void()> header;
        std::optional<bool> shown;  // none: left as it was
    };
    // The character under test has id 31. A quest for npc 99 leaves the icon alone, while log id 0
    // or a quest without an npc hides it. Fishing characters go by the cast id alone, and the job
    // character ignores the quest even when it names its id.
    const Case cases[] = {
        {NPCTYPE::QUESTNPC, [&] { quest(5, 31); }, true},
        {NPCTYPE::QUESTNPC, [&] { quest(5, 99); }, std::nullopt},
        {NPCTYPE::QUESTNPC, [&] { quest(0, 31); }, false},
        {NPCTYPE::QUESTNPC, [&] { quest(5, std::nullopt); }, false},
        {NPCTYPE::FISHNPC, [&] { cast(8); }, true},
        {NPCTYPE::FISHNPC, [&] { cast(0); }, false},
        {NPCTYPE::JOBNPC, [&] { quest(5, 31); }, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each row runs with the icon first hidden and then shown. Only both runs together can
        // tell "left as it was" from a fixed result.
        for (bool before : {false, true}) {
            auto* npc = Npc({});
            npc->NpcUniqueId = 31;
            npc->_npcType = c.type;
            if (before) npc->CharacterBubbleController->ShowQuestIcon(c.type, 31, npc->_finalAvatarDirection);
            // One step lets the new character start up. The counter is then set to 0, so the
            // twelve steps below are counted from a known point.
            scene.Step(0.02f);
            npc->_stepForUpdateQuestIcon = 0;
            // The header is shared by all rows and keeps what it last heard, so the row's own
            // update has to arrive before the counted steps.
            c.header();
            // Eleven steps must change nothing, and the single step after them is the twelfth,
            // which applies the header's state.
            for (int step = 0; step < 11; ++step) scene.Step(0.02f);
            EXPECT_EQ(npc->CharacterBubbleController->IsShowTopButton(), before) << "not before step 12";
            scene.Step(0.02f);
            EXPECT_EQ(npc->CharacterBubbleController->IsShowTopButton(), c.shown.value_or(before))
                << static_cast<int>(c.type) << " was shown " << before;
            // Removed after each round so that characters from earlier rows do not pile up in the
            // scene.
            engine::Object::Destroy(npc->gameObject());
        }
    }
}

TEST_F(NpcTest, TheTutorialIconFollowsTheStep) {
    auto* npc = Npc({});
    // One character goes through all the steps. Neighbouring rows expect different states (3, 0,
    // 1, 2, 3), so from the second row on none can pass on the value left by the row before.
    for (auto [step, state] : {std::pair{101, 3}, {102, 0}, {105, 1}, {110, 2}, {114, 3}}) {
        TutorialController::Instance()->SetCurrentTutorialState(Domain::Enums::TutorialState(step));
        npc->ShowQuestIconForTutorial();
        EXPECT_EQ(npc->CharacterBubbleController->TutorialQuestState(), state) << step;
    }
}

TEST_F(NpcTest, TheNameGoesToTheHeadTopInThePlayersGender) {
    auto* npc = Npc({});
    // The gender comes from the current user's profile, as UpdateUsername is given a name alone.
    // False selects the female colour, and the profile has to be set before the call.
    world->CurrentUserProfile->SetNameAndGender("Robin", false);
    npc->UpdateUsername("Robin");
    const auto& bubble = *npc->CharacterBubbleController;
    EXPECT_EQ(bubble._userName->text(), "Robin");
    EXPECT_EQ(bubble._userName->color(), bubble._femaleUsernameColor);
}

// Shopkeepers with the window stack in place.
class ShopkeeperTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    // The order matters: events are reset first, the shop pages are registered before the
    // TransitionController is created, and one frame passes before Count asks that controller for
    // its transitions.
    void SetUp() override {
        EventCenter::ResetForTests();
        RegisterShopSubPages(Folder);
        scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
        world = GameController::Instance();
        Frames(1);
        world->CurrentUserProfile = Profile(OwnId);
        for (auto* count : {&furniture, &avatar}) *count = 0;
        Count<SubPageFurnitureShoppingWindowTransition>(&furniture);
        Count<SubPageShoppingWindowTransition>(&avatar);
    }
    void TearDown() override { EventCenter::ResetForTests(); }
    template <class Screen>
    void Count(int* count) {
        controller->GetTransition<Screen>()
            ->TransitionEvent
            .Subscribe([count](PopupTransition::Event e) {
                if (e == PopupTransition::Event::Open) ++*count;
            })
            .AddTo(controller);
    }
    // A shopkeeper whose collider carries its press handler, at world (x, 0).
    NPCCharacterController* Shopkeeper(NpcActionType kind, float x) {
        engine::GameObject* o = scene.CreateObject("Shopkeeper");
        o->transform()->SetPosition({x, 0, 0});
        o->AddComponent<engine::BoxCollider2D>();
        auto* npc = o->AddComponent<NPCCharacterController>();
        npc->_npcAction.NpcActionType = kind;
        // Passed on to the shop that opens; the end of the tap test reads this 2 back.
        npc->_npcAction.ShopCollectionType = 2;
        return npc;
    }
    // Sends the press straight to the physics picking at a world position, with y fixed at 0 where
    // the shopkeepers stand.
    void Press(float x) { engine::Physics2D::PointerDown({x, 0}); }
    void Release(float x) { engine::Physics2D::PointerUp({x, 0}); }

    GameController* world = nullptr;
    int furniture = 0;
    int avatar = 0;
};

TEST_F(ShopkeeperTest, ATapWithinHalfASecondWithNoWindowOpenOpensTheShopOfItsKind) {
    // The characters stand 3 units apart, so the x of a press decides which of them is tapped.
    Shopkeeper(NpcActionType::FUR, 0);
    Shopkeeper(NpcActionType::SHOP, 3);
    Shopkeeper(NpcActionType::NONE, 6);
    // A fisherman's collider sits on an object of its own with no press handler.
    engine::GameObject* fisher = scene.CreateObject("Fisherman");
    fisher->AddComponent<NPCCharacterController>();
    engine::GameObject* area = scene.CreateObject("TapArea", fisher->transform());
    area->transform()->SetPosition({9, 0, 0});
    area->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(engine::Physics2D::PointerDown({9, 0}), nullptr) << "the fisherman's press falls through";
    // Ends the press even though nothing took it, so the rows below start with no pointer down.
    Release(9);

    struct Case {
        const char* what;
        float x;
        std::function<void()> before;
        float hold;
        int furniture, avatar;
    };
    // The first three rows differ in the kind of shop. The last three tap the furniture shop,
    // which is known to open from the first row, so a count of 0 there comes from the long hold or
    // the flag.
    const Case cases[] = {
        {"furniture shop", 0, [] {}, 0.1f, 1, 0},
        {"avatar shop", 3, [] {}, 0.1f, 0, 1},
        {"no shop", 6, [] {}, 0.1f, 0, 0},
        {"released after 0.6 s", 0, [] {}, 0.6f, 0, 0},
        {"keyboard showing", 0, [&] { world->IsKeyShowing = true; }, 0.1f, 0, 0},
        {"sprite already took the tap", 0, [&] { world->IsClickToSprite = true; }, 0.1f, 0, 0},
    };
    for (const Case& c : cases) {
        furniture = avatar = 0;
        // Both flags belong to the shared world object, so a row that sets one would otherwise
        // block the rows after it.
        world->IsKeyShowing = false;
        world->IsClickToSprite = false;
        c.before();
        Press(c.x);
        // Turns seconds into steps of 0.02, with the added 0.5 rounding to the nearest whole: 0.1
        // gives 5 frames and 0.6 gives 30, which is past the half second.
        Frames(static_cast<int>(c.hold / 0.02f + 0.5f));
        Release(c.x);
        // Waits out the fade and a little more before counting, so an opening that comes late is
        // still seen.
        Frames(FadeFrames + 2);
        EXPECT_EQ(furniture, c.furniture) << c.what;
        EXPECT_EQ(avatar, c.avatar) << c.what;
        // The shop that opened is closed again, so the next tap finds no window open.
        controller->CloseAllImmediately();
        Frames(FadeFrames + 4);
        world->IsClickToSprite = false;
        Frames(15);
    }
    // The avatar shop opened only in the second row, and its transition still holds the data from
    // then although the window has been closed since.
    auto shop = controller->GetTransition<SubPageShoppingWindowTransition>()->Datum<0>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(static_cast<int>(shop->CollectionType()), 2);
}

}  // namespace
}  // namespace charactertest
