/*
 * Plays the fishing cycle through its windows: opens one, clicks its buttons, reads the request
 * that comes out, feeds back an answer and checks which windows are left. Server state enters on
 * two paths: Cast hands a FishCast straight to the header, while Push and Answer deliver a
 * Response as a game event. The price and balance checks rest on the bait list and rush price
 * seeded in the set-up. Window changes settle over several frames, so stack checks come after
 * Frames, Run or Push. The clock, the capture wait and the referral queue outlive a test, so the
 * tear-down puts them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "activities/ActivityTexts.h"
#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingTransitions.h"
#include "activities/PlantingPotTransitions.h"
#include "foundation/Culture.h"
#include "net/Domain/Fishing/FishLog.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/local/LoggingShareSheet.h"
#include "social/ReferralLinkQueue.h"
#include "social/RewardShare.h"
#include "tests/activities/ActivityFixture.h"

namespace {

using namespace testsupport;
// Expectations built on F follow a change of wording in the text table, while the strings spelled
// out in the tests pin the wording itself.
const auto& F = ActivityTexts.fishing;

::Bait MakeBait(uint64_t id, int32_t price, bool cash) {
    ::Bait bait;
    bait.set_bait_id(id);
    // The cash flag picks both the name and the currency, so a failing row can be told apart by
    // its name.
    bait.set_bait_name(cash ? "Golden worm" : "Worm");
    bait.set_bait_path("Bait_Worm");
    bait.set_bait_currency_type(cash ? ::CASH : ::COIN);
    bait.set_bait_currency_amount(price);
    return bait;
}

::Fish MakeFish(uint64_t id, int category, int32_t count, std::string name = "Carp") {
    ::Fish fish;
    fish.set_fish_id(id);
    fish.set_fish_name(std::move(name));
    fish.set_fish_path("Fish_Carp");
    // The category comes in as a plain number, so the tests can pass 4 directly; the new-fish
    // window then shows it as Mystery.
    fish.set_fish_category(static_cast<::RarityCategory>(category));
    // This is the count after the catch. A win with 1 is a first catch and opens the new-fish
    // window; 2 or more opens the plain one.
    fish.set_fish_log_count(count);
    return fish;
}

// Keeps the shared state and the shorthands for casts, state pushes and stack checks, so that the
// tests read as a sequence of player and server moves.
class FishingWindowsTest : public ActivityFixture {
protected:
    // The base set-up comes first because the lines after it write into the world that the base
    // class provides.
    void SetUp() override {
        ActivityFixture::SetUp();
        RegisterFishingSubPages(Folder);
        // Two baits against three rows in the window leave one row unbound. One costs 150 coins
        // and the other 20 cash, so both currencies can be tried.
        world->ListBait = {MakeBait(7, 150, false), MakeBait(8, 20, true)};
        // The rush tests count on this price: with 5 cash in hand, 20 - 5 = 15 is reported
        // missing.
        world->CashNeedForFishRush = 20;
        // Askers left in the queue by another test would take the first link broadcast here, so it
        // starts empty.
        Social::ReferralLinkQueue::ResetForTests();
    }
    void TearDown() override {
        // Drops the fixed time that the countdown test installs, which would otherwise stand still
        // for the tests that follow.
        Utils::Culture::SetClock({});
        // The giving-up test counts on a wait of 5 seconds, so that value is put back after each
        // test.
        Social::RewardShareCaptureWaitSeconds = 5.0;
        Social::ReferralLinkQueue::ResetForTests();
        ActivityFixture::TearDown();
    }
    // Goes straight to the header's listener without a Response or an event. The end is in Unix
    // seconds; the default of 0 lies in 1970, so such a cast has long ended.
    void Cast(::FishCast::FishCastState state, int64_t endsAt = 0) {
        ::FishCast cast;
        cast.set_fish_cast_id(5);
        cast.set_fish_cast_state(state);
        cast.set_fish_cast_count(1);
        cast.mutable_fish_cast_date_time()->set_seconds(endsAt);
        header->ListenerFishCastLogUpdate(cast);
    }
    template <class View>
    View* Top() {
        auto transition = controller->CurrentPopupTransition();
        // Gives null when no popup is open, because there is then no transition to ask for its
        // view.
        return transition ? transition->GetPopupInstance<View>() : nullptr;
    }
    std::string TopName() const {
        auto names = Shown();
        // The top window is the last name in the list. An empty list gives an empty name, since
        // back() on it would be undefined.
        return names.empty() ? std::string() : names.back();
    }
    // Wraps the update in a Response, delivers it under the fish state event and lets 8 frames
    // pass, so a caller can check the resulting window at once.
    void Push(const ::Response_FishStateUpdate& update) {
        Response r;
        *r.mutable_fish_state_update() = update;
        Answer<::Response_FishStateUpdate>(r, QMGameEvent::GAME_FISHING_FISH_STATE_UPDATE);
        Frames(8);
    }
    static ::Response_FishStateUpdate State(::Response_FishStateUpdate::FishState state,
                                            std::optional<::Fish> fish = {}) {
        ::Response_FishStateUpdate update;
        update.set_fish_state(state);
        // The field is touched only when a fish is given. Calling mutable_fish() would by itself
        // mark it as present, and a win without a fish could no longer be expressed.
        if (fish) *update.mutable_fish() = *fish;
        return update;
    }
    SubPageFishingDetailView* OpenDetail() {
        return OpenView<SubPageFishingDetailView, SubPageFishingDetailTransition>();
    }
    // The share sheet logs what it is asked to share, so a test reads the records where a player
    // would see the system sheet.
    std::vector<nlohmann::json> Shares() const { return recording->Share.Log().Records(); }
};

TEST_F(FishingWindowsTest, TheBaitWindowBindsOneRowPerBaitAndAChoiceArmsBegin) {
    // With 100 coins the 150-coin bait is out of reach, and with 50 cash the 20-cash one is
    // affordable, so one window shows both outcomes.
    world->GoldValue.SetValue(100);
    world->CashValue.SetValue(50);
    auto* view = OpenView<SubPageFishingBuyBaitView, SubPageFishingBuyBaitTransition>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->baitItemRowViews.size(), 3u);
    EXPECT_TRUE(view->baitItemRowViews[0]->IsBound());
    EXPECT_TRUE(view->baitItemRowViews[1]->IsBound());
    EXPECT_FALSE(view->baitItemRowViews[2]->IsBound());
    EXPECT_EQ(view->baitItemRowViews[0]->baitPriceText->text(), "150");
    EXPECT_FALSE(view->buttonBeginFishing->interactable());

    // 150 coins with 100 in hand: 50 missing, and nothing armed.
    view->baitItemRowViews[0]->buttonBuy->Click();
    Frames(6);
    ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
    EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, 50);
    EXPECT_FALSE(NotEnoughCurrencyNotice::History()[0].isCash);
    EXPECT_FALSE(view->buttonBeginFishing->interactable());
    // The notice lies on top of the bait window. Closing the top one keeps the view pointer usable
    // for the second choice.
    Windows::CloseTop();
    Frames(8);

    view->baitItemRowViews[1]->buttonBuy->Click();
    // The choice is held by the window; the next request read from the connection is the purchase,
    // sent by the begin button.
    EXPECT_EQ(view->BaitIdWillBuy(), 8u);
    EXPECT_TRUE(view->buttonBeginFishing->interactable());
    // The row that was not chosen dims to 0.6 while the chosen one stays at full strength and
    // shows its bought label.
    EXPECT_FLOAT_EQ(view->baitItemRowViews[0]->canvasGroup->alpha(), 0.6f);
    EXPECT_FLOAT_EQ(view->baitItemRowViews[1]->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(view->baitItemRowViews[1]->textBought->gameObject()->activeSelf());

    // Begin buys; the answer opens the detail window.
    view->buttonBeginFishing->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_fish_bait_buy());
    EXPECT_EQ(request->fish_bait_buy().bait_id(), 8u);
    Response answer;
    auto* buy = answer.mutable_fish_bait_buy();
    // 50 cash less the 20 for the golden worm leaves 30.
    buy->set_currency_post_balance(30);
    buy->set_currency_type(::CASH);
    buy->mutable_fish_cast()->set_fish_cast_state(::FishCast::ONGOING);
    buy->mutable_fish_cast()->set_fish_cast_id(9);
    Answer<FishingBuyBaitResult>(answer, QMGameEvent::GAME_FISHING_BUY_BAIT_RESULT);
    Frames(10);
    // Comparing the whole list also proves that the bait window has gone, which a look at the top
    // name alone would not.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingDetailTransition"}));
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
}

// The player can afford the bait when choosing it, and the server then refuses. The shortage is
// worked out from the balance at the time of the answer: 150 - 100 = 50 in the first case, while
// 500 covers the price and gives no notice.
TEST_F(FishingWindowsTest, ARefusedPurchaseClosesTheBaitWindowAndTellsWhatIsMissing) {
    struct Case {
        const char* name;
        int64_t balanceAtTheAnswer;
        int32_t missing;  // 0: no notice
    } cases[] = {{"spent meanwhile", 100, 50}, {"the coins still cover the bait", 500, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The history is static and would carry the notice of the first case into the second,
        // where an empty one is expected.
        NotEnoughCurrencyNotice::History().clear();
        // 500 coins let the choice pass the local check in both cases, so a request really goes
        // out.
        world->GoldValue.SetValue(500);
        auto* view = OpenView<SubPageFishingBuyBaitView, SubPageFishingBuyBaitTransition>();
        ASSERT_NE(view, nullptr);
        view->baitItemRowViews[0]->buttonBuy->Click();
        view->buttonBeginFishing->Click();
        ASSERT_TRUE(Next());
        // The balance changes after the request and before the answer; this order is what makes
        // the first case fall short.
        world->GoldValue.SetValue(c.balanceAtTheAnswer);
        Response answer;
        answer.mutable_fish_bait_buy()->set_error(::INSUFFICIENT_COIN);
        Answer<FishingBuyBaitResult>(answer, QMGameEvent::GAME_FISHING_BUY_BAIT_RESULT);
        Frames(10);
        if (c.missing == 0) {
            EXPECT_TRUE(NotEnoughCurrencyNotice::History().empty());
            // The bait window closes even when no notice takes its place.
            EXPECT_TRUE(Shown().empty());
            continue;
        }
        ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
        EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, c.missing);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"NotEnoughCurrencyNoticeTransition"}));
        // Leaves an empty stack for the next case.
        Windows::CloseTop();
        Frames(10);
    }
}

TEST_F(FishingWindowsTest, TheDetailWindowWaitsThenBlinksAndRoutesTheOutcome) {
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chatBoxText->text(), F.waiting);
    EXPECT_FALSE(view->reelItInButton->interactable());
    // The sea slots are bound, empty: a tap asks for the bag on the sea.
    ASSERT_TRUE(view->fishingConsumablesGroup);
    // The handler writes to this counter by reference, so it must outlive the subscription.
    // Declared before the token, it is destroyed after it.
    int asked = 0;
    auto token = EventCenter::Subscribe<SubPageFishingConsumeShopView::BagEntries>(
        QMGameEvent::GAME_GET_USER_CONSUME_BAG_ON_SEA,
        [&asked](const SubPageFishingConsumeShopView::BagEntries&) { ++asked; });
    auto bait = view->fishingConsumablesGroup->fishingConsumablesBaitView;
    ASSERT_TRUE(bait);
    EXPECT_TRUE(bait->textPlaceholder->gameObject()->activeSelf());
    bait->buttonPress->Click();
    EXPECT_EQ(asked, 1);
    std::vector<std::string> labels;
    // The label is read before time moves on, so the samples lie at 0, 0.1, 0.2, 0.3 and 0.4 s.
    // The dots run from none to three, and the fifth sample is back at the start.
    for (int i = 0; i < 5; ++i) {
        labels.push_back(view->buttonTextOngoingText->text());
        Frames(5);  // 0.1 s
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"CATCHING FISH", "CATCHING FISH.", "CATCHING FISH..",
                                                "CATCHING FISH...", "CATCHING FISH"}));

    Push(State(::Response_FishStateUpdate::REEL));
    EXPECT_EQ(view->chatBoxText->text(), "Hey.... I have caught something biggg");
    EXPECT_TRUE(view->reelItInButton->interactable());
    EXPECT_TRUE(view->ReelIsOrange());
    // Once a fish bites the waiting label stops. Its text at that moment is kept, as it depends on
    // how many frames have passed.
    const std::string frozen = view->buttonTextOngoingText->text();
    // 0.4 s is long enough for the blinking button to have left orange, and four steps of the old
    // label would have fitted in.
    Run(0.4f);
    EXPECT_FALSE(view->ReelIsOrange());
    EXPECT_EQ(view->buttonTextOngoingText->text(), frozen);

    view->reelItInButton->Click();
    // The loading overlay bridges the gap between the reel request and the outcome, and the LOSE
    // push has to take it away again.
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    auto reel = Next();
    ASSERT_TRUE(reel);
    EXPECT_TRUE(reel->has_fish_reel());
    Push(State(::Response_FishStateUpdate::LOSE));
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingLoseShowTransition"}));
}

// Only a count of exactly 1 leads to the new-fish window. A count of 0 goes to the plain window
// just as 2 and 5 do, so the check is for equality and not for "below 2".
TEST_F(FishingWindowsTest, AWinOpensTheNewFishWindowOnlyForAFirstCatch) {
    struct Case {
        std::optional<int32_t> count;  // none: a win without a fish
        const char* window;
    } cases[] = {{1, "SubPageFishingNewRewardShowTransition"},
                 {2, "SubPageFishingRewardShowTransition"},
                 {5, "SubPageFishingRewardShowTransition"},
                 {0, "SubPageFishingRewardShowTransition"},
                 {std::nullopt, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NE(OpenDetail(), nullptr);
        std::optional<::Fish> fish;
        // Without a count the optional stays empty and the push carries no fish at all, which
        // differs from a fish with count 0.
        if (c.count) fish = MakeFish(3, 1, *c.count);
        Push(State(::Response_FishStateUpdate::WIN, fish));
        EXPECT_EQ(TopName(), c.window);
        // Clears the stack, so that the next case does not see the result window of this one.
        controller->CloseAllStartAsRoutine();
        Frames(10);
    }
}

// Closing a result window looks at the current cast: END leads to the idle fisherman, NEW and
// ONGOING lead back to the baits.
TEST_F(FishingWindowsTest, LeavingAResultWindowFollowsTheCast) {
    struct Case {
        ::FishCast::FishCastState state;
        const char* next;
    } cases[] = {{::FishCast::END, "SubPageFishingIdleFishermanTransition"},
                 {::FishCast::NEW, "SubPageFishingBuyBaitTransition"},
                 {::FishCast::ONGOING, "SubPageFishingBuyBaitTransition"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The cast has to be in the header before the close button is clicked, since the click
        // picks the next window from it.
        Cast(c.state, 0);
        auto* view = OpenView<SubPageFishingRewardShowView, SubPageFishingRewardShowTransition>(
            std::optional(MakeFish(3, 1, 2)));
        ASSERT_NE(view, nullptr);
        view->buttonClose->Click();
        Frames(12);
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.next}));
        controller->CloseAllStartAsRoutine();
        Frames(10);
    }
    // The lost window's close leaves the cycle; try again continues it.
    auto* lost = OpenView<SubPageFishingLoseShowView, SubPageFishingLoseShowTransition>();
    ASSERT_NE(lost, nullptr);
    lost->buttonClose->Click();
    Frames(12);
    EXPECT_TRUE(Shown().empty());
    // The close above ended the first lost window, so a new one is opened and the pointer is
    // replaced before it is used again.
    lost = OpenView<SubPageFishingLoseShowView, SubPageFishingLoseShowTransition>();
    lost->buttonTryAgain->Click();
    Frames(12);
    // The loop left the cast at ONGOING, and trying again therefore leads to the baits.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingBuyBaitTransition"}));
}

TEST_F(FishingWindowsTest, TheIdleCountdownCountsFromThePhonesClock) {
    // A fixed instant makes the first label exact, whatever the real time of the run.
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    Utils::Culture::SetClock([now] { return now; });
    // 3725 s is 1 h, 2 min and 5 s. The label shows the minutes and seconds, hence 02:05.
    Cast(::FishCast::END, 1'800'000'000 + 3725);
    auto* view = OpenView<SubPageFishingIdleFishermanView, SubPageFishingIdleFishermanTransition>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textTime->text(), "02:05");
    // The installed clock stands still, so the step to 02:04 comes from the frames that pass. 1.02
    // s is one 0.02 s frame beyond the full second.
    Run(1.02f);
    EXPECT_EQ(view->textTime->text(), "02:04");
    EXPECT_EQ(view->textCashRush->text(), "20 RUSH");
    controller->CloseAllStartAsRoutine();
    Frames(10);

    // A cast that ended 50 s ago must show 00:00 and stay there, neither going negative nor
    // counting on.
    Cast(::FishCast::END, 1'800'000'000 - 50);
    view = OpenView<SubPageFishingIdleFishermanView, SubPageFishingIdleFishermanTransition>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textTime->text(), "00:00");
    Run(1.1f);
    EXPECT_EQ(view->textTime->text(), "00:00");
}

TEST_F(FishingWindowsTest, RushingAsksFirstAndANewCastGivesWayToTheBaits) {
    Cast(::FishCast::END, 0);
    world->CashValue.SetValue(5);
    auto* view = OpenView<SubPageFishingIdleFishermanView, SubPageFishingIdleFishermanTransition>();
    ASSERT_NE(view, nullptr);
    view->buttonRush->Click();
    Frames(8);
    auto* confirm = Top<SubPageRushOngoingView>();
    // The confirmation lies above the idle window and carries the rush price in its text; nothing
    // is decided until its yes button is clicked.
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->textDetail->text(),
              "DO YOU WANT TO USE\n<color=#5fff28>20</color> CASH TO RUSH THIS ACTION?");
    confirm->buttonYes->Click();
    Frames(10);
    ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
    EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, 15);
    EXPECT_TRUE(NotEnoughCurrencyNotice::History()[0].isCash);
    // The balance is checked before anything is sent: 5 cash against a price of 20 ends in a
    // notice, and the server hears nothing.
    EXPECT_TRUE(NothingSent());
    Windows::CloseTop();
    Frames(10);

    // 25 cash covers the price of 20, and the answer below reports the remaining 5.
    world->CashValue.SetValue(25);
    view->buttonRush->Click();
    Frames(8);
    Top<SubPageRushOngoingView>()->buttonYes->Click();
    auto rush = Next();
    ASSERT_TRUE(rush);
    EXPECT_TRUE(rush->has_fish_cast_rush());
    Response answer;
    answer.mutable_fish_cast_rush()->set_user_cash(5);
    answer.mutable_fish_cast_rush()->mutable_fish_cast()->set_fish_cast_state(::FishCast::NEW);
    Answer<::Response_FishCastRush>(answer, QMGameEvent::GAME_FISHING_FISH_CAST_RUSH_RESULT);
    Frames(10);
    // The balance is taken from the answer, and so is the new cast state, which turns the idle
    // window into the bait window.
    EXPECT_EQ(world->CashValue.Value(), 5);
    EXPECT_EQ(header->CurrentFishCast().fish_cast_state(), ::FishCast::NEW);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingBuyBaitTransition"}));
    controller->CloseAllStartAsRoutine();
    Frames(10);

    // A NEW push closes the idle window into the bait window; others leave it.
    Cast(::FishCast::END, 0);
    auto* idle = OpenView<SubPageFishingIdleFishermanView, SubPageFishingIdleFishermanTransition>();
    ASSERT_NE(idle, nullptr);
    Response push;
    push.mutable_fish_cast_update()->mutable_fish_cast()->set_fish_cast_state(::FishCast::ONGOING);
    Answer<::FishCast>(push, QMGameEvent::GAME_FISHING_FISH_CAST_UPDATE);
    EXPECT_EQ(TopName(), "SubPageFishingIdleFishermanTransition");
    // The same message is sent again with only the state changed, so the different outcome can
    // come from nothing else.
    push.mutable_fish_cast_update()->mutable_fish_cast()->set_fish_cast_state(::FishCast::NEW);
    Answer<::FishCast>(push, QMGameEvent::GAME_FISHING_FISH_CAST_UPDATE);
    Frames(10);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingBuyBaitTransition"}));
}

TEST_F(FishingWindowsTest, EveryRarityHasALookTheUnlistedOnesIncluded) {
    struct Case {
        int category;
        const char* colour;
        const char* name;
    } cases[] = {{0, "#FFFFFF", "Trash"},    {1, "#FFCC00", "Common"},  {2, "#FF72A4", "Rare"},
                 {3, "#FF72A4", "Seasonal"}, {4, "#FF72A4", "Mystery"}, {-1, "#FF72A4", "Unknown"}};
    // Three names are passed in, for categories 0 to 2. Seasonal and Mystery come from the
    // function itself, and a number without a name, such as -1, gives Unknown. From Rare upwards,
    // and for -1, the colour is the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(FishingCycle::RarityColour(c.category), c.colour);
        EXPECT_EQ(FishingCycle::RarityName(c.category, {"Trash", "Common", "Rare"}), c.name);
    }
    auto* view = OpenView<SubPageFishingRewardShowView, SubPageFishingRewardShowTransition>(
        std::optional(MakeFish(3, 2, 2)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textName->text(),
              "You have caught\n<color=#5fff28>Carp</color> <color=#FF72A4>(Rare)</color>");
    controller->CloseAllStartAsRoutine();
    Frames(10);
    auto* fresh = OpenView<SubPageFishingNewRewardShowView, SubPageFishingNewRewardShowTransition>(
        std::optional(MakeFish(3, 4, 1)));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->textName->text(), "Carp");
    // The new-fish window splits what the plain one puts in a single text: the name stands alone,
    // and the description carries the rarity with its colour.
    EXPECT_EQ(fresh->textDescription->text(), "You have caught new Fish\n<color=#FF72A4>(Mystery)</color>");
}

TEST_F(FishingWindowsTest, ACatchUpdatesTheLocalFishLog) {
    using Domain::Fishing::FishLog;
    auto never = std::make_shared<FishLog>(MakeFish(1, 1, 0), false);
    auto caught = std::make_shared<FishLog>(MakeFish(2, 1, 3), false);
    // The book holds fish 1 with count 0 and fish 2 with count 3, so the catches below cover a
    // first catch, a repeat and a fish the book does not have.
    world->FishLogResult = std::make_shared<Domain::Fishing::FishLogResult>(
        std::vector<std::shared_ptr<FishLog>>{never, caught}, 1, false, false, false);
    // These fish carry the counts after the catch. Opening the result window is enough to update
    // the book; no button is clicked before it closes.
    for (const auto& fish : {MakeFish(1, 1, 1), MakeFish(2, 1, 4), MakeFish(9, 2, 1)}) {
        auto* view =
            OpenView<SubPageFishingRewardShowView, SubPageFishingRewardShowTransition>(std::optional(fish));
        ASSERT_NE(view, nullptr);
        controller->CloseAllStartAsRoutine();
        Frames(10);
    }
    const auto& logs = world->FishLogResult->FishLogs();
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_TRUE(logs[0]->IsNew) << "its earlier count was 0";
    EXPECT_EQ(logs[0]->Fish.fish_log_count(), 1);
    EXPECT_FALSE(logs[1]->IsNew);
    EXPECT_EQ(logs[1]->Fish.fish_log_count(), 4);
    // Fish 9 was not in the book, so it is added at the end, counted as new and as owned.
    EXPECT_EQ(logs[2]->Fish.fish_id(), 9u);
    EXPECT_TRUE(logs[2]->IsNew);
    EXPECT_TRUE(logs[2]->IsOwn());
}

TEST_F(FishingWindowsTest, AShareDeletesTheOldPictureCapturesAndOpensTheSheet) {
    auto* view = OpenView<SubPageFishingRewardShowView, SubPageFishingRewardShowTransition>(
        std::optional(MakeFish(3, 1, 2)));
    ASSERT_NE(view, nullptr);
    const auto picture = data.Path() / "ShareFish.png";
    // A picture from an earlier share is laid out first. If it stayed, waiting for the file to
    // appear would end at once with the wrong picture.
    std::ofstream(picture) << "old";
    view->buttonShare->Click();
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    auto ask = Next();
    ASSERT_TRUE(ask);
    ASSERT_TRUE(ask->has_referral_link());
    EXPECT_EQ(ask->referral_link().source(), ::Request_ReferralLink_Source_SHARE_FISH_REEL);
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string("http://x/r/1"));
    EXPECT_FALSE(std::filesystem::exists(picture)) << "the old picture goes first";
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    Frames(10);
    // The link alone is not enough: the sheet waits until the picture exists on disk.
    EXPECT_TRUE(Shares().empty());
    // The test plays the part of the screen capture by writing the file itself.
    std::ofstream(picture) << "png";  // the capture lands
    Frames(10);
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0]["title"], "Quillmoor");
    EXPECT_EQ(Shares()[0]["subject"], std::string(F.shareSubject) + "http://x/r/1 ");
    EXPECT_EQ(Shares()[0]["text"], std::string(F.shareText) + "http://x/r/1 ");
    EXPECT_NE(Shares()[0]["file"].get<std::string>().find("ShareFish.png"), std::string::npos);
}

TEST_F(FishingWindowsTest, OnlyTheAskerReactsAndACaptureThatNeverLandsGivesUp) {
    auto* view = OpenView<SubPageFishingRewardShowView, SubPageFishingRewardShowTransition>(
        std::optional(MakeFish(3, 1, 2)));
    ASSERT_NE(view, nullptr);
    // An answer nobody here asked for reaches no window.
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string("http://x/r/0"));
    view->buttonShare->Click();
    int other = 0;
    auto* someone = scene.CreateObject("Other");
    // This second asker queues up behind the window. Each link answers one asker in order of
    // arrival, so the first goes to the window and the second to this counter.
    Social::ReferralLinkQueue::Enter(someone, [&](const std::string&) { ++other; });
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string("http://x/r/1"));
    EXPECT_EQ(other, 0) << "the window asked first";
    EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, std::string("http://x/r/2"));
    EXPECT_EQ(other, 1);
    // 4 s is still inside the 5 s wait; the next 1.2 s bring the total to 5.2 s and beyond it.
    Run(4.0f);
    EXPECT_TRUE(Shares().empty());
    Run(1.2f);
    // A picture that lands after the wait has run out must not bring up the sheet any more.
    std::ofstream(data.Path() / "ShareFish.png") << "late";
    Run(0.5f);
    EXPECT_TRUE(Shares().empty()) << "given up after 5 s";
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    view->buttonClose->Click();
    Frames(12);
    EXPECT_EQ(TopName(), "SubPageFishingBuyBaitTransition") << "the window stayed usable";
}

TEST_F(FishingWindowsTest, TheFishermanTypesThreeLinesThenOpensTheBaits) {
    auto* view = OpenView<SubPageFishermanIntroView, SubPageFishermanIntroTransition>();
    ASSERT_NE(view, nullptr);
    Run(3.1f);
    EXPECT_EQ(view->texts[0]->text(), F.introLine1);
    view->buttonNext->Click();
    // Half a second leaves the second line partly typed. At eight times the speed the next 0.4 s
    // do the work of 3.2 s, which together exceeds the 3.1 s allowed for a line at normal speed.
    Run(0.5f);
    view->buttonFastForward->Click();  // typing: eight times faster
    Run(0.4f);
    EXPECT_EQ(view->texts[0]->text(), F.introLine2);
    view->buttonFastForward->Click();  // typed: next
    // The index counts from 0, so 2 is the third and last line; next on that line opens the baits.
    EXPECT_EQ(view->CurrentIndex(), 2);
    Run(3.1f);
    view->buttonNext->Click();
    Frames(12);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingBuyBaitTransition"}));
}

TEST_F(FishingWindowsTest, GoNowHeadsForTheWharf) {
    auto* view = OpenView<SubPageFishingHelpView, SubPageFishingHelpTransition>();
    ASSERT_NE(view, nullptr);
    view->buttonGoNow->Click();
    // One click has two effects, an empty window stack and a room join, and both are checked once
    // the closing has had time to play.
    Run(0.8f);
    EXPECT_TRUE(Shown().empty());
    const auto join = LastJoinSent();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().id(), 4u);
}

}  // namespace
