// The tutorial's step machine: the one setter (stored, reported, run once), the simulated balances, the
// step routine waiting for a world page, and the entry action of every step.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "engine/core/Time.h"
#include "homes/HomeSubPageTransitions.h"
#include "services/Registry.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "world/effects/PotHighlightEffectView.h"
#include "world/hud/CricleRevealEffectView.h"

namespace tutorialtest {
namespace {

// Sent() hands over only the requests made since its previous call. That is why the exact counts
// after step 18 and step 113 hold although step 1 was reported earlier in the same test.
TEST_F(TutorialTest, ASetterCallIsStoredReportedAndRunOnce) {
    ShowPage();
    EXPECT_EQ(tutorial->CurrentTutorialState(), TutorialState::NONE) << "a fresh controller has no step";
    Set(1);
    // The controller looks for the page 0.04 s after the first step; later steps find it known.
    Run(0.1f);
    auto sent = OfKind(Sent(), Request::kAnalytics);
    ASSERT_EQ(sent.size(), 1u) << "the first step 1 is reported";
    EXPECT_EQ(sent[0].analytics().analytics_item_id(), 1u);
    EXPECT_TRUE(tutorial->RevealEffect()) << "and runs its entry";

    // The crafting log is the entry of step 18: sent once for two calls with the same step.
    Set(18);
    // The repeated call must add nothing. If the setter did not compare with the current step,
    // both the report count and the crafting log count below would be 2.
    Set(18);
    const auto requests = Sent();
    const auto reports = OfKind(requests, Request::kAnalytics);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].analytics().analytics_type(), Request::Analytics::TUTORIAL_BASIC);
    EXPECT_EQ(reports[0].analytics().analytics_item_id(), 18u);
    EXPECT_EQ(reports[0].analytics().analytics_item_name(), "T17_GH_ShowUpgradeWindow");
    EXPECT_EQ(OfKind(requests, Request::kCraftLog).size(), 1u);

    // Quest steps share the setter but are reported under another analytics type, and the stored
    // basic step keeps the value 18 written before.
    Set(113);
    const auto quest = OfKind(Sent(), Request::kAnalytics);
    ASSERT_EQ(quest.size(), 1u);
    EXPECT_EQ(quest[0].analytics().analytics_type(), Request::Analytics::TUTORIAL_QUEST);
    EXPECT_EQ(quest[0].analytics().analytics_item_name(), "T0_13_FOREST_ShowUpgradeWindow");
    EXPECT_EQ(Stored::TutorialBasicState.Get(), 18) << "quest steps are not stored";

    Set(31);
    // The default store is closed first, so that the second store on the same path reads what
    // reached the file and not a value held in memory. It is opened again because the settings are
    // used through the default store.
    engine::SettingsStore::CloseDefault();
    EXPECT_EQ(engine::SettingsStore(data.Path()).GetInt("TutorialBasicState"), 31);
    engine::SettingsStore::OpenDefault(data.Path());
}

TEST_F(TutorialTest, TheHeaderShowsEachStepsSimulatedBalances) {
    // Coins and tokens are offsets from the balances saved before the loop, not from the previous
    // row. At step 20 each highlighted pot takes 50 coins from the 200 reached at step 19: pot 1
    // gives 150, pot 3 gives 50 and pot 4 gives 0.
    struct Row {
        int step;
        int pot;
        int64_t coins;  // above the base
        int32_t tokens;
    };
    const Row rows[] = {{5, 0, 150, 0},  {0, 0, 150, 0},  {6, 0, 100, 0},  {13, 0, 100, 0}, {14, 0, 200, 1},
                        {18, 0, 200, 1}, {19, 0, 200, 0}, {20, 0, 200, 0}, {20, 1, 150, 0}, {20, 2, 100, 0},
                        {20, 3, 50, 0},  {20, 4, 0, 0},   {21, 0, 0, 0},   {30, 0, 0, 0},   {31, 0, 0, 0},
                        {110, 0, 0, 1},  {113, 0, 0, 1},  {114, 0, 0, 0}};
    // Beyond 32 bits, as a rich player's coins are.
    const int64_t base = 5'000'000'000;
    // Both balances have to be set before StoreCurrencyBeforeDoTutorial, since the simulated
    // amounts are added to what that call saves. The token base is 7 and not 0, so a step that
    // overwrote the balance instead of adding to it would show.
    world->GoldValue.SetValue(base);
    world->CraftingTokenValue.SetValue(7);
    tutorial->StoreCurrencyBeforeDoTutorial();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.step) + " pot " + std::to_string(row.pot));
        // The pot is chosen before the step is set, so the step and the balance call after it work
        // with the same pot. Only the step 20 rows use a pot other than 0.
        tutorial->CurrentHighlightPot = row.pot;
        Set(row.step);
        tutorial->ShowUserWithCurrencyTutorialStep();
        EXPECT_EQ(world->GoldValue.Value(), base + row.coins);
        EXPECT_EQ(world->CraftingTokenValue.Value(), 7 + row.tokens);
    }
}

TEST_F(TutorialTest, WaitingRoutinesEachRunTheirOwnStepOnceAPageComes) {
    // No page is shown yet, so both routines are left waiting at once. The reports do not wait,
    // which is why two of them are counted before ShowPage.
    Set(14);
    Set(15);
    Run(0.5f);
    EXPECT_TRUE(Shown().empty()) << "no page, no entry";
    EXPECT_EQ(OfKind(Sent(), Request::kAnalytics).size(), 2u) << "both steps are reported at once";

    ShowPage();
    Run(0.2f);
    EXPECT_EQ(ShownCount("SubPageCraftingFurnitureReceiverTokenTransition"), 1)
        << "the routine of step 14 runs 14's entry though the step is 15";
    // The intro window belongs to step 15, so this count shows that the later routine also ran,
    // and ran once.
    EXPECT_EQ(ShownCount("SubPageRichMainIntroTransition"), 1);
    auto reward = controller->GetTransition<SubPageCraftingFurnitureReceiverTokenTransition>();
    // One token and 100 coins are the amounts by which the simulated balances rise between steps
    // 13 and 14 in the balance test above.
    EXPECT_EQ(reward->Datum<0>(), 1);
    EXPECT_EQ(reward->Datum<1>(), 100);
    EXPECT_EQ(Step(), 15);
}

// What each step's entry does once a page is known.
TEST_F(TutorialTest, EveryStepHasItsEntryAction) {
    // Same means the entry leaves the player's movement as it found it, Locked that it disables
    // it, and Free that it enables it again.
    enum class Move { Same, Locked, Free };
    // One row holds all that a step may do. Fields left at their defaults are still checked: no
    // request means that nothing but reports may be sent, and Move::Same means that the character
    // must not become locked.
    struct Row {
        int step;
        const char* window;  // opened; "" for none
        Move move = Move::Same;
        bool closesAll = false;
        std::optional<Request::PayloadCase> request = std::nullopt;
        std::function<void()> check = nullptr;
    };
    ShowPage();
    auto* own = page->UserCharacterController.Get();
    // The world is given the page's own character, so a lock set through either of them can be
    // read back from this one pointer.
    world->UserCharacterController = own;
    int editHidden = 0;
    int editHiddenBefore = 0;
    // Adds one only when edit mode is reported off. The checks compare with editHiddenBefore,
    // taken just before the step is set, so signals from earlier rows or from the reset do not
    // count.
    auto editSubscription = world->EditModeChangeObservable().Subscribe([&](bool on) { editHidden += !on; });
    // The recording runs through the whole loop, so the single social event expected at step 31
    // also shows that no earlier row logged one.
    auto recording = services::Registry::StartRecording(services::Configuration{});
    // Builds a check for the one highlighted pot: it shows either its seed or the tap hint, never
    // both, and hangs under the page's land group. The flag is captured by value because the
    // returned check runs long after this call has ended.
    auto singlePot = [&](bool planted) {
        return [&, planted] {
            auto* pot = tutorial->SinglePotHighlight();
            ASSERT_TRUE(pot);
            EXPECT_EQ(pot->_potWithSeed->activeSelf(), planted);
            EXPECT_EQ(pot->_tapHereObject->activeSelf(), !planted);
            EXPECT_EQ(pot->transform()->parent(), page->LandSpriteGroup.Get());
        };
    };
    // Type and effect are copied into the check for the same reason as the flag above: the check
    // runs in the loop, when the parameters are gone.
    auto crafting = [&](Domain::Environment::CraftingFurnitureTypeEnum type, ::Craft_CraftEffectType effect) {
        return [&, type, effect] {
            EXPECT_EQ(world->CraftingFurnitureTypeEnumSelect, type);
            EXPECT_EQ(world->CraftEffectTypeSelect, effect);
        };
    };
    const char* mayor = "SubPageRichMainIntroTransition";
    const char* girl = "SubPageRedHoodedGirlTransition";
    using CT = Domain::Environment::CraftingFurnitureTypeEnum;
    // Rows stand in step order and each starts again from step 0. In a failing check an ASSERT
    // leaves only that check's lambda, so the loop goes on with the next row.
    const std::vector<Row> rows = {
        {1, mayor, Move::Same, false, {}, [&] { EXPECT_TRUE(tutorial->RevealEffect()); }},
        {2, "", Move::Locked, false, {}, [&] { EXPECT_EQ(Step(), 3) << "step 2 moves on to 3"; }},
        {3, "", Move::Locked, false, {}, singlePot(false)},
        {4, "SubPageTutorialPlantingBuySeedsTransition"},
        // Entered only by a resume: the planted pot is lit, as its tap is what leaves the step.
        {5, "", Move::Locked, false, {}, singlePot(true)},
        {6, "SubPageTutorialPlantingHarvestDetailTransition", Move::Locked, false, {}, singlePot(true)},
        {7, "SubPageTutorialPlantingHarvestDetailTransition", Move::Locked, false, {}, singlePot(true)},
        {8, "SubPageTutorialPlantingHarvestDetailTransition", Move::Locked},
        {9, "SubPageTutorialPlantingHarvestDetailTransition", Move::Locked},
        {10, mayor},
        {11,
         "SubPageTutorialPlantingHarvestDetailForFertTransition",
         Move::Locked,
         false,
         {},
         singlePot(true)},
        {12, "SubPageTutorialPlantingHarvestDetailForFertTransition", Move::Locked},
        {13, "SubPageTutorialPlantingHarvestDetailForFertTransition", Move::Locked},
        {14, "SubPageCraftingFurnitureReceiverTokenTransition", Move::Locked, false, {}, singlePot(false)},
        {15, mayor},
        {16, "SubPageTutorialGameMenuHighlightTransition"},
        {17, "SubPageTutorialGameMenuUpgradeInsideHighlightTransition"},
        {18, "", Move::Same, false, Request::kCraftLog, crafting(CT::NONE, ::Craft::PLANT_WATER)},
        {19, mayor},
        {20,
         "",
         Move::Free,
         true,
         {},
         [&] {
             EXPECT_FALSE(tutorial->SinglePotHighlight()) << "the single highlight gives way";
             // Here every blinking pot has to exist, while the next row asks that each of them has
             // stopped being highlighted.
             for (const auto& pot : tutorial->BlinkPotHighlights()) EXPECT_TRUE(pot);
         }},
        {21,
         mayor,
         Move::Same,
         false,
         {},
         [&] {
             for (const auto& pot : tutorial->BlinkPotHighlights()) EXPECT_FALSE(pot->IsHighlight());
         }},
        {22, "SubPageTutorialNavigatorHighlightTransition"},
        // The own homes' list asks for the player's homes when it is bound.
        {23, "SubPageTutorialNavigatorMyHomeInsideHighlightTransition", Move::Same, false,
         Request::kHomeSearch},
        {24,
         "",
         Move::Same,
         false,
         {},
         [&] {
             EXPECT_FALSE(header->IsDoneRequestTutorial());
             EXPECT_TRUE(header->IsDoneQuestTutorial());
         }},
        {25, mayor},
        {26, "SubPageTutorialEditModeHighlightTransition"},
        {27, mayor},
        {28,
         "SubPageTutorialGameMenuHighlightTransition",
         Move::Same,
         false,
         {},
         [&] { EXPECT_EQ(editHidden - editHiddenBefore, 1); }},
        {29, "SubPageTutorialGameMenuInsideHighlightTransition"},
        {30, mayor, Move::Same, true},
        // The header here never heard the completion answer, as after a resume against a server that forgot
        // the progress: the step asks for the completion itself.
        {31, "", Move::Same, true, Request::kTutorialComplete,
         [&] {
             // The loop started exactly one loading level for this row, so a single close by the
             // entry is enough to end the loading state.
             EXPECT_FALSE(LoadingShortTransition::IsLoading()) << "one overlay level closed";
             EXPECT_EQ(editHidden - editHiddenBefore, 1);
             // The loop does not reset this counter, so the value 1 also means that none of the
             // earlier steps refreshed the pots.
             EXPECT_EQ(page->potRefreshes, 1);
             EXPECT_FALSE(page->lastRefreshInit);
             const auto events = recording.Social.Events().Records();
             ASSERT_EQ(events.size(), 1u);
             EXPECT_EQ(events[0]["event"], "fb_mobile_tutorial_completion");
             EXPECT_EQ(events[0]["parameters"]["fb_content_type"], "BasicTutorial");
             EXPECT_EQ(events[0]["parameters"]["fb_content_id"], "T30_HOME_CompleteRewardTutorial");
         }},
        {101,
         mayor,
         Move::Same,
         false,
         {},
         [&] {
             // The effect must exist before its position is read on the next line, hence ASSERT
             // and not EXPECT.
             ASSERT_TRUE(tutorial->RevealEffect());
             EXPECT_FLOAT_EQ(tutorial->RevealEffect()->transform()->localPosition().x, 7.65f);
         }},
        {102, "", Move::Locked},
        {103,
         girl,
         Move::Locked,
         false,
         {},
         [&] {
             EXPECT_TRUE(controller->GetTransition<SubPageRedHoodedGirlTransition>()->Datum<0>())
                 << "tutorial mode";
         }},
        {104, "SubPageTutorialQuestDetailTransition", Move::Locked},
        {105, "", Move::Locked},
        {106, girl, Move::Locked},
        {107, "", Move::Free, true},
        {108, "", Move::Free},
        {109, girl, Move::Free},
        {110, "SubPageTutorialQuestDetailCompleteTransition"},
        {111, girl, Move::Free},
        {112, "SubPageTutorialGameMenuUpgradeInsideHighlightTransition", Move::Free},
        {113, "", Move::Free, false, Request::kCraftLog, crafting(CT::QUEST, ::Craft::QUEST_SHIELD)},
        {114, mayor, Move::Same, true},
        {115, "SubPageTutorialNavigatorHighlightTransition"},
        {116, "SubPageTutorialNavigatorInsideHighlightTransition"},
    };
    // Steps 1 to 31 and 101 to 116 make 31 + 16 = 47 rows, and NONE is the 48th step. A row lost
    // from the table fails here instead of leaving its step untested.
    ASSERT_EQ(rows.size() + 1, 48u) << "every step but NONE";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        // Every row begins with no windows, at step 0 and with the request list emptied. Going
        // through 0 makes the next Set a real change, and the last call drops whatever the reset
        // itself sent.
        controller->CloseAllImmediately();
        Set(0);
        Frames(2);
        Sent();
        // The opposite of what the step should leave, so a change shows.
        const bool before = row.move == Move::Free;
        // True means movement is disabled, as the Same case below shows. Free rows therefore start
        // locked, while Locked and Same rows start movable.
        own->SetMoveState(before);
        // An unrelated window is put up for the step to close. The exact window count further down
        // would include it if the entry left it open.
        if (row.closesAll) Windows::Open<SubPageQuestDetailTransition>();
        if (row.step == 31) LoadingShortTransition::StartLoading(true);
        // The prepared windows get a few frames to open before the edit mode count is taken, so
        // their own effects are not charged to the step.
        Frames(4);
        editHiddenBefore = editHidden;
        Set(row.step);
        // Long enough for step 6 to move on after its half second, so its second report is among
        // the requests taken next.
        Run(1.2f);
        const auto sent = Sent();
        // Step 2 moves on by itself, and the watering pot window moves step 6 on 0.5 s after it starts.
        EXPECT_EQ(OfKind(sent, Request::kAnalytics).size(), row.step == 2 || row.step == 6 ? 2u : 1u);
        // Everything that is not a report is counted together, so an unexpected request of any
        // kind fails the row, not only a missing one.
        const size_t others = sent.size() - OfKind(sent, Request::kAnalytics).size();
        EXPECT_EQ(others, row.request ? 1u : 0u) << "no request but the step's own";
        if (row.request) {
            EXPECT_EQ(OfKind(sent, *row.request).size(), 1u);
        }
        const auto shown = Shown();
        // Tests the first character: the empty string starts with its terminator, which is zero
        // and stands for "no window".
        if (*row.window) {
            EXPECT_EQ(ShownCount(row.window), 1) << testing::PrintToString(shown);
        }
        const size_t expected = *row.window ? 1u : 0u;
        // The exact total is required only where the step closes all windows or opens none. Step
        // 30 closes everything and then opens one, so one is expected; step 107 closes everything
        // and expects zero. Other rows check just the count of their named window.
        if (row.closesAll || !*row.window) {
            EXPECT_EQ(shown.size(), expected) << testing::PrintToString(shown);
        }
        switch (row.move) {
            case Move::Same:
                EXPECT_EQ(own->IsMoveDisabled(), before);
                break;
            case Move::Locked:
                EXPECT_TRUE(own->IsMoveDisabled());
                break;
            case Move::Free:
                EXPECT_FALSE(own->IsMoveDisabled());
                break;
        }
        // Runs after the shared checks, when the entry has had its full time. Rows without a check
        // hold an empty function, which tests as false.
        if (row.check) row.check();
    }
    // The subscription writes to a local counter by reference, so it is ended before that counter
    // goes out of scope.
    editSubscription.Dispose();
    services::Registry::Stop();
}

}  // namespace
}  // namespace tutorialtest
