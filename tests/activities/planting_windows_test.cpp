/*
 * Drives the smaller planting windows the way a player would and checks their texts, the requests
 * they send and whether they close. A test opens a window with OpenView, clicks its buttons, lets
 * frames pass and then reads the results from Next or NothingSent for requests and from Shown for
 * open windows. Where the server has a part, the test plays it by passing a Response to Answer.
 * The world, the notice history and the loading state outlive a single loop pass, so the loops
 * reset or close what they touched.
 */
#include <gtest/gtest.h>

#include "activities/ActivityTexts.h"
#include "foundation/StringExtension.h"
#include "tests/activities/ActivityFixture.h"

namespace {

using namespace testsupport;

class PlantingWindowsTest : public ActivityFixture {};

// Follows a purchase in order: opening asks the server for the price, the answer unlocks the
// button and stores the price in the world, and the click either sends the purchase or shows the
// notice. The cases sit on the boundary: a balance equal to the price still buys, and one coin
// less does not.
TEST_F(PlantingWindowsTest, TheSeedWindowAsksThePriceAndBuysOnlyWithEnoughCoins) {
    struct Case {
        const char* name;
        int32_t price;
        int64_t balance;
        bool buys;
        int32_t missing;
    } cases[] = {{"free seed, no coins", 0, 0, true, 0},
                 {"exactly enough", 50, 50, true, 0},
                 {"one coin short", 50, 49, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The history is shared by the whole program, so entries from an earlier case would spoil
        // the size check below.
        NotEnoughCurrencyNotice::History().clear();
        // The balance has to be in place before the click, which compares it with the price.
        world->GoldValue.SetValue(c.balance);
        // The 2 is the pot index. It must come back unchanged in the purchase request.
        auto* view = OpenView<SubPagePlantingBuySeedsView, SubPagePlantingBuySeedsTransition>(int32_t{2});
        ASSERT_NE(view, nullptr);
        // Until the price is known there is nothing to compare the balance with, so the button
        // stays locked.
        EXPECT_FALSE(view->buyCoinSeedButton->interactable());
        auto ask = Next();
        ASSERT_TRUE(ask);
        EXPECT_TRUE(ask->has_pot_seed_coin());
        Response price;
        price.mutable_pot_seed_coin()->set_coin_amount(c.price);
        Answer<int32_t>(price, QMGameEvent::POT_SEED_COIN_RESPONSE);
        EXPECT_TRUE(view->buyCoinSeedButton->interactable());
        EXPECT_EQ(world->CoinForBuySeed, c.price);
        view->buyCoinSeedButton->Click();
        Frames(6);
        if (c.buys) {
            auto buy = Next();
            ASSERT_TRUE(buy);
            ASSERT_TRUE(buy->has_pot_seed_buy());
            EXPECT_EQ(buy->pot_seed_buy().pot_index(), 2);
            EXPECT_TRUE(LoadingShortTransition::IsLoading());
            // No answer to the purchase is played here, so the loading state is ended by hand.
            // Otherwise it would carry over into the next case.
            LoadingShortTransition::EndLoading();
            EXPECT_TRUE(NotEnoughCurrencyNotice::History().empty());
        } else {
            EXPECT_TRUE(NothingSent());
            ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
            // The shortfall is price minus balance, here 50 - 49 = 1.
            EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, c.missing);
            EXPECT_FALSE(NotEnoughCurrencyNotice::History()[0].isCash);
            EXPECT_EQ(Shown().back(), "NotEnoughCurrencyNoticeTransition");
        }
        controller->CloseAllStartAsRoutine();
        Frames(10);
    }
}

// The missing amount goes in as 64 bits and is kept as 32, so it is clamped at both ends: -7
// becomes 0, and 2^40 = 1,099,511,627,776 becomes INT32_MAX = 2,147,483,647. A plain narrowing of
// 2^40 would give 0 and no notice would appear.
TEST_F(PlantingWindowsTest, TheNoticeHoldsItsAmountAndItsButtonCloses) {
    struct Case {
        int64_t missing;
        int32_t shown;
    } cases[] = {{50, 50}, {1, 1}, {0, 0}, {-7, 0}, {int64_t{1} << 40, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        NotEnoughCurrencyNotice::History().clear();
        // The second argument picks the cash variant, hence the cash title below. The seed
        // window's notice is the coin variant.
        NotEnoughCurrencyNotice::Show(c.missing, true);
        Frames(6);
        if (c.shown == 0) {
            // Nothing is missing: no notice says "0 more".
            EXPECT_TRUE(NotEnoughCurrencyNotice::History().empty());
            EXPECT_TRUE(Shown().empty());
            continue;
        }
        ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
        EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, c.shown);
        auto* view = controller->CurrentPopupTransition()->GetPopupInstance<NotEnoughCurrencyNoticeView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->titleText->text(), ActivityTexts.notice.cashTitle);
        // Looks for the amount in the form the game writes money, not as bare digits, so large
        // values match with their grouping.
        EXPECT_NE(view->detailText->text().find(Utils::StringExtension::ToMoneyTypeB(int64_t{c.shown})),
                  std::string::npos);
        view->closeButton->Click();
        Frames(10);
        EXPECT_TRUE(Shown().empty());
    }
}

// The same pot price of 150 is used throughout. Selling a RARE plant offers 150 * 2 = 300 coins,
// while a MYSTERY plant stays at 150 and gets an empty tag where the mark would be. A harvest
// names the level instead of a price and also shows the warning text.
TEST_F(PlantingWindowsTest, TheHarvestConfirmationDoublesOnlyARarePlantsPrice) {
    struct Case {
        const char* name;
        ::RarityCategory category;
        bool sell;
        std::string detail;
        bool warning;
    } cases[] = {
        {"rare sold", ::RARE, true,
         "Are you sure you want to sell Lily <color=#FF72A4>(Rare) </color>for 300 coins?", false},
        {"mystery sold", ::MYSTERY, true,
         "Are you sure you want to sell Lily <color=#FF72A4></color>for 150 coins?", false},
        {"rare harvested", ::RARE, false,
         "Are you sure you want to harvest Lily <color=#FF72A4>(Rare) </color>at Level 6?", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pot 3 at level 6: the 6 appears in the harvest question and the 3 in the request.
        auto pot = PlantedPot(3, 6, 5000, 0, PotStateEnum::GROW, 150, c.category, "Lily");
        auto* view =
            OpenView<SubPagePlantingHarvestConfirmView, SubPagePlantingHarvestConfirmTransition>(pot, c.sell);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->detailText->text(), c.detail);
        EXPECT_EQ(view->titleText->text(), c.sell ? "SELL FOR COINS" : "HARVEST");
        EXPECT_EQ(view->warningText->gameObject()->activeSelf(), c.warning);
        view->confirmButton->Click();
        // Selling and harvesting share one request type. The sell flag alone tells the server
        // which was meant, so it is checked along with the pot index.
        auto request = Next();
        ASSERT_TRUE(request);
        ASSERT_TRUE(request->has_pot_harvest());
        EXPECT_EQ(request->pot_harvest().pot_index(), 3);
        EXPECT_EQ(request->pot_harvest().sell(), c.sell);
        Frames(10);
        EXPECT_TRUE(Shown().empty()) << "every window closes";
    }
}

// The close button has to be dead while the tutorial runs and work normally afterwards. The
// tutorial pass comes first, so the counter is exactly 1 when its confirmation has gone through.
TEST_F(PlantingWindowsTest, DuringTheTutorialTheFertiliserConfirmationIsLeftOnlyByConfirming) {
    int confirmed = 0;
    engine::rx::Subject<engine::rx::Unit> subject;
    // The window knows nothing of the counter: it gets the subject's observer end and signals a
    // confirmation through it.
    auto token = subject.AsObservable().Subscribe([&](const engine::rx::Unit&) { ++confirmed; });
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        // The first flag is the reverse of tutorial, so false here puts the window into its
        // tutorial behaviour.
        header->SetCurrentTutorialLog(!tutorial, true, true);
        auto* view =
            OpenView<SubPagePlantingFertiliserConfirmView, SubPagePlantingFertiliserConfirmTransition>(
                std::optional(subject.AsObserver()));
        ASSERT_NE(view, nullptr);
        view->closeButton->Click();
        Frames(10);
        // After a click on close, the window must still be there in the tutorial pass and be gone
        // in the other.
        EXPECT_EQ(Shown().empty(), !tutorial);
        if (tutorial) {
            view->confirmButton->Click();
            Frames(10);
            EXPECT_TRUE(Shown().empty());
            EXPECT_EQ(confirmed, 1);
        }
    }
    // The subscriber writes to a local variable by reference, so the subscription is ended while
    // that variable still exists.
    token.Dispose();
}

// One click does two things: it closes the window and sends the player to the ENV room with id 3.
// The 0.8 s leaves time for both before the results are read.
TEST_F(PlantingWindowsTest, NoMoreFertiliserClosesAndHeadsForTheForest) {
    auto* view = OpenView<SubPagePlantingNoMoreFertiliserView, SubPagePlantingNoMoreFertiliserTransition>();
    ASSERT_NE(view, nullptr);
    view->confirmButton->Click();
    Run(0.8f);
    EXPECT_TRUE(Shown().empty());
    const auto join = LastJoinSent();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().id(), 3u);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::ENV);
}

// Upper limits belong to the lower icon: 0.2 still gives icon 0 and 0.21 gives 1, while 0.8 gives
// 3 and 0.81 gives 4. The limits 0.2, 0.4, 0.6 and 0.8 thus divide the range from 0 to 1 into five
// icons.
TEST_F(PlantingWindowsTest, TheTemperatureIconFollowsItsFiveThresholds) {
    struct Case {
        float value;
        int icon;
    } cases[] = {{0.0f, 0}, {0.2f, 0}, {0.21f, 1}, {0.4f, 1}, {0.6f, 2}, {0.8f, 3}, {0.81f, 4}, {1.0f, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(SubPagePlantingTemperatureSettingView::IconIndex(c.value), c.icon) << c.value;

    auto model = std::make_shared<SubPagePlantingTemperatureSettingViewModel>(0.21f, true);
    auto* view =
        OpenView<SubPagePlantingTemperatureSettingView, SubPagePlantingTemperatureSettingTransition>(model);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ShownIcon(), 1);
    EXPECT_EQ(view->tempText->text(),
              "You need to increase fan speed to lower temperature back to <color=#00FF00>NORMAL</color>");
    // Moving the slider repaints the icon at once, from 1 to 4, but must not send a request on its
    // own.
    view->tempSlider->SetValue(1.0f);
    EXPECT_EQ(view->ShownIcon(), 4);
    EXPECT_TRUE(NothingSent());
}

// A line takes about 3 s to type, and the next button stays hidden until it is complete. The
// fast-forward button has two meanings that depend on the state: it speeds up a line that is still
// being typed and moves on from a finished one.
TEST_F(PlantingWindowsTest, TheMayorTypesThreeLinesAndFastForwardSpeedsThenAdvances) {
    auto* view =
        OpenView<SubPageRichMainIntroMysteryBoxPlantView, SubPageRichMainIntroMysteryBoxPlantTransition>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->buttonNext->gameObject()->activeSelf());
    // At 1.5 s the line must be partly typed, neither empty nor complete. The further 1.6 s brings
    // the total to 3.1 s, just past its end.
    Run(1.5f);
    const std::string half = view->texts[0]->text();
    EXPECT_FALSE(half.empty());
    EXPECT_LT(half.size(), std::string(ActivityTexts.mayor.line1).size());
    Run(1.6f);
    EXPECT_EQ(view->texts[0]->text(), ActivityTexts.mayor.line1);
    // The text is written to several labels, so another one must match the first.
    EXPECT_EQ(view->texts[4]->text(), ActivityTexts.mayor.line1);
    EXPECT_TRUE(view->buttonNext->gameObject()->activeSelf());

    // Fast forward on a finished line is a click on next.
    view->buttonFastForward->Click();
    Frames(1);
    // The index counts from 0, so 1 is the second line.
    EXPECT_EQ(view->LineIndex(), 1);
    EXPECT_FALSE(view->buttonNext->gameObject()->activeSelf());
    // While typing it runs eight times faster: 3 s of typing end in well under half a second.
    view->buttonFastForward->Click();
    // At eight times the speed, 3 s of typing take 3 / 8 = 0.375 s, which fits into 0.45 s. At
    // normal speed the line would be far from complete.
    Run(0.45f);
    EXPECT_EQ(view->texts[0]->text(), ActivityTexts.mayor.line2);
    EXPECT_TRUE(view->buttonNext->gameObject()->activeSelf());
    view->buttonNext->Click();
    // This line is not fast-forwarded, so it is given the full typing time.
    Run(3.1f);
    EXPECT_EQ(view->texts[0]->text(), ActivityTexts.mayor.line3);
    // There is no fourth line, so next on the third one closes the window.
    view->buttonNext->Click();
    Frames(10);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
