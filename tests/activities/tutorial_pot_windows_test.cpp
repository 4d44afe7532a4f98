// The greenhouse tutorial's pot windows on a scripted clock with the real step machine: each simulated
// action, when it happens and the step it sets. The scripted server hears nothing but the step reports.
#include <gtest/gtest.h>

#include "activities/ActivityTexts.h"
#include "activities/PlantingPotTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tests/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

// Plays the tutorial's pot windows through simulated time and checks the step, labels, highlights
// and toasts after each action. A test sets the starting step, opens a window with Open, works its
// buttons by Click or by pushing pointer events, and moves time on with Frames, Run or RunTo. The
// toast controller writes into a plain Text made in SetUp, which Toast reads back. All tests but
// the one comparing the two button layouts end by checking that only step reports were sent.
class TutorialPotWindowsTest : public TutorialTest {
protected:
    void SetUp() override {
        // The base SetUp has to come first, because the lines below already use the scene.
        TutorialTest::SetUp();
        RegisterPlantingPotSubPages(Folder);
        toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
        auto* toast = LoadingToastTransition::Instance();
        toast->_toastText = toastText;
        // Toasts queue behind each other; shown for no time, the newest reaches the text within a few frames.
        toast->_fadeTime = 0;
        toast->_showTimeEachToast = 0;
    }
    // Opens Screen with the given data and returns the View component on its page, or null when
    // the window, the page or the component is absent, so callers assert before use. The four
    // frames run here are already behind the window when a test starts its clock at 0.
    template <class View, class Screen, class... Data>
    View* Open(Data&&... data) {
        auto screen = Windows::Open<Screen>(std::forward<Data>(data)...);
        Frames(4);
        auto* instance = screen ? screen->PageInstance() : nullptr;
        // The template keyword is required because the type of instance depends on Screen.
        return instance ? instance->template GetComponent<View>() : nullptr;
    }
    // Steps the clock to `seconds` after `start` (both counted in 0.02 s frames).
    void RunTo(float& clock, float seconds) {
        // Only the difference is run: from 0.54 to 1.04 it asks for 0.5 s. The target must not lie
        // before the clock, since time cannot be run backwards.
        Run(seconds - clock);
        clock = seconds;
    }
    // Reading a toast itself runs three frames, 0.06 s, which a test's own clock variable does not
    // count.
    std::string Toast() {
        Frames(3);
        return toastText->text();
    }
    // Only the step machine's reports went out.
    void ExpectOnlyStepReports() {
        const auto sent = Sent();
        // Equal counts mean that no request of another kind was sent; an empty list passes too.
        EXPECT_EQ(OfKind(sent, Request::kAnalytics).size(), sent.size());
    }
    // Sends the pointer-down event straight to the button, without raycast or pointer position.
    // The button then counts as held until a test pushes OnClickUpEvent, which is what lets the
    // repeated ticks run.
    static void Press(Utils::ButtonPressByPointer& button) {
        button.OnClickDownEvent.OnNext(engine::rx::Unit{});
    }

    engine::ui::Text* toastText = nullptr;
};

TEST_F(TutorialPotWindowsTest, TheSeedWindowMovesStepFourOnAndOtherwiseLightsTheNextPot) {
    Set(4);
    // The explicit int32_t fixes the type that Open forwards to the window.
    auto* seeds =
        Open<SubPageTutorialPlantingBuySeedsView, SubPageTutorialPlantingBuySeedsTransition>(int32_t{0});
    ASSERT_NE(seeds, nullptr);
    seeds->buyCoinSeedButton->Click();
    Frames(6);
    EXPECT_EQ(Step(), 6);
    // The window has closed itself after the purchase.
    EXPECT_EQ(ShownCount("SubPageTutorialPlantingBuySeedsTransition"), 0);

    Set(20);
    std::vector<int32_t> lit;
    // The subscription is held in token until the test ends; lit is declared before it, so the
    // vector the callback writes to outlives the token.
    auto token = tutorial->SubjectUpdatePotWithSeed.AsObservable().Subscribe(
        [&](const int32_t& pot) { lit.push_back(pot); });
    seeds = Open<SubPageTutorialPlantingBuySeedsView, SubPageTutorialPlantingBuySeedsTransition>(int32_t{2});
    ASSERT_NE(seeds, nullptr);
    seeds->buyCoinSeedButton->Click();
    Frames(6);
    // At step 20 the same purchase leaves the step alone and instead announces the pot once, with
    // the index the window was opened with.
    EXPECT_EQ(Step(), 20);
    EXPECT_EQ(lit, (std::vector<int32_t>{2}));
    ExpectOnlyStepReports();
}

TEST_F(TutorialPotWindowsTest, WateringSprayAndCountdownRunOnTheirClock) {
    Set(6);
    auto* pot =
        Open<SubPageTutorialPlantingHarvestDetailView, SubPageTutorialPlantingHarvestDetailTransition>();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->textTimeRemain->text(), "5s Left");
    EXPECT_FALSE(pot->minLevelText->activeSelf()) << "the lower label is hidden at level 1";
    EXPECT_EQ(pot->currentLevelText->text(), "Lv1");

    float clock = 0;
    RunTo(clock, 0.52f);
    EXPECT_EQ(Step(), 7) << "0.5 s after the window starts at step 6";
    EXPECT_TRUE(pot->highlightWatering->activeSelf());
    // The bar shows the share of a full 10000, so the starting 9000 reads as 90%.
    EXPECT_EQ(pot->textPercentOfWaterBarFill->text(), "90%");

    // From 9000 the first tick fills the pot and the second moves on.
    Press(*pot->wateringButton);
    clock = 0;
    EXPECT_TRUE(pot->WateringPlaying());
    // Watering ticks come 0.5 s apart, and the checks sit just after them: at 0.54 the pot is full
    // but the step is still 7, and at 1.04 the second tick has set 8.
    RunTo(clock, 0.54f);
    EXPECT_FLOAT_EQ(pot->Water(), 10000);
    EXPECT_EQ(Step(), 7);
    RunTo(clock, 1.04f);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(Toast(), ActivityTexts.pot.wellWatered);
    EXPECT_FALSE(pot->WateringPlaying());
    EXPECT_EQ(pot->textPercentOfWaterBarFill->text(), "100%");
    // The pest stage shows 1 s after its step.
    EXPECT_FALSE(pot->insectObjects->activeSelf());
    // The Toast call above ran 0.06 s that the clock missed, so this point is really about 2.12 s
    // after the press.
    RunTo(clock, 2.06f);
    EXPECT_TRUE(pot->highlightPest->activeSelf());
    EXPECT_TRUE(pot->insectObjects->activeSelf());

    // A second full-water press only shows its toast: the step is already 8.
    Press(*pot->wateringButton);
    EXPECT_EQ(Toast(), ActivityTexts.pot.waterFull);
    EXPECT_EQ(Step(), 8);

    // One pest: the first tick takes it, the second moves on.
    Press(*pot->sprayPestButton);
    clock = 0;
    EXPECT_TRUE(pot->SprayPlaying());
    // Spray ticks are a second apart, twice the watering interval. The pest is gone at 1.04, yet
    // the step has to wait for the tick at 2 s.
    RunTo(clock, 1.04f);
    EXPECT_EQ(pot->Pests(), 0);
    EXPECT_FALSE(pot->insectObjects->activeSelf());
    EXPECT_EQ(Step(), 8);
    RunTo(clock, 2.04f);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(Toast(), ActivityTexts.pot.pestFree);
    EXPECT_FALSE(pot->SprayPlaying());

    // The countdown starts 1 s after step 9 and shows 5 to 1 a second apart, then "10m Left".
    clock = 0;
    RunTo(clock, 1.1f);
    EXPECT_TRUE(pot->highlightTiming->activeSelf());
    // The labels are read in the middle of each second: 5 at 1.1, 4 at 2.1, down to 1 at 5.1. The
    // last pass leaves the clock at 6.1, after the count has run out.
    for (int left = 5; left >= 1; --left) {
        SCOPED_TRACE(left);
        EXPECT_EQ(pot->textTimeRemain->text(), std::to_string(left) + "s Left");
        EXPECT_EQ(pot->textTimeRemainHighlight->text(), std::to_string(left) + "s Left");
        RunTo(clock, clock + 1);
    }
    EXPECT_EQ(pot->textTimeRemain->text(), "10m Left");
    EXPECT_EQ(pot->textTimeRemainHighlight->text(), "10m Left");
    // The seedling shows 0.7 s into the pop, and step 10 follows 2 s after the pop's end. The pop began
    // when the count reached 0, up to 0.2 s before the clock stopped (each wait may end a frame late).
    const float popStart = clock - 0.2f;
    // With the clock at 6.1, popStart is 5.9, so the three checks fall at 6.9, 8.5 and 9.1.
    RunTo(clock, popStart + 1.0f);
    EXPECT_EQ(pot->Level(), 2);
    EXPECT_EQ(pot->currentLevelText->text(), "Lv2");
    EXPECT_EQ(Toast(), "Carrot is now Lv2!");
    // The lower label was hidden at level 1 and appears now that there is a level below the
    // current one.
    EXPECT_TRUE(pot->minLevelText->activeSelf());
    RunTo(clock, popStart + 2.6f);
    // Still 9 here and 10 at the next check, which pins the change between the two times.
    EXPECT_EQ(Step(), 9);
    RunTo(clock, popStart + 3.2f);
    EXPECT_EQ(Step(), 10);
    ExpectOnlyStepReports();
}

TEST_F(TutorialPotWindowsTest, APressOnAFullPotOrAPestFreePlantMovesOnAtOnce) {
    Set(7);
    auto* pot =
        Open<SubPageTutorialPlantingHarvestDetailView, SubPageTutorialPlantingHarvestDetailTransition>();
    ASSERT_NE(pot, nullptr);
    // Released after the tick that fills it, before the one that would move on.
    Press(*pot->wateringButton);
    // 0.6 s lies between the watering ticks at 0.5 and 1.0, so the release comes when the pot is
    // full but the step has not moved.
    Run(0.6f);
    pot->wateringButton->OnClickUpEvent.OnNext(engine::rx::Unit{});
    EXPECT_FLOAT_EQ(pot->Water(), 10000);
    EXPECT_FALSE(pot->WateringPlaying());
    // Long enough for the cancelled tick to have come, so an unchanged step shows that the release
    // stopped it.
    Run(1);
    EXPECT_EQ(Step(), 7);
    Press(*pot->wateringButton);
    // No frame runs between the press and this check, so the step has to change while the press
    // event is being handled.
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(Toast(), ActivityTexts.pot.waterFull);

    // The pest stage comes up 1 s after step 8 is set, so the spray is pressed only after that.
    Run(1.1f);
    Press(*pot->sprayPestButton);
    // The spray's version of the early release: after the tick at 1 s that takes the pest, before
    // the one at 2 s that would set step 9.
    Run(1.1f);
    pot->sprayPestButton->OnClickUpEvent.OnNext(engine::rx::Unit{});
    EXPECT_EQ(pot->Pests(), 0);
    Run(1.1f);
    EXPECT_EQ(Step(), 8);
    Press(*pot->sprayPestButton);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(Toast(), ActivityTexts.pot.noPests);
    ExpectOnlyStepReports();
}

TEST_F(TutorialPotWindowsTest, TheFertiliserDoseGrowsTheCarrotAndTheSaleEndsTheGreenhouse) {
    Set(11);
    auto* pot = Open<SubPageTutorialPlantingHarvestDetailForFertView,
                     SubPageTutorialPlantingHarvestDetailForFertTransition>();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->currentLevelText->text(), "Lv2");
    EXPECT_EQ(pot->textTimeRemain->text(), "10m Left");
    EXPECT_EQ(pot->fertiliserCountText->text(), "1");
    pot->buttonHarvest->Click();
    // At level 2 the harvest button only explains itself; the window stays open and usable for the
    // dose below.
    EXPECT_EQ(Toast(), "You can only harvest or sell from level 3 onwards");
    Run(0.54f);
    EXPECT_TRUE(pot->highlightGroup->activeSelf());
    // The two highlights belong to different steps: the dose's is lit now, the sale's only after
    // step 13.
    EXPECT_FALSE(pot->highlightSellGroup->activeSelf());

    // The lit copy is clicked, not the plain button beneath it. The click puts out the highlight
    // and opens the confirmation on top of the pot window.
    pot->buttonFertHighlight->Click();
    Frames(6);
    EXPECT_FALSE(pot->highlightGroup->activeSelf());
    auto confirm = controller->CurrentPopupTransition();
    ASSERT_TRUE(confirm);
    auto* dose = confirm->GetPopupInstance<SubPagePlantingFertiliserConfirmView>();
    ASSERT_NE(dose, nullptr);
    dose->confirmButton->Click();
    Frames(6);
    EXPECT_EQ(pot->FertiliserCount(), 0);
    EXPECT_EQ(pot->fertiliserCountText->text(), "0");
    // The button is disabled while the dose plays, so a second one cannot be started meanwhile.
    EXPECT_FALSE(pot->buttonFert->interactable());
    EXPECT_TRUE(pot->FertiliserPlaying());
    // Six frames, 0.12 s, have passed since the confirmation, so these two runs place step 12
    // between 1.82 s and 2.22 s after the click.
    Run(1.7f);
    EXPECT_EQ(Step(), 11);
    Run(0.4f);
    EXPECT_EQ(Step(), 12);
    EXPECT_TRUE(pot->buttonFert->interactable());
    Run(0.74f);
    EXPECT_EQ(pot->Level(), 3);
    EXPECT_EQ(pot->currentLevelText->text(), "Lv3");
    EXPECT_EQ(pot->textPlantName->text(), "CARROT");
    // The sale price is checked on both the plain button and its lit copy, since each has its own
    // label.
    EXPECT_EQ(pot->textForSellCoin->text(), "SELL FOR 100 COINS");
    EXPECT_EQ(pot->textForSellCoinHighlight->text(), "SELL FOR 100 COINS");
    EXPECT_EQ(Toast(), "Carrot is now Lv3!");
    Run(2.1f);
    EXPECT_EQ(Step(), 13);
    Run(0.54f);
    EXPECT_TRUE(pot->highlightSellGroup->activeSelf());

    pot->buttonSellHighlight->Click();
    Frames(6);
    auto sale = controller->CurrentPopupTransition();
    ASSERT_TRUE(sale);
    auto* sell = sale->GetPopupInstance<SubPageTutorialPlantingHarvestConfirmView>();
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->titleText->text(), "SELL FOR COINS");
    EXPECT_EQ(sell->detailText->text(),
              "Are you sure you want to sell Carrot <color=#FF72A4></color>for 100 coins?");
    sell->confirmButton->Click();
    Run(0.5f);
    EXPECT_EQ(Step(), 14);
    // One confirmation closes both the sale question and the pot window under it.
    EXPECT_EQ(ShownCount("SubPageTutorialPlantingHarvestConfirmTransition"), 0);
    EXPECT_EQ(ShownCount("SubPageTutorialPlantingHarvestDetailForFertTransition"), 0);
    ExpectOnlyStepReports();
}

// The lit fertiliser copy lies exactly on the real button, its label laid out as the button's, so no part
// of the plain button shows beside or under it.
TEST_F(TutorialPotWindowsTest, TheLitFertiliserCopyCoversTheButtonExactly) {
    Set(11);
    auto* pot = Open<SubPageTutorialPlantingHarvestDetailForFertView,
                     SubPageTutorialPlantingHarvestDetailForFertTransition>();
    ASSERT_NE(pot, nullptr);
    // The copy is lit only after a delay, and its geometry is compared once it is active.
    Run(0.54f);
    ASSERT_TRUE(pot->buttonFertHighlight->gameObject()->activeInHierarchy());
    engine::ui::Canvas::ForceUpdateCanvases();
    // Takes a Component so that it serves both buttons and labels. The cast is unchecked, so the
    // object passed must have a RectTransform.
    auto corners = [](const engine::Component& c) {
        return static_cast<const engine::RectTransform*>(c.transform())->GetWorldCorners();
    };
    // Relies on each button having a child named Label that carries the text.
    auto label = [](const engine::ui::Button& b) {
        return b.gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
    };
    const auto copy = corners(*pot->buttonFertHighlight), real = corners(*pot->buttonFert);
    // Corners may differ by up to half a unit, which absorbs rounding; the text lines further down
    // are compared exactly.
    for (size_t i = 0; i < copy.size(); ++i) {
        EXPECT_NEAR(copy[i].x, real[i].x, 0.5f) << "corner " << i;
        EXPECT_NEAR(copy[i].y, real[i].y, 0.5f) << "corner " << i;
    }
    const auto* copyLabel = label(*pot->buttonFertHighlight);
    const auto* realLabel = label(*pot->buttonFert);
    ASSERT_TRUE(copyLabel && realLabel);
    EXPECT_EQ(copyLabel->text(), realLabel->text());
    EXPECT_EQ(copyLabel->fontSize(), realLabel->fontSize());
    const auto copyText = corners(*copyLabel), realText = corners(*realLabel);
    for (size_t i = 0; i < copyText.size(); ++i) {
        EXPECT_NEAR(copyText[i].x, realText[i].x, 0.5f) << "label corner " << i;
        EXPECT_NEAR(copyText[i].y, realText[i].y, 0.5f) << "label corner " << i;
    }
    // Has to be an ASSERT, because the loop indexes both layouts by the copy's line count.
    ASSERT_EQ(copyLabel->layout().lines().size(), realLabel->layout().lines().size());
    for (size_t i = 0; i < copyLabel->layout().lines().size(); ++i) {
        EXPECT_EQ(copyLabel->layout().lines()[i].x, realLabel->layout().lines()[i].x);
        EXPECT_EQ(copyLabel->layout().lines()[i].width, realLabel->layout().lines()[i].width);
    }
}

// Opening the window at step 12 is enough to grow the plant to level 3 and then reach step 13,
// with no dose given in this window.
TEST_F(TutorialPotWindowsTest, TheFertiliserWindowOpenedAgainAtStepTwelveGrowsAndMovesOn) {
    Set(12);
    auto* pot = Open<SubPageTutorialPlantingHarvestDetailForFertView,
                     SubPageTutorialPlantingHarvestDetailForFertTransition>();
    ASSERT_NE(pot, nullptr);
    // A dose outside step 11 is not taken.
    pot->buttonFertHighlight->Click();
    Frames(4);
    EXPECT_EQ(ShownCount("SubPagePlantingFertiliserConfirmTransition"), 0);
    Run(0.5f + 0.9f);
    EXPECT_EQ(pot->Level(), 3);
    EXPECT_EQ(Toast(), "Carrot is now Lv3!");
    // The count is still 1, so the growth did not use up a dose.
    EXPECT_EQ(pot->FertiliserCount(), 1);
    Run(2.2f);
    EXPECT_EQ(Step(), 13);
    ExpectOnlyStepReports();
}

}  // namespace
}  // namespace tutorialtest
