// The tutorial's begin sequences, the circle reveal's step change, the pot highlights under the page's
// land, and the server's completion answers taken through the header with the real setter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "services/Registry.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "world/effects/PotHighlightEffectView.h"
#include "world/hud/CricleRevealEffectView.h"

namespace tutorialtest {
namespace {

constexpr const char* kMayor = "SubPageRichMainIntroTransition";

// Looks at direct children and no deeper. Callers let a frame or two pass after a removal, so that
// a destroyed object is gone before the count.
template <class T>
int CountUnder(engine::Transform* parent) {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->GetComponent<T>()) ++n;
    return n;
}

TEST_F(TutorialTest, TheBasicBeginGreetsASecondAfterTheRevealAndTheRevealMovesToTheSeedStep) {
    ShowPage();
    Set(1);
    Run(0.05f);
    ASSERT_TRUE(tutorial->RevealEffect());
    EXPECT_EQ(tutorial->RevealEffect()->transform()->parent(), page->transform());
    const auto at = tutorial->RevealEffect()->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 1.4f);
    EXPECT_FLOAT_EQ(at.y, 0.04f);
    // Together with the first wait this makes about 0.9 s, still short of the one-second delay;
    // the next 0.2 s goes past it.
    Run(0.85f);
    EXPECT_EQ(ShownCount(kMayor), 0);
    Run(0.2f);
    EXPECT_EQ(ShownCount(kMayor), 1);

    // The end of the mayor's lines.
    controller->CloseAllImmediately();
    page->UserCharacterController->SetMoveState(false);
    // Called directly, in place of tapping through the mayor's lines. The step changes inside the
    // call, before any frame is run.
    tutorial->PlayCricleRevealEffect();
    EXPECT_TRUE(page->UserCharacterController->IsMoveDisabled());
    EXPECT_EQ(Step(), 3) << "1 moves to 2, whose entry moves to 3";
    // A player at step 4 within the reveal's first second is put back, with the game's clock stopped too.
    Set(4);
    // With the time scale at zero a delay on game time would never end, so reaching step 3 proves
    // that the reveal waits on unscaled time. The scale is global and is set back right after the
    // wait.
    engine::Time::SetTimeScale(0);
    Run(1.1f);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Step(), 3);
}

TEST_F(TutorialTest, TheQuestBeginNeedsAPageAndItsRevealLeavesTheQuestSteps) {
    tutorial->ShowQuestRichManBegin(765);
    // With no page there is nothing to hang the reveal on, so neither it nor the mayor may appear,
    // even after several frames.
    Run(0.2f);
    EXPECT_FALSE(tutorial->RevealEffect());
    EXPECT_TRUE(Shown().empty());

    ShowPage(RoomEnum::Environment);
    Set(101);
    // Five frames are 0.1 s, far less than the second the basic greeting waits.
    Frames(5);
    EXPECT_EQ(ShownCount(kMayor), 1) << "at once";
    tutorial->PlayCricleRevealEffect();
    EXPECT_EQ(Step(), 102);
    // Waits past the point at which the basic reveal would set step 3; a quest step has to survive
    // it.
    Run(1.1f);
    EXPECT_EQ(Step(), 102);
    Set(103);
    tutorial->PlayCricleRevealEffect();
    EXPECT_EQ(Step(), 103) << "only 1 and 101 move on";
    Run(1.1f);
    EXPECT_EQ(Step(), 103);
}

TEST_F(TutorialTest, TheFirstPotIsHighlightedEmptyThenPlanted) {
    ShowPage();
    Set(3);
    Run(0.05f);
    auto* empty = tutorial->SinglePotHighlight();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->transform()->parent(), page->LandSpriteGroup.Get());
    EXPECT_FLOAT_EQ(empty->transform()->localPosition().x, 0.915f);
    EXPECT_FLOAT_EQ(empty->transform()->localPosition().y, 0.665f);
    EXPECT_TRUE(empty->_potEmpty->activeSelf());
    EXPECT_TRUE(empty->_tapHereObject->activeSelf());
    EXPECT_FALSE(empty->_potWithSeed->activeSelf());

    Set(6);
    EXPECT_TRUE(tutorial->SinglePotHighlight() != empty) << "at once, the page being known";
    // The replaced highlight needs frames to leave the land, so the count of one is taken after
    // them. From here the old pointer is compared but not dereferenced.
    Frames(2);
    auto* planted = tutorial->SinglePotHighlight();
    ASSERT_TRUE(planted);
    EXPECT_NE(planted, empty);
    EXPECT_EQ(CountUnder<PotHighlightEffectView>(page->LandSpriteGroup.Get()), 1) << "the empty one went";
    EXPECT_TRUE(planted->_potWithSeed->activeSelf());
    EXPECT_FALSE(planted->_tapHereObject->activeSelf());

    // Despite its name, this call removes the pot highlight as well.
    tutorial->DestroyCricleEffectView();
    Frames(2);
    EXPECT_EQ(CountUnder<PotHighlightEffectView>(page->LandSpriteGroup.Get()), 0);
}

TEST_F(TutorialTest, FourSeedsBoughtOneByOneLowerTheCoinsAndEndTheStep) {
    ShowPage();
    world->GoldValue.SetValue(1000);
    world->CraftingTokenValue.SetValue(3);
    // The amounts must be stored before step 20 is entered, because that step shows them raised by
    // the price of four seeds: 1000 + 4 * 50 = 1200.
    tutorial->StoreCurrencyBeforeDoTutorial();
    Set(20);
    Run(0.05f);
    const auto& pots = tutorial->BlinkPotHighlights();
    for (int i = 0; i < TutorialController::POT_COUNT; ++i) {
        ASSERT_TRUE(pots[i]);
        EXPECT_EQ(pots[i]->transform()->parent(), page->LandSpriteGroup.Get());
        EXPECT_FLOAT_EQ(pots[i]->transform()->localPosition().x, tutorial->PotOffsets[i].x);
        EXPECT_EQ(pots[i]->IsHighlight(), i == 0);
        EXPECT_EQ(pots[i]->IndexPot(), i);
    }
    EXPECT_EQ(world->GoldValue.Value(), 1200);

    tutorial->SubjectUpdatePotWithSeed.OnNext(7);
    EXPECT_EQ(tutorial->CurrentHighlightPot, 0) << "not one of the four";
    // Buying in order takes the coins through 1150, 1100 and 1050 while the highlight moves to the
    // next pot. The fourth purchase has no next pot; it ends the step with the coins back at 1000,
    // so its results are checked after the loop.
    for (int i = 0; i < TutorialController::POT_COUNT; ++i) {
        SCOPED_TRACE(i);
        tutorial->SubjectUpdatePotWithSeed.OnNext(i);
        EXPECT_TRUE(pots[i]->BoughtSeed());
        EXPECT_FALSE(pots[i]->IsHighlight());
        EXPECT_EQ(tutorial->CurrentHighlightPot, i + 1);
        if (i + 1 < TutorialController::POT_COUNT) {
            EXPECT_TRUE(pots[i + 1]->IsHighlight());
            EXPECT_EQ(world->GoldValue.Value(), 1000 + 200 - 50 * (i + 1));
            EXPECT_EQ(Step(), 20);
        }
    }
    EXPECT_EQ(Step(), 21);
    EXPECT_EQ(world->GoldValue.Value(), 1000);
    EXPECT_EQ(world->CraftingTokenValue.Value(), 3);

    // Leaves step 20 and enters it again; the count must stay at four, not grow to eight.
    Set(19);
    Set(20);
    Frames(2);
    EXPECT_EQ(CountUnder<PotHighlightEffectBlinkView>(page->LandSpriteGroup.Get()), 4) << "laid once";
}

// The server's answer to the completion request, through the header's handler.
class TutorialCompletion : public TutorialTest {
protected:
    // Travels over the real connection, so nothing has happened yet when this returns. Callers
    // step the scene until the effect shows.
    void Answer(bool basic, int32_t coins = 0, int32_t userCoin = 0) {
        Response answer;
        auto& done = *answer.mutable_tutorial_complete();
        done.set_user_tutorial_basic(basic);
        done.set_coin_amount(coins);
        done.set_user_coin(userCoin);
        server.Send(answer);
    }
};

TEST_F(TutorialCompletion, TheBasicAnswerAtStep30RewardsAndEndsTheTutorial) {
    auto recording = services::Registry::StartRecording(services::Configuration{});
    ShowPage();
    Set(30);
    Run(0.2f);
    ASSERT_EQ(ShownCount(kMayor), 1);
    // The end of the mayor's lines.
    LoadingShortTransition::StartLoading(true);
    Sent();
    Answer(true, 1500, 4200);
    // How many frames the answer needs is not fixed, so the test waits for the step itself and
    // then half a second more for what follows from it.
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Step() == 31; }));
    Run(0.5f);
    const auto reports = OfKind(Sent(), Request::kAnalytics);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].analytics().analytics_item_id(), 31u);
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_EQ(page->potRefreshes, 1);
    EXPECT_EQ(recording.Social.Events().Records().size(), 1u);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageTutorialDetailRewardTransition"})
        << "the mayor is closed and the reward opens alone";
    auto reward = controller->GetTransition<SubPageTutorialDetailRewardTransition>();
    // The window gets the reward first and the player's new total second; the two amounts differ,
    // so a swap would be noticed.
    EXPECT_EQ(reward->Datum<0>(), 1500);
    EXPECT_EQ(reward->Datum<1>(), 4200);
    EXPECT_TRUE(header->IsDoneRequestTutorial());
    services::Registry::Stop();
}

TEST_F(TutorialCompletion, TheQuestAnswerOpensTheGirlAndAClearBasicFlagOnlyRefreshesTheFlags) {
    ShowPage(RoomEnum::Environment);
    header->SetCurrentTutorialLog(true, false, false);
    Set(113);
    Sent();
    Answer(false);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return header->IsDoneRequestTutorial() == false; }));
    // The extra time gives a wrongly opened window or a wrongly sent report the chance to show up
    // before the checks for none.
    Run(0.3f);
    EXPECT_EQ(Step(), 113);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(OfKind(Sent(), Request::kAnalytics).empty());

    auto recording = services::Registry::StartRecording(services::Configuration{});
    // The same flag that ends the basic tutorial at step 30 opens the girl at 113 and leaves the
    // step as it is.
    Answer(true);
    ASSERT_TRUE(
        testsupport::StepUntil(scene, [&] { return ShownCount("SubPageRedHoodedGirlTransition") == 1; }));
    EXPECT_EQ(Step(), 113) << "the quest road keeps the step";
    EXPECT_TRUE(recording.Social.Events().Records().empty()) << "logged when the girl's window closes";
    Windows::CloseTop();
    ASSERT_TRUE(
        testsupport::StepUntil(scene, [&] { return ShownCount("SubPageRedHoodedGirlTransition") == 0; }));
    const auto events = recording.Social.Events().Records();
    // Asserted before the first record is read, since an empty list would make that access
    // invalid.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["fb_content_type"], "QuestTutorial");
    services::Registry::Stop();
}

}  // namespace
}  // namespace tutorialtest
