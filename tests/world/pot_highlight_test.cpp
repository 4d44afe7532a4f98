// The greenhouse tutorial's pot highlights, tapped through the world pointer with the window stack and the
// client connected to the scripted game server: which presses count, the half-second press window, the
// tutorial steps they move on and the windows they queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/TutorialPlantingTransitions.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/TransitionController.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/effects/PotHighlightEffectView.h"

namespace {

using Step = Domain::Enums::TutorialState;

// The colliders and the presses share this one point, so a press reaches whichever highlight a
// test has put there.
constexpr engine::Vector2 kPot{2, 1.5f};

// The scene, the popup controller and the frame stepping come from the popup stack base. The
// fixture adds a live connection to the scripted server, so a test can check both the local
// tutorial state and what was sent.
class PotHighlight : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        // Event subscriptions are static and outlive a fixture, so they are cleared before
        // anything here can subscribe and again in TearDown.
        EventCenter::ResetForTests();
        RegisterTutorialPlantingSubPages(Folder);
        scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        // The port is known only from the running server, so it has to be set before the connect
        // call.
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        // An assert rather than an expect: without both ends of the connection there would be no
        // requests for StepsSent to read.
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
        world = GameController::Instance();
        Frames(1);
        tutorial = TutorialController::Instance();
    }
    void TearDown() override { EventCenter::ResetForTests(); }

    engine::GameObject* Collidable(const char* name) {
        engine::GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition({kPot.x, kPot.y, 0});
        o->AddComponent<engine::BoxCollider2D>();
        return o;
    }
    engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        return scene.CreateObject(name, parent->transform());
    }

    // Builds the plain highlight with its child objects wired by hand. No look is chosen here, so
    // a test that needs one calls a Show method itself.
    PotHighlightEffectView* Single() {
        engine::GameObject* o = Collidable("PotHighlight");
        auto* view = o->AddComponent<PotHighlightEffectView>();
        view->_potEmpty = Child(o, "Empty");
        view->_potWithSeed = Child(o, "Seeded");
        view->_tapHereObject = Child(o, "TapHere");
        // Joining the tutorial's list is what lets a counted release remove this highlight, since
        // the tutorial clears the views it holds there.
        tutorial->CricleEffectViews.emplace_back(o);
        return view;
    }
    // Builds the blinking pot with two objects for the missing seed and one for the bought seed,
    // so a test can see that whole lists are switched. Unlike Single, it is not added to the
    // tutorial's list, so a test that makes several must destroy them itself.
    PotHighlightEffectBlinkView* Blink(int index) {
        engine::GameObject* o = Collidable("PotHighlightBlink");
        auto* view = o->AddComponent<PotHighlightEffectBlinkView>();
        view->_outlineGroup = Child(o, "Outline");
        view->_noOutlineGroup = Child(o, "NoOutline");
        view->_dontHaveSeedObjects = {Child(o, "NoSeedA"), Child(o, "NoSeedB")};
        view->_haveSeedObjects = {Child(o, "SeedA")};
        view->_tapHereObject = Child(o, "TapHere");
        view->_spriteRendererBlink = Child(o, "Blink")->AddComponent<engine::SpriteRenderer>();
        // Hidden from the start, so finding it active later proves that a press turned it on.
        view->_spriteRendererBlink->gameObject()->SetActive(false);
        // Comes last because it switches the outline and tap objects assigned above.
        view->ShowHighlightPot(index);
        return view;
    }

    // A press and a release over the pot `held` seconds apart; then the sprite-tap lock runs out.
    void Tap(float held = 0.02f) {
        engine::Physics2D::PointerDown(kPot);
        // The default of 0.02 gives a single frame between press and release. A hold of 0.6 gives
        // about thirty, which passes the half-second window.
        for (float t = 0; t < held; t += 0.02f) scene.Step(0.02f);
        engine::Physics2D::PointerUp(kPot);
        Frames(20);
    }
    // Returns the whole queue in order, so comparing it with an expected list also catches a
    // window too many.
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }
    // The tutorial steps the server heard of since the last look.
    std::vector<int64_t> StepsSent() {
        // This action serves as an end mark. Requests arrive in the order they were sent, so
        // whatever comes before the mark was sent before this call. Reading up to it also empties
        // the queue, which is why tests call this once just to discard earlier steps.
        SocketHandler::Instance()->SendActionWithFurnitureId(999999);
        std::vector<int64_t> steps;
        // An empty result ends the loop as well, so a mark that never arrives does not keep it
        // running.
        while (auto request = server.NextRequest()) {
            if (request->has_action() && request->action().room_furni_id() == 999999) break;
            // Other kinds of request are read and dropped; only the analytics ids count as steps.
            if (request->has_analytics())
                steps.push_back(static_cast<int64_t>(request->analytics().analytics_item_id()));
        }
        return steps;
    }

    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
    GameController* world = nullptr;
    TutorialController* tutorial = nullptr;
};

TEST_F(PotHighlight, TheSingleHighlightShowsItsTwoLooks) {
    PotHighlightEffectView* view = Single();
    view->ShowHighlightPot();
    EXPECT_TRUE(view->_potEmpty->activeSelf());
    EXPECT_TRUE(view->_tapHereObject->activeSelf());
    EXPECT_FALSE(view->_potWithSeed->activeSelf());
    // The second look must undo the first: the three flags checked below are the exact opposite of
    // those above.
    view->ShowHighlightPotWithSeed();
    EXPECT_FALSE(view->_potEmpty->activeSelf());
    EXPECT_FALSE(view->_tapHereObject->activeSelf());
    EXPECT_TRUE(view->_potWithSeed->activeSelf());
}

// A press does not count with the chat keyboard up, in the home editor or right after another sprite took
// a tap, nor does a release that comes after the half-second window.
TEST_F(PotHighlight, IgnoredPressesAndLateReleasesMoveNothing) {
    tutorial->SetCurrentTutorialState(Step::T3_GH_HighlightPotBuySeed);
    // Drops whatever setting the state sent, so the check after the loop sees only what the taps
    // caused.
    StepsSent();
    PotHighlightEffectView* view = Single();
    struct Row {
        const char* why;
        bool keyboard, editor, locked;
        float held;
    };
    // Each row sets one obstacle and leaves the rest off, so a failure points to a single rule.
    // The last row has a normal press and differs only in its hold of 0.6 seconds.
    const Row rows[] = {{"keyboard", true, false, false, 0.02f},
                        {"editor", false, true, false, 0.02f},
                        {"sprite lock", false, false, true, 0.02f},
                        {"late release", false, false, false, 0.6f}};
    for (const Row& row : rows) {
        world->IsKeyShowing = row.keyboard;
        if (row.editor) world->ShowBagAndEditUI(false);
        // Tap presses straight away, so the press falls inside this 0.2 second lock.
        if (row.locked) world->ClickedOnSprite(0.2f);
        Tap(row.held);
        EXPECT_EQ(tutorial->CurrentTutorialState(), Step::T3_GH_HighlightPotBuySeed) << row.why;
        EXPECT_TRUE(view) << row.why << ": the highlight stays";
        // The obstacle is taken away again, otherwise the next row would be ignored for the wrong
        // reason.
        world->IsKeyShowing = false;
        if (row.editor) world->HideBagAndEditUI();
    }
    // One look covers all four rows, because nothing has read the requests since the loop began.
    EXPECT_TRUE(StepsSent().empty());
}

// Steps 3 and 5 move on, 5 with the tutorial pot window; any other step only removes the highlights.
TEST_F(PotHighlight, AReleaseMovesTheTutorialStepOn) {
    struct Row {
        Step from, to;
        std::vector<std::string> windows;
    };
    // The last row starts and ends on step 4, which separates removing the highlight from moving
    // the step.
    const Row rows[] = {
        {Step::T3_GH_HighlightPotBuySeed, Step::T4_GH_ShowBuySeedWindow, {}},
        {Step::T5_GH_HighlightPotViewPotDetail,
         Step::T6_GH_ShowPotDetailWindowWatering,
         {"SubPageTutorialPlantingHarvestDetailTransition"}},
        {Step::T4_GH_ShowBuySeedWindow, Step::T4_GH_ShowBuySeedWindow, {}},
    };
    for (const Row& row : rows) {
        tutorial->SetCurrentTutorialState(row.from);
        StepsSent();
        // A Ref turns false once its object is destroyed, so the check below can tell that the
        // highlight is gone.
        engine::Ref<PotHighlightEffectView> view(Single());
        Tap();
        EXPECT_EQ(tutorial->CurrentTutorialState(), row.to) << static_cast<int>(row.from);
        EXPECT_EQ(Windows(), row.windows) << static_cast<int>(row.from);
        EXPECT_FALSE(view) << "the highlight goes with the tutorial's views";
        // Read in both branches' interest: it also empties the queue before the next row.
        const std::vector<int64_t> sent = StepsSent();
        if (row.to != row.from) {
            // Exactly one step is expected, and it is the new one: going from step 3 sends step 4
            // and nothing else.
            EXPECT_EQ(sent, (std::vector<int64_t>{static_cast<int64_t>(row.to)}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Windows compares the full queue, so a window left open here would show up in the next
        // row. The frames let each closing routine finish.
        while (!controller->PopupList().empty()) {
            controller->CloseStartAsRoutine();
            Frames(20);
        }
    }
}

TEST_F(PotHighlight, NoTutorialNoStep) {
    auto* header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
    // With this log set on the header, the same tap on step 3 that moves on in the test above
    // changes neither the step nor the highlight.
    header->SetCurrentTutorialLog(true, true, true);
    world->HeaderTopGroupAView = header;
    tutorial->SetCurrentTutorialState(Step::T3_GH_HighlightPotBuySeed);
    engine::Ref<PotHighlightEffectView> view(Single());
    Tap();
    EXPECT_EQ(tutorial->CurrentTutorialState(), Step::T3_GH_HighlightPotBuySeed);
    EXPECT_TRUE(view);
}

TEST_F(PotHighlight, TheBlinkPotLightsBuysAndFlashes) {
    PotHighlightEffectBlinkView* pot = Blink(2);
    // Blink has already shown the pot once. It is pushed to depth 3 and shown again, so the depth
    // of 0 checked below must come from ShowHighlightPot.
    pot->transform()->SetLocalPosition({kPot.x, kPot.y, 3});
    pot->ShowHighlightPot(2);
    EXPECT_TRUE(pot->IsHighlight());
    EXPECT_TRUE(pot->_outlineGroup->activeSelf());
    EXPECT_TRUE(pot->_tapHereObject->activeSelf());
    EXPECT_FALSE(pot->_noOutlineGroup->activeSelf());
    EXPECT_FLOAT_EQ(pot->transform()->localPosition().z, 0.0f);
    pot->SetBoughtSeed(true);
    EXPECT_TRUE(pot->_haveSeedObjects[0]->activeSelf());
    EXPECT_FALSE(pot->_dontHaveSeedObjects[0]->activeSelf());
    EXPECT_FALSE(pot->_dontHaveSeedObjects[1]->activeSelf());
    // Hiding takes an index too: the pot was 2 and becomes 3 while its highlight goes off.
    pot->HideHighlightPot(3);
    EXPECT_EQ(pot->IndexPot(), 3);
    EXPECT_FALSE(pot->IsHighlight());
    EXPECT_FALSE(pot->_outlineGroup->activeSelf());
    EXPECT_FALSE(pot->_tapHereObject->activeSelf());
    EXPECT_TRUE(pot->_noOutlineGroup->activeSelf());
    // The seed objects swap even though the highlight is off, so the two settings are independent.
    pot->SetBoughtSeed(false);
    EXPECT_FALSE(pot->_haveSeedObjects[0]->activeSelf());
    EXPECT_TRUE(pot->_dontHaveSeedObjects[1]->activeSelf());

    // A press flashes the blink sprite, which fades and hides again; one with the keyboard up does not.
    world->IsKeyShowing = true;
    engine::Physics2D::PointerDown(kPot);
    EXPECT_FALSE(pot->_spriteRendererBlink->gameObject()->activeSelf());
    EXPECT_FALSE(pot->IsClickedDown());
    // Ends the ignored press before the keyboard flag is cleared, so the next PointerDown is a new
    // press.
    engine::Physics2D::PointerUp(kPot);
    world->IsKeyShowing = false;
    // The highlight was hidden above, so this also shows that the flash does not depend on it.
    engine::Physics2D::PointerDown(kPot);
    EXPECT_TRUE(pot->_spriteRendererBlink->gameObject()->activeSelf());
    EXPECT_TRUE(pot->IsClickedDown());
    // The pointer is still held during these frames, so the flash ends by itself and not because
    // of a release. Its alpha stops at 0.2, not at zero.
    Frames(20);
    EXPECT_FALSE(pot->_spriteRendererBlink->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(pot->_spriteRendererBlink->color().a, 0.2f);
    engine::Physics2D::PointerUp(kPot);
}

// Only the tutorial's current pot, while its seed is not bought, opens the seed window with its index.
TEST_F(PotHighlight, ABlinkPotOpensTheSeedWindowOnlyWhenItIsTheCurrentUnboughtPot) {
    struct Row {
        int current;
        bool bought;
        std::vector<std::string> windows;
    };
    // The pot always has index 1. Row one matches it with no seed bought; the other two each break
    // one of those conditions.
    const Row rows[] = {
        {1, false, {"SubPageTutorialPlantingBuySeedsTransition"}}, {2, false, {}}, {1, true, {}}};
    for (const Row& row : rows) {
        PotHighlightEffectBlinkView* pot = Blink(1);
        pot->SetBoughtSeed(row.bought);
        tutorial->CurrentHighlightPot = row.current;
        Tap();
        EXPECT_EQ(Windows(), row.windows) << row.current << row.bought;
        while (!controller->PopupList().empty()) {
            controller->CloseStartAsRoutine();
            Frames(20);
        }
        // Destroyed at once, because a second pot at the same point would also lie under the next
        // row's press.
        engine::Object::DestroyImmediate(pot->gameObject());
    }
    // Only the first row opened the window, and the transition still holds that pot's index after
    // closing.
    EXPECT_EQ(controller->GetTransition<SubPageTutorialPlantingBuySeedsTransition>()->PotIndex(), 1);
}

}  // namespace
