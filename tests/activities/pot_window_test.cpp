/*
 * Exercises the pot detail window from end to end: how it paints a pot, how its watering,
 * fertiliser, harvest, sell and clear buttons behave, and how it takes in server answers. Open
 * places a pot in the world's list and shows it, the tests press buttons or a simulated finger,
 * and Run passes game time, on which the half-second watering ticks and the toasts depend.
 * Requests are read back from the server side, and Answer plays the replies, which reach both the
 * world's list and the open window. The list holds pots 0 to 3, and an index outside it is used on
 * purpose in one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "activities/ActivityTexts.h"

#include "engine/ui/EventSystem.h"
#include "foundation/StoredSettings.h"
#include "services/CrashReporter.h"
#include "tests/activities/ActivityFixture.h"

namespace {

using namespace testsupport;
// A reference to the window's own texts, so expectations follow a change of wording.
const auto& T = ActivityTexts.pot;

class PotWindowTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // Open writes into this list by pot index, so a slot for pots 0 to 3 must exist
        // beforehand.
        for (int i = 0; i < 4; ++i) world->ListPotModels.push_back(std::make_shared<PotModel>(i));
        // Marks the mayor's introduction as already shown. Otherwise opening a MYSTERY pot would
        // put his window on top and the checks on the last shown window would fail.
        Utilities::StoredSettings::FirstTimeMysteryPlant.Set(1);
    }
    // Puts the pot into the list at its own index before showing it, so that the list and the
    // window start from the same pot. The index must be below 4, since the list is not grown here.
    SubPagePlantingHarvestDetailView* Open(std::shared_ptr<PotModel> pot) {
        world->ListPotModels[static_cast<size_t>(pot->UniqueIDOfPot)] = pot;
        auto* view = OpenView<SubPagePlantingHarvestDetailView, SubPagePlantingHarvestDetailTransition>(pot);
        Run(0.8f);  // the flies appear one by one
        return view;
    }
    // A null reference counts as not shown. The overload below does the same for a component by
    // asking the object it sits on.
    static bool On(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    template <class C>
    static bool On(const engine::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }
    // The server answers a watering with the whole pot, not just its water, so the full model is
    // written into the message.
    Response Watered(std::shared_ptr<PotModel> pot) {
        Response r;
        FillPot(*r.mutable_pot_water()->mutable_pot(), *pot);
        return r;
    }
    // A finger on the plant's name, away from every button; the event system reads it into the touches.
    void Touch(const SubPagePlantingHarvestDetailView& view) {
        // The event system is created on the first touch of a test and reused for later ones.
        if (!events) events = scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        // The position is remembered because Lift has to release the finger where it was pressed.
        _finger = Centre(*view.textPlantingName);
        input.Press(_finger);
        Frames(1);
    }
    void Lift() {
        input.ReleaseAt(_finger);
        Frames(1);
    }
    engine::Vector2 _finger;
};

// The table covers the rules of a repaint. Pests show as two flies apiece up to six, so five pests
// give 6 and not 10, and a dead or level 10 plant shows none. A price of 0 is written as a
// question mark. The name is trimmed and put in capitals, and only the RARE plant gets a mark.
TEST_F(PotWindowTest, RepaintsEveryPartFromThePot) {
    struct Case {
        const char* name;
        std::shared_ptr<PotModel> pot;
        std::string title, price, percent, time;
        int flies;
        // The warning text and the warning colour are separate. At level 10 the bar is hidden and
        // no text shows, yet with 5% water the fill still has the warning colour.
        bool warning, warningColour, minShown, maxShown, waterBar, dead, paused;
    };
    // Water is out of 10000 and rounds halves to even: 6050 is 60.5% and shows 60%, while 6150 is
    // 61.5% and shows 62%.
    const Case cases[] = {
        {"level 1", PlantedPot(0, 1, 2000, 1), "CARROT", "SELL FOR 10 COINS", "20%", "7m Left", 2, true, true,
         false, true, true, false, false},
        {"level 2, water 2001", PlantedPot(0, 2, 2001, 2), "CARROT", "SELL FOR 10 COINS", "20%", "7m Left", 4,
         false, false, true, true, true, false, false},
        {"level 10", PlantedPot(0, 10, 500, 3), "CARROT", "SELL FOR 10 COINS", "5%", "Complete", 0, false,
         true, true, false, false, false, false},
        {"five pests", PlantedPot(0, 5, 6000, 5), "CARROT", "SELL FOR 10 COINS", "60%", "7m Left", 6, false,
         false, true, true, true, false, false},
        {"paused with pests", PlantedPot(0, 4, 6000, 1, PotStateEnum::PAUSE), "CARROT", "SELL FOR 10 COINS",
         "60%", "Pause", 2, false, false, true, true, true, false, true},
        {"dead", PlantedPot(0, 4, 6000, 3, PotStateEnum::DEAD), "CARROT", "SELL FOR 10 COINS", "60%",
         "7m Left", 0, false, false, true, true, false, true, false},
        {"no price", PlantedPot(0, 4, 6000, 0, PotStateEnum::GROW, 0), "CARROT", "SELL FOR ? COINS", "60%",
         "7m Left", 0, false, false, true, true, true, false, false},
        {"thousands", PlantedPot(0, 4, 6000, 0, PotStateEnum::GROW, 12345), "CARROT", "SELL FOR 12,345 COINS",
         "60%", "7m Left", 0, false, false, true, true, true, false, false},
        {"rare", PlantedPot(0, 4, 6050, 0, PotStateEnum::GROW, 10, ::RARE, " Moon Lily "),
         "MOON LILY "
         "<color=#FF72A4>(Rare)</color>",
         "SELL FOR 10 COINS", "60%", "7m Left", 0, false, false, true, true, true, false, false},
        {"mystery", PlantedPot(0, 4, 6150, 0, PotStateEnum::GROW, 10, ::MYSTERY, "Box"), "BOX",
         "SELL FOR 10 COINS", "62%", "7m Left", 0, false, false, true, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Open(c.pot);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textPlantingName->text(), c.title);
        EXPECT_EQ(view->textPlantingHarvestCoin->text(), c.price);
        EXPECT_EQ(view->textPercentOfWaterBarFill->text(), c.percent);
        EXPECT_EQ(view->textTimeRemain->text(), c.time);
        EXPECT_EQ(view->VisibleFlies(), c.flies);
        EXPECT_EQ(On(view->waterWarningLevel), c.warning && !c.dead);
        EXPECT_EQ(view->imageOfWaterBarFill->color() == view->colorOfWarningLeveWaterBarFill,
                  c.warningColour);
        EXPECT_EQ(On(view->minLevelText), c.minShown);
        EXPECT_EQ(On(view->maxLevelText), c.maxShown);
        EXPECT_EQ(On(view->waterBarGroup), c.waterBar);
        EXPECT_EQ(On(view->groupDieButtons), c.dead);
        EXPECT_EQ(On(view->groupPauseButtons), c.paused);
        // The three button groups exclude one another: the normal one shows when the plant is
        // neither dead nor paused.
        EXPECT_EQ(On(view->groupNormalButtons), !c.dead && !c.paused);
        EXPECT_FLOAT_EQ(view->imageOfProgressBarFill->fillAmount(),
                        static_cast<float>(c.pot->PotGrowLevel) / 10);
        EXPECT_EQ(view->currentLevelText->text(), "Lv" + std::to_string(c.pot->PotGrowLevel));
        const auto at =
            static_cast<engine::RectTransform*>(view->currentLevelText->transform())->anchoredPosition;
        // The level label moves along the bar by 17.8 units a level, starting from 0 at level 1.
        // At level 5 it stands at 4 * 17.8 = 71.2.
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(c.pot->PotGrowLevel - 1) * 17.8f);
        EXPECT_FLOAT_EQ(at.y, 14);
        EXPECT_FALSE(On(view->toast.toastUIObject)) << "opening shows no level toast";
        // Without closing, the next case would open the same window on top of a pot that is still
        // shown.
        Windows::CloseTop();
        Frames(6);
    }
}

// 50 is 0.5% and rounds to 0, 150 is 1.5% and rounds to 2, and 250 is 2.5% and also rounds to 2.
// The colour goes by the exact amount and not by the printed percentage: 2000 and 2001 both read
// 20%, but only 2000 warns.
TEST_F(PotWindowTest, WaterRoundsHalvesToEvenAndAFillOfExactlyOneFifthWarns) {
    struct Case {
        int water;
        const char* percent;
        bool warningColour;
    } cases[] = {
        {50, "0%", true}, {150, "2%", true}, {250, "2%", true}, {2000, "20%", true}, {2001, "20%", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.water);
        auto* view = Open(PlantedPot(1, 4, c.water));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textPercentOfWaterBarFill->text(), c.percent);
        EXPECT_EQ(view->imageOfWaterBarFill->color() == view->colorOfWarningLeveWaterBarFill,
                  c.warningColour);
        Windows::CloseTop();
        Frames(6);
    }
}

// A rise from level 4 to 5 arrives as a general pot update, not as an answer to something the
// player did. The window must pick out its own pot from that update, repaint and show its toast
// for 2 s.
TEST_F(PotWindowTest, ALevelRiseShowsTheWindowToastWithTheTrimmedName) {
    auto* view = Open(PlantedPot(2, 4, 5000, 0, PotStateEnum::GROW, 10, ::COMMON, "Carrot"));
    ASSERT_NE(view, nullptr);
    Response r;
    FillPot(*r.mutable_pot_update()->add_pots(), *PlantedPot(2, 5));
    Answer<std::vector<std::shared_ptr<PotModel>>>(r, QMGameEvent::POTS_UPDATE_RESPONSE);
    EXPECT_EQ(view->CurrentLevel(), 5);
    EXPECT_TRUE(On(view->toast.toastUIObject));
    EXPECT_EQ(view->toast.toastText->text(), "Carrot is now Lv5!");
    Run(2.1f);
    EXPECT_FALSE(On(view->toast.toastUIObject)) << "gone after 2 s";

    // Another pot's update changes nothing here.
    Response other;
    // Pot 3 is a valid pot in the list but not the one on show, so the window must stay at level 5
    // and not take over the 9.
    FillPot(*other.mutable_pot_update()->add_pots(), *PlantedPot(3, 9));
    Answer<std::vector<std::shared_ptr<PotModel>>>(other, QMGameEvent::POTS_UPDATE_RESPONSE);
    EXPECT_EQ(view->CurrentLevel(), 5);
}

// A hold is a press event followed by a finger that stays down. Each half second it looks at the
// pot again, so it is the water in the answer that ends it, not the release.
TEST_F(PotWindowTest, AWateringHoldSendsEveryHalfSecondUntilTheAnswerBringsFullWater) {
    auto* view = Open(PlantedPot(0, 4, 9500));
    ASSERT_NE(view, nullptr);
    // The finger has to be down before the press event is raised, as the hold lasts only while a
    // touch is present.
    Touch(*view);
    view->wateringButton->OnClickDownEvent.OnNext(engine::rx::Unit{});
    EXPECT_TRUE(view->WateringPlaying());
    EXPECT_TRUE(On(view->tooltipWateringCan));
    Run(0.4f);
    EXPECT_TRUE(NothingSent()) << "the first request leaves 0.5 s after the press";
    // 0.4 + 0.12 = 0.52 s, just past the first tick.
    Run(0.12f);
    auto request = server.NextRequest(std::chrono::milliseconds(1000));
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_pot_water());
    EXPECT_EQ(request->pot_water().pot_index(), 0);

    Answer<std::shared_ptr<PotModel>>(Watered(PlantedPot(0, 4, 10000)), QMGameEvent::POT_WATERING_RESPONSE);
    EXPECT_EQ(world->ListPotModels[0]->PotWaterLevel, 10000);
    // Long enough for the next tick, which finds the pot full, shows the toast and stops the can
    // without sending again.
    Run(0.5f);
    EXPECT_EQ(LastToast(), T.wellWatered);
    EXPECT_FALSE(view->WateringPlaying());
    EXPECT_FALSE(On(view->tooltipWateringCan));
    // Three more tick lengths pass with the finger still down. A hold that had merely paused would
    // send again here.
    Run(1.5f);
    EXPECT_TRUE(NothingSent());
    Lift();
}

// Tests the two other ends of a hold. A release after 0.3 s comes before the first tick, so
// nothing may be sent at all. A finger that stays down without any answer from the server is cut
// off by the tick limit.
TEST_F(PotWindowTest, AReleaseStopsTheCanWithinATenthAndAHoldStopsAfterTwentyTicks) {
    // The water is low and no answer is played, so the pot never becomes full and cannot be what
    // stops the hold.
    auto* view = Open(PlantedPot(0, 4, 100));
    ASSERT_NE(view, nullptr);
    Touch(*view);
    view->wateringButton->OnClickDownEvent.OnNext(engine::rx::Unit{});
    Run(0.3f);
    Lift();
    Run(0.12f);
    EXPECT_FALSE(view->IsPressingDown());
    EXPECT_FALSE(view->WateringPlaying());
    Run(1.0f);
    EXPECT_TRUE(NothingSent());

    Touch(*view);
    view->wateringButton->OnClickDownEvent.OnNext(engine::rx::Unit{});
    // Twenty ticks of 0.5 s take 10 s. The extra second would show a tick beyond the limit.
    Run(11.0f);
    // Reads requests until none arrives within 200 ms, and counts the watering ones.
    int sent = 0;
    while (auto r = server.NextRequest(std::chrono::milliseconds(200))) sent += r->has_pot_water() ? 1 : 0;
    EXPECT_EQ(sent, SubPagePlantingHarvestDetailView::MaxHoldTicks);
    Lift();
}

// A full pot cannot be watered and a pot without pests cannot be sprayed. Both presses must be
// refused at once with a toast and must not start a hold.
TEST_F(PotWindowTest, HoldsThatCannotStartSayWhy) {
    auto* full = Open(PlantedPot(0, 4, 10000, 0));
    ASSERT_NE(full, nullptr);
    full->wateringButton->OnClickDownEvent.OnNext(engine::rx::Unit{});
    EXPECT_EQ(LastToast(), T.waterFull);
    EXPECT_FALSE(full->IsPressingDown());
    full->sprayPestButton->OnClickDownEvent.OnNext(engine::rx::Unit{});
    Frames(2);
    EXPECT_EQ(toast->IsShowing(), true);
    EXPECT_FALSE(full->IsPressingPestSpray());
    // Longer than two half-second ticks, so a hold that had started after all would have sent
    // something by now.
    Run(1.2f);
    EXPECT_TRUE(NothingSent());
}

// The dose runs through two windows: the button opens the confirmation, and confirming starts the
// animation in the pot window, which sends the request 2 s later. The button is locked in between,
// so a second dose cannot be started while one is under way.
TEST_F(PotWindowTest, TheFertiliserDoseLeavesTwoSecondsAfterTheConfirmationAndAFailureSaysSo) {
    world->UserFertilizerCount = 2;
    world->PotFertilizerMinute = 30;
    auto* view = Open(PlantedPot(0, 4));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textCountFertiliser->text(), "2");
    view->fertiliserButton->Click();
    Frames(6);
    // The confirmation is opened by the pot window and not by the test, so it is fetched as the
    // topmost popup.
    auto* confirm =
        controller->CurrentPopupTransition()->GetPopupInstance<SubPagePlantingFertiliserConfirmView>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->textRush->text(),
              "Are you sure you want to dose fertiliser and speed up the growth by <color=#5fff28>30</color> "
              "minutes");
    confirm->confirmButton->Click();
    Frames(6);
    EXPECT_FALSE(view->fertiliserButton->interactable());
    EXPECT_TRUE(view->FertiliserPlaying());
    Run(1.5f);
    EXPECT_TRUE(NothingSent());
    // 1.5 + 0.6 = 2.1 s since the confirmation, just past the 2 s delay.
    Run(0.6f);
    auto request = server.NextRequest(std::chrono::milliseconds(1000));
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->has_pot_fertilizer());
    EXPECT_TRUE(view->fertiliserButton->interactable());

    Response fail;
    fail.mutable_pot_fertilizer()->set_success(false);
    // A refusal arrives as an event of its own that carries no pot, so the window can only say so
    // in its toast.
    Answer<engine::rx::Unit>(fail, QMGameEvent::POT_FERTILIZER_FAIL_RESPONSE);
    EXPECT_EQ(view->toast.toastText->text(), T.unhealthy);

    // Without fertiliser the no-more window opens instead; a paused plant only gets the toast.
    world->UserFertilizerCount = 0;
    view->fertiliserButton->Click();
    Frames(6);
    EXPECT_EQ(Shown().back(), "SubPagePlantingNoMoreFertiliserTransition");
}

// An ordinary plant can be harvested or sold from level 3. A MYSTERY plant can be sold at level 5
// but is not yet ready for harvest, and at level 10 both work.
TEST_F(PotWindowTest, HarvestAndSellAreGatedByLevelAndMystery) {
    struct Case {
        const char* name;
        std::shared_ptr<PotModel> pot;
        bool harvest;  // harvest opens the confirmation
        bool sell;
    } cases[] = {
        {"level 2", PlantedPot(0, 2), false, false},
        {"level 3", PlantedPot(0, 3), true, true},
        {"mystery 5", PlantedPot(0, 5, 5000, 0, PotStateEnum::GROW, 10, ::MYSTERY), false, true},
        {"mystery 10", PlantedPot(0, 10, 5000, 0, PotStateEnum::GROW, 10, ::MYSTERY), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Open(c.pot);
        ASSERT_NE(view, nullptr);
        view->harvestButton->Click();
        Frames(6);
        EXPECT_EQ(Shown().back() == "SubPagePlantingHarvestConfirmTransition", c.harvest);
        if (!c.harvest) {
            // A refused harvest gives its reason, and a MYSTERY plant has a text of its own.
            EXPECT_EQ(view->toast.toastText->text(),
                      c.pot->CurrentPlant->PlantRarityCategory == ::MYSTERY ? T.mysteryTooYoung : T.tooYoung);
        } else {
            // The harvest confirmation must go before sell is clicked. Left open, it would still
            // be the last window shown and the sell check would pass without sell doing anything.
            Windows::CloseTop();
            Frames(6);
        }
        view->sellButton->Click();
        Frames(6);
        EXPECT_EQ(Shown().back() == "SubPagePlantingHarvestConfirmTransition", c.sell);
        controller->CloseAllStartAsRoutine();
        Frames(10);
    }
}

// The click raises the loading screen and sends the request, but the window waits for the answer.
// Only then does the loading end and the window close.
TEST_F(PotWindowTest, ClearingADeadPlantEndsTheLevelAndClosesTheWindow) {
    auto* view = Open(PlantedPot(1, 4, 5000, 0, PotStateEnum::DEAD));
    ASSERT_NE(view, nullptr);
    view->clearPotButton->Click();
    Frames(2);
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_pot_remove_dead());
    EXPECT_EQ(request->pot_remove_dead().pot_index(), 1);
    Response r;
    r.mutable_pot_remove_dead()->set_pot_index(1);
    Answer<int32_t>(r, QMGameEvent::POT_REMOVE_DEAD_RESPONSE);
    Frames(10);
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_TRUE(Shown().empty());
}

// The list has indices 0 to 3, so an answer for pot 9 must be dropped: no access past the end, no
// growing of the list and no change to the pot on show. The log line that names the index is the
// one trace it leaves.
TEST_F(PotWindowTest, AnAnswerForAPotOutsideTheListChangesNothingAndLogs) {
    auto* view = Open(PlantedPot(0, 4, 5000));
    ASSERT_NE(view, nullptr);
    Answer<std::shared_ptr<PotModel>>(Watered(PlantedPot(9, 4, 9000)), QMGameEvent::POT_WATERING_RESPONSE);
    const auto lines = services::CrashReporter::Instance().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("pot index 9") != std::string::npos;
    }));
    EXPECT_EQ(view->ViewModel()->PotWaterLevel, 5000);
    EXPECT_EQ(view->textPercentOfWaterBarFill->text(), "50%");
    EXPECT_EQ(world->ListPotModels.size(), 4u);
}

// The introduction depends on a stored setting, which is set to 1 as soon as the mayor appears. A
// second MYSTERY pot must then open without him, even after the settings have been read afresh
// from disk.
TEST_F(PotWindowTest, TheMayorExplainsTheFirstMysteryPlantOncePerSettingsFile) {
    // Undoes the value from SetUp, so that this counts as the first MYSTERY plant.
    Utilities::StoredSettings::FirstTimeMysteryPlant.Set(0);
    auto* view = Open(PlantedPot(0, 5, 5000, 0, PotStateEnum::GROW, 10, ::MYSTERY));
    ASSERT_NE(view, nullptr);
    Frames(6);
    EXPECT_EQ(Shown().back(), "SubPageRichMainIntroMysteryBoxPlantTransition");
    EXPECT_EQ(Utilities::StoredSettings::FirstTimeMysteryPlant.Get(), 1);
    controller->CloseAllStartAsRoutine();
    Frames(10);

    // The file itself keeps it: reopened, the store still says shown.
    engine::SettingsStore::CloseDefault();
    // Opening the same path again drops the values held in memory, so the check below depends on
    // what was written to the file.
    engine::SettingsStore::OpenDefault(data.Path());
    Open(PlantedPot(0, 5, 5000, 0, PotStateEnum::GROW, 10, ::MYSTERY));
    Frames(6);
    // Compares the whole list, so the mayor's window must be absent and not merely covered.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePlantingHarvestDetailTransition"}));
}

}  // namespace
