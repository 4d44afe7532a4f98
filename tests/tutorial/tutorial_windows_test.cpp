// The tutorial's highlight and reward windows and the online bonus, free-cash and gift windows, opened
// through their screens on the window stack with the client connected to the scripted game server.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Canvas.h"
#include "foundation/StringExtension.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "tests/support/PixelScene.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/IdleCoinWindows.h"
#include "tutorial/RewardGiftCashCoinWindow.h"
#include "tutorial/RewardTransitions.h"
#include "tutorial/SubPageTutorialHighlightView.h"
#include "tutorial/TutorialDetailWindows.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "tutorial/TutorialTexts.h"
#include "world/hud/CurrencyView.h"

namespace tutorialtest {
namespace {

// SetUp puts this id into the player's profile, and the reward test expects it back as the room id
// of the join request sent after the window is closed.
constexpr uint64_t GreenHouse = 77;

// Adds to the base fixture a signed-in player, the reward windows' registrations and helpers for
// one window's life: bring the tutorial to a step, wait until the window is on top, then wait
// until it is destroyed.
class TutorialWindowsTest : public TutorialTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because the lines after it use its folder and
        // its world.
        TutorialTest::SetUp();
        RegisterRewardSubPages(Folder);
        world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            5, "Me", true, Domain::Enums::UserPermission::Normal, false, "", "", false, GreenHouse, 0, 0, 0,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    }

    // The view of the top window once `name` is on top and shown.
    template <class View>
    View* OpenedView(const std::string& name) {
        // Steps the scene until the last popup in the list has the asked name and an active view.
        // The name is compared before the instance is requested, so a different window on top is
        // never read as this View type. While the list is empty or the view is not there yet, the
        // wait simply goes on.
        const bool shown = testsupport::StepUntil(scene, [&] {
            if (controller->PopupList().empty()) return false;
            const auto& top = controller->PopupList().back().PopupTransition;
            auto* view = top->AssetName() == name ? top->template GetPopupInstance<View>() : nullptr;
            return view && view->gameObject()->activeInHierarchy();
        });
        // The pointer found while waiting is local to the lambda, so it is fetched again from the
        // list. If the window never appeared the result is null, and callers assert on that before
        // touching it.
        return shown ? controller->PopupList().back().PopupTransition->template GetPopupInstance<View>()
                     : nullptr;
    }
    // Waits for the window to be gone (its instance destroyed).
    template <class View>
    bool Gone(const engine::Ref<View>& view) {
        // A Ref turns false once its object is destroyed. That is why the tests wrap the raw
        // pointer from OpenedView in a Ref before clicking: a plain pointer would still look set
        // after the window had gone.
        return testsupport::StepUntil(scene, [&] { return !view; });
    }
    // Closes whatever a step opened, so only the window under test is shown.
    void StartAt(int step) {
        // The order matters. The step is set and given time to run its entry, then its windows are
        // closed, and last the requests are dropped. Closing at once would let the entry open its
        // window later, on top of the one under test. Step 22, for example, opens the navigator
        // highlight by itself, and the test wants only the one it opens.
        Set(step);
        Run(0.2f);
        controller->CloseAllImmediately();
        Frames(2);
        Sent();
    }
    // Keeps the order of sending and skips other kinds of request. Comparing the result with a
    // one-element list thus checks both the type and that the bag was asked for once.
    static std::vector<::AssetType> BagsAskedFor(const std::vector<Request>& requests) {
        std::vector<::AssetType> bags;
        for (const auto& r : OfKind(requests, Request::kBagList)) bags.push_back(r.bag_list().asset_type());
        return bags;
    }
};

// ---- the highlights

TEST_F(TutorialWindowsTest, EachHighlightMovesTheStepByItsTableAndOnlyClosesAtAnUnknownStep) {
    using Open = std::function<void()>;
    // The tutorial is brought to `from`, the window is opened and tapped, and `to` is the step
    // expected once it has gone. Equal numbers mean the tap only closes, as for the menu highlight
    // at 7 and the navigator highlight at 103. The upgrade highlight differs: at 7 it goes to 18,
    // just as it does at 17.
    struct Case {
        const char* screen;
        Open open;
        int from, to;
    };
    const Open menu = [] { Windows::Open<SubPageTutorialGameMenuHighlightTransition>(); };
    const Open navigator = [] { Windows::Open<SubPageTutorialNavigatorHighlightTransition>(); };
    const Open upgrade = [] { Windows::Open<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>(); };
    const Case cases[] = {
        {"SubPageTutorialNavigatorHighlightTransition", navigator, 115, 116},
        {"SubPageTutorialGameMenuHighlightTransition", menu, 16, 17},
        {"SubPageTutorialNavigatorHighlightTransition", navigator, 22, 23},
        {"SubPageTutorialGameMenuHighlightTransition", menu, 28, 29},
        {"SubPageTutorialGameMenuHighlightTransition", menu, 111, 112},
        {"SubPageTutorialGameMenuHighlightTransition", menu, 7, 7},
        {"SubPageTutorialNavigatorHighlightTransition", navigator, 103, 103},
        {"SubPageTutorialGameMenuUpgradeInsideHighlightTransition", upgrade, 112, 113},
        {"SubPageTutorialGameMenuUpgradeInsideHighlightTransition", upgrade, 17, 18},
        {"SubPageTutorialGameMenuUpgradeInsideHighlightTransition", upgrade, 7, 18},
    };
    // The page must be known before the first StartAt. Step entries wait for a page, so without it
    // their windows could not be opened and cleared ahead of the one under test.
    ShowPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " at " + std::to_string(c.from));
        StartAt(c.from);
        c.open();
        // All highlights share one view class, so the screen name is what tells them apart here.
        engine::Ref<SubPageTutorialHighlightView> view(OpenedView<SubPageTutorialHighlightView>(c.screen));
        ASSERT_TRUE(view);
        view->_highlightedButton->Click();
        // The step is read only after the window has been destroyed, so a change made during
        // closing is included.
        ASSERT_TRUE(Gone(view));
        EXPECT_EQ(Step(), c.to);
    }
}

// The same tap is made on two kinds of page. The first half shows that nothing is closed or sent,
// and the second that the window closes and asks for the bag.
TEST_F(TutorialWindowsTest, TheEditModeHighlightAsksForTheFurnitureBagOnlyOnAHousePage) {
    ShowPage(RoomEnum::Environment);
    StartAt(26);
    Windows::Open<SubPageTutorialEditModeHighlightTransition>();
    engine::Ref<SubPageTutorialHighlightView> view(
        OpenedView<SubPageTutorialHighlightView>("SubPageTutorialEditModeHighlightTransition"));
    ASSERT_TRUE(view);
    view->_highlightedButton->Click();
    // There is no event to wait for when nothing should happen, so a fixed time passes before the
    // window and the requests are looked at.
    Run(0.2f);
    EXPECT_TRUE(view) << "on an environment page the tap does nothing";
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageTutorialEditModeHighlightTransition"});
    EXPECT_TRUE(BagsAskedFor(Sent()).empty());

    // The window ignored the tap and is still open, so it has to be removed before the page
    // changes and a fresh one is opened.
    controller->CloseAllImmediately();
    ShowPage(RoomEnum::MyHouse);
    // The tutorial is already at step 26 and the setter ignores a repeated step. The call is still
    // needed to close leftovers and to empty the request list before the tap.
    StartAt(26);
    Windows::Open<SubPageTutorialEditModeHighlightTransition>();
    view = OpenedView<SubPageTutorialHighlightView>("SubPageTutorialEditModeHighlightTransition");
    ASSERT_TRUE(view);
    view->_highlightedButton->Click();
    ASSERT_TRUE(Gone(view));
    EXPECT_EQ(BagsAskedFor(Sent()), std::vector<::AssetType>{::FURNI});
    EXPECT_EQ(Step(), 26) << "the bag's answer moves the tutorial on, not the tap";
}

TEST_F(TutorialWindowsTest, TheWardrobeHighlightClosesAndAsksForTheAvatarBag) {
    ShowPage();
    StartAt(29);
    Windows::Open<SubPageTutorialGameMenuInsideHighlightTransition>();
    engine::Ref<SubPageTutorialHighlightView> view(
        OpenedView<SubPageTutorialHighlightView>("SubPageTutorialGameMenuInsideHighlightTransition"));
    ASSERT_TRUE(view);
    // With one class behind all the highlights, the kind has to be checked on the view itself, not
    // by its type.
    EXPECT_EQ(view->Shows(), SubPageTutorialHighlightView::Highlight::GameMenuInside);
    view->_highlightedButton->Click();
    ASSERT_TRUE(Gone(view));
    EXPECT_EQ(BagsAskedFor(Sent()), std::vector<::AssetType>{::AVATAR});
}

// ---- the basic tutorial's reward

TEST_F(TutorialWindowsTest, TheBasicRewardShowsTheCoinsAndTheNewBalanceWhichTheTutorialThenShowsToo) {
    ShowPage();
    StartAt(31);
    // A balance far from the 123456 passed to the window, so the value read after opening can only
    // have come from the window.
    world->GoldValue.SetValue(40);
    Windows::Open<SubPageTutorialDetailRewardTransition>(int32_t{1500}, int64_t{123456});
    engine::Ref<SubPageTutorialDetailRewardView> view(
        OpenedView<SubPageTutorialDetailRewardView>("SubPageTutorialDetailRewardTransition"));
    ASSERT_TRUE(view);
    // The reward has a thousands separator, so 1500 reads "1,500". The balance in the tab below
    // goes through ToMoneyTypeA, and the test calls that same function instead of fixing its
    // output.
    EXPECT_EQ(view->_textCoinReward->text(), "1,500");
    EXPECT_TRUE(view->_buttonClose->gameObject()->activeSelf());
    ASSERT_NE(view->CoinTab(), nullptr);
    EXPECT_EQ(view->CoinTab()->_currencyText->text(), Utils::StringExtension::ToMoneyTypeA(int64_t{123456}));
    EXPECT_EQ(world->GoldValue.Value(), 123456);
    // The window also replaces the balance saved before the tutorial. Step 31 adds nothing to that
    // saved value, so showing the simulated balance again gives 123456 + 0. Had the old one been
    // kept, the header would fall back to an earlier amount.
    EXPECT_EQ(tutorial->StoredGoldBeforeTutorial, 123456);
    tutorial->ShowUserWithCurrencyTutorialStep();
    EXPECT_EQ(world->GoldValue.Value(), 123456) << "the simulated coins are the real ones from now on";

    // Later balances reach the window's own tab.
    world->GoldValue.SetValue(200);
    EXPECT_EQ(view->CoinTab()->_currencyText->text(), "200");

    view->_buttonClose->Click();
    ASSERT_TRUE(Gone(view));
    // The room is joined some time after the tap, so the test waits before counting. Exactly one
    // join is allowed, to the home whose id is in the profile.
    Run(1.0f);
    const auto joins = OfKind(Sent(), Request::kJoinRoom);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].join_room().room_key().room_type(), ::RoomKey::HOME);
    EXPECT_EQ(joins[0].join_room().room_key().id(), GreenHouse);
}

// ---- the online bonus

TEST_F(TutorialWindowsTest, TheIdleBonusShowsTheCoinsPerIntervalWithTheBonusSummedWhole) {
    // `shown` is the sum of the other two fields, written without separators: 120 + 30 gives
    // "150". The player's balance of 900 takes no part in it and appears only in the coin tab.
    struct Case {
        int32_t perInterval, bonus;
        const char* shown;
    };
    // Twice 2147483647 is 4294967294, which does not fit a signed 32-bit integer. The addition has
    // to be made in a wider type, as widening the result afterwards would be too late.
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {120, 30, "150"},
        {Max, Max, "4294967294"},  // beyond 32 bits: shown whole
        {0, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Domain::IdleCoin::IdleCoinReward reward;
        reward.IdleCoinPerInterval = c.perInterval;
        reward.Bonus = c.bonus;
        reward.UserCoin = 900;
        // The coin tab shows the world's balance, so it is set to the amount carried by the reward
        // before the window opens.
        world->GoldValue.SetValue(reward.UserCoin);
        Windows::Open<SubPageIdleCoinRewardTransition>(reward);
        engine::Ref<SubPageIdleCoinRewardView> view(
            OpenedView<SubPageIdleCoinRewardView>("SubPageIdleCoinRewardTransition"));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->_textCoinBonus->text(), c.shown);
        EXPECT_EQ(view->_textMessage->text(),
                  std::string("YOU HAVE RECEIVED <color=#ffff00ff>") + c.shown +
                      " COINS</color>! THE LONGER YOU STAY ONLINE, THE BIGGER THE BONUS!");
        // Checks the number of plays as well as the active object, since an effect started twice
        // would look just as active.
        EXPECT_EQ(view->ParticlePlays(), 1);
        EXPECT_TRUE(view->_particleEffect->activeSelf());
        ASSERT_NE(view->CoinTab(), nullptr);
        EXPECT_EQ(view->CoinTab()->_currencyText->text(), "900");
        view->_buttonClose->Click();
        ASSERT_TRUE(Gone(view));
    }
}

TEST_F(TutorialWindowsTest, TheNextBonusCountsDownEachSecondThenAsksToCollect) {
    // 61 seconds are one minute and one second, shown as "1m:01s" with the seconds padded to two
    // digits. Starting above 60 takes the test across the change of minute.
    Windows::Open<SubPageIdleCoinWaitingTransition>(61.0f);
    engine::Ref<SubPageIdleCoinWaitingView> view(
        OpenedView<SubPageIdleCoinWaitingView>("SubPageIdleCoinWaitingTransition"));
    ASSERT_TRUE(view);
    // Reads the text anew at each call, because every tick may change it.
    const auto message = [&] { return view->_textMessage->text(); };
    const auto waiting = [](const char* time) {
        return std::string("YOUR NEXT BONUS IS IN <color=#ff0000ff>") + time + "</color>";
    };
    // One tick: the countdown moves once, about a second after the last.
    const auto tick = [&] {
        // Steps single frames until the countdown value changes. The limit of 100 keeps a stopped
        // countdown from looping for ever, and the bounds of 45 to 55 frames then fail the test.
        // About 50 frames make one second here.
        const float before = view->TimeCountdown();
        int frames = 0;
        while (view->TimeCountdown() == before && frames < 100) {
            Frames(1);
            ++frames;
        }
        EXPECT_GE(frames, 45);
        EXPECT_LE(frames, 55);
    };
    EXPECT_EQ(message(), waiting("1m:01s"));
    tick();
    EXPECT_EQ(message(), waiting("1m:00s"));
    // One tick has led from 61 to 60, these 59 lead to 1, and the next one reaches 0, where the
    // text changes to the call to collect.
    for (int i = 0; i < 59; ++i) tick();
    EXPECT_EQ(message(), waiting("0m:01s"));
    tick();
    EXPECT_EQ(message(), TutorialRewardTexts.collectNow);
    // The countdown goes on below zero: each tick still waits for a change of the value within the
    // frame bounds. Only the text must stay the same.
    tick();
    tick();
    EXPECT_EQ(message(), TutorialRewardTexts.collectNow);
    EXPECT_LE(view->TimeCountdown(), 0.0f);
    view->_buttonClose->Click();
    EXPECT_TRUE(Gone(view));
}

// ---- free cash

TEST_F(TutorialWindowsTest, TheFreeCashThanksShowsTheCashAndTheCashTab) {
    // The tab has to read 35 and not 40. The window displays the 5 as a gift but does not add it
    // to the balance.
    world->CashValue.SetValue(35);
    Windows::Open<SubPageFreeCashRewardTransition>(int32_t{5});
    engine::Ref<SubPageFreeCashRewardView> view(
        OpenedView<SubPageFreeCashRewardView>("SubPageFreeCashRewardTransition"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->_textCashBonus->text(), "+5");
    EXPECT_EQ(view->_textMessage->text(),
              "THANKS FOR WATCHING, HERE ARE <color=#00ff00ff>5</color> FREE CASH.");
    ASSERT_NE(view->CashTab(), nullptr);
    EXPECT_EQ(view->CashTab()->_currencyText->text(), "35");
    view->_buttonClose->Click();
    EXPECT_TRUE(Gone(view));
}

// ---- a landing-page gift's coins or cash

TEST_F(TutorialWindowsTest, AGiftShowsItsCoinsOrCashAndOnClosePaysTheBalanceWhenGivenAndReportsTheGift) {
    // `userCoin` is the balance carried by the gift and `balanceAfter` the one expected after
    // closing. Zero leaves the 500 set below untouched, for coins and cash alike, while 2000
    // replaces it. The reward itself is not added: 500 and a gift of 1500 still give 500 in the
    // first case.
    struct Case {
        bool cash;
        int32_t amount, userCoin;
        const char* title;
        const char* line;
        int64_t balanceAfter;
    };
    const Case cases[] = {
        {false, 1500, 0, "GIFT OF COINS", "+1,500 COINS", 500},  // no balance in the answer: kept
        {false, 1500, 2000, "GIFT OF COINS", "+1,500 COINS", 2000},
        {true, 20, 0, "A little cash", "+20 CASH", 500},
    };
    // Raised before each use, so the three gifts are 41, 42 and 43. A report carrying an earlier
    // gift's id would not match.
    uint64_t id = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        world->GoldValue.SetValue(500);
        // The subject and its list are made anew for each case, and the subscription is in place
        // before the window opens. The list can therefore hold nothing but this gift's reports.
        engine::rx::Subject<uint64_t> collected;
        std::vector<uint64_t> reported;
        collected.Subscribe([&](uint64_t gift) { reported.push_back(gift); });
        GiftSewerReward reward;
        reward.IsSuccess = true;
        reward.UniqueID = ++id;
        reward.CoinReward = c.amount;
        reward.IsCashReward = c.cash;
        // The gift's own text becomes the title, shown in capitals: "Gift of coins" turns into
        // "GIFT OF COINS".
        reward.TextCoinReward = c.cash ? "A little cash" : "Gift of coins";
        reward.UserCoin = c.userCoin;
        Windows::Open<SubPageRewardCoinTransition>(collected.AsObserver(), reward);
        engine::Ref<SubPageRewardGiftCashCoinCompleteView> view(
            OpenedView<SubPageRewardGiftCashCoinCompleteView>("SubPageRewardCoinTransition"));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->_textTitle->text(), c.cash ? "A LITTLE CASH" : c.title);
        EXPECT_EQ(view->_textReward->text(), c.line);
        // The two icons exclude each other, and the text colour must follow the same choice. One
        // flag in the reward decides all three.
        EXPECT_EQ(view->_cashIcon->activeSelf(), c.cash);
        EXPECT_EQ(view->_coinIcon->activeSelf(), !c.cash);
        EXPECT_EQ(view->_textReward->color(), c.cash ? view->_cashColour : view->_coinColour);
        EXPECT_EQ(view->_animator->GetCurrentStateName(),
                  SubPageRewardGiftCashCoinCompleteView::OPEN_ANIMATION);
        // Opening alone must not report the gift. Checked before the tap, because afterwards an
        // early report could not be told from the right one.
        EXPECT_TRUE(reported.empty());
        view->_buttonClose->Click();
        ASSERT_TRUE(Gone(view));
        // Read after the window has gone, since both the new balance and the report belong to
        // closing.
        EXPECT_EQ(world->GoldValue.Value(), c.balanceAfter);
        EXPECT_EQ(reported, std::vector<uint64_t>{id});
    }
}

// ---- how they look

// Drawn on the landscape screen, every text of each window shows all its lines inside its panel (for a
// highlight, inside the screen). QM_RENDER_DUMP=<folder> keeps the pictures.
TEST_F(TutorialWindowsTest, EachWindowDrawsItsTextsWholeInsideItsPanel) {
    // The camera and the offscreen renderer are given the same size, so the layout that is
    // measured is also the one that is drawn.
    constexpr int kWidth = 1136, kHeight = 640;
    testsupport::AddPixelCamera(scene, kWidth, kHeight, {0.3f, 0.45f, 0.35f, 1});
    Domain::IdleCoin::IdleCoinReward idle;
    idle.IdleCoinPerInterval = 70;
    idle.Bonus = 30;
    // The cases below capture this subject and both rewards by reference, so they are declared
    // outside the table and live as long as it does. Nobody subscribes, because only the look is
    // tested.
    engine::rx::Subject<uint64_t> collected;
    GiftSewerReward gift;
    gift.UniqueID = 2;
    gift.CoinReward = 1500;
    gift.TextCoinReward = "A chest of coins";
    struct Case {
        const char* screen;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"SubPageTutorialDetailRewardTransition",
         [] { Windows::Open<SubPageTutorialDetailRewardTransition>(int32_t{500}, int64_t{2000}); }},
        {"SubPageTutorialDetailTransition", [] { Windows::Open<SubPageTutorialDetailTransition>(); }},
        {"SubPageIdleCoinRewardTransition", [&] { Windows::Open<SubPageIdleCoinRewardTransition>(idle); }},
        {"SubPageIdleCoinWaitingTransition", [] { Windows::Open<SubPageIdleCoinWaitingTransition>(61.0f); }},
        {"SubPageFreeCashRewardTransition",
         [] { Windows::Open<SubPageFreeCashRewardTransition>(int32_t{5}); }},
        {"SubPageRewardCoinTransition",
         [&] { Windows::Open<SubPageRewardCoinTransition>(collected.AsObserver(), gift); }},
        {"SubPageTutorialGameMenuHighlightTransition",
         [] { Windows::Open<SubPageTutorialGameMenuHighlightTransition>(); }},
        {"SubPageTutorialNavigatorHighlightTransition",
         [] { Windows::Open<SubPageTutorialNavigatorHighlightTransition>(); }},
        {"SubPageTutorialGameMenuUpgradeInsideHighlightTransition",
         [] { Windows::Open<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>(); }},
        {"SubPageTutorialEditModeHighlightTransition",
         [] { Windows::Open<SubPageTutorialEditModeHighlightTransition>(); }},
        {"SubPageTutorialGameMenuInsideHighlightTransition",
         [] { Windows::Open<SubPageTutorialGameMenuInsideHighlightTransition>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        // Only the transform and the child texts are needed, so the common Popup type serves all
        // of the different windows.
        auto* view = OpenedView<Popup>(c.screen);
        ASSERT_NE(view, nullptr);
        // One frame more than the fade lasts, so the window is measured and drawn in its final
        // state.
        Frames(testsupport::PopupStackScene::FadeFrames + 1);
        // Brings the layouts up to date before corners and line counts are read; otherwise they
        // could still be those of an earlier frame.
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(scene);
        // Each window is rendered whether or not the variable is set. The variable only decides if
        // the picture is written as a PNG named after the screen.
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*offscreen.Capture(), std::string(dir) + "/" + c.screen + ".png");

        std::array<engine::Vector3, 4> box{};
        // Windows with a child named "Panel" are measured against it. Where Find gives null, as
        // for a highlight without a panel, the rectangle of the whole view is the limit.
        if (const auto* panel = static_cast<const engine::RectTransform*>(view->transform()->Find("Panel"))) {
            box = panel->GetWorldCorners();
        } else {
            box = static_cast<const engine::RectTransform*>(view->transform())->GetWorldCorners();
        }
        for (auto* text : view->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
            const auto corners =
                static_cast<const engine::RectTransform*>(text->transform())->GetWorldCorners();
            const std::string name = text->gameObject()->Name();
            // Corner 0 holds the lowest x and y and corner 2 the highest, so two corners are
            // enough for the four sides. Half a unit is allowed for rounding.
            EXPECT_GE(corners[0].x, box[0].x - 0.5f) << name;
            EXPECT_LE(corners[2].x, box[2].x + 0.5f) << name;
            EXPECT_GE(corners[0].y, box[0].y - 0.5f) << name;
            EXPECT_LE(corners[2].y, box[2].y + 0.5f) << name;
            // A text's rectangle may lie inside the panel while some of its lines are cut off.
            // Comparing the visible lines with all laid out lines catches that case.
            EXPECT_EQ(text->layout().visibleLineCount(), static_cast<int>(text->layout().lines().size()))
                << name;
        }
        // The window has to go before the next case, which expects its own to be on top of the
        // stack.
        controller->CloseAllImmediately();
        Frames(2);
    }
}

// The world beside a highlighted button is dimmed once, by the window stack, as under any other window: a
// dimming of the highlight's own on top would make the tutorial's screens darker than the rest.
TEST_F(TutorialWindowsTest, TheHighlightsDimTheWorldAsMuchAsAnyOtherWindow) {
    constexpr int kWidth = 1136, kHeight = 640;
    // Kept as bytes so it can be compared directly with the pixel read back; the camera takes the
    // same colour as fractions of 255.
    const engine::Color32 ground{77, 115, 89, 255};
    testsupport::AddPixelCamera(scene, kWidth, kHeight,
                                {ground.r / 255.f, ground.g / 255.f, ground.b / 255.f, 1});
    // Left of the middle: no highlight's button and no window's panel reaches it.
    const auto beside = [&](const std::string& screen) {
        // EXPECT is used because this lambda returns a value, while a failing ASSERT can only
        // return from a void function.
        EXPECT_NE(OpenedView<Popup>(screen), nullptr) << screen;
        // The dimming fades in together with the window. A pixel taken too early would be brighter
        // and could not be compared with the others.
        Frames(testsupport::PopupStackScene::FadeFrames + 1);
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(scene);
        const engine::Color32 pixel = testsupport::PixelAt(*offscreen.Capture(), 20, kHeight / 2);
        // Closed before returning, so the next window is drawn over an undimmed world and not over
        // one already darkened by this one.
        controller->CloseAllImmediately();
        Frames(2);
        return pixel;
    };
    // An ordinary window gives the reference colour that all highlights are then held to.
    Windows::Open<SubPageTutorialDetailTransition>();
    const engine::Color32 window = beside("SubPageTutorialDetailTransition");
    // The green value must fall from 115 to below 95. Without this check the comparisons below
    // would also pass if nothing were dimmed at all.
    EXPECT_LT(window.g, ground.g - 20) << "the stack dims the world under a window";
    const std::vector<std::pair<const char*, std::function<void()>>> highlights = {
        {"SubPageTutorialGameMenuHighlightTransition",
         [] { Windows::Open<SubPageTutorialGameMenuHighlightTransition>(); }},
        {"SubPageTutorialNavigatorHighlightTransition",
         [] { Windows::Open<SubPageTutorialNavigatorHighlightTransition>(); }},
        {"SubPageTutorialGameMenuUpgradeInsideHighlightTransition",
         [] { Windows::Open<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>(); }},
        {"SubPageTutorialEditModeHighlightTransition",
         [] { Windows::Open<SubPageTutorialEditModeHighlightTransition>(); }},
        {"SubPageTutorialGameMenuInsideHighlightTransition",
         [] { Windows::Open<SubPageTutorialGameMenuInsideHighlightTransition>(); }},
    };
    for (const auto& [screen, open] : highlights) {
        SCOPED_TRACE(screen);
        open();
        const engine::Color32 pixel = beside(screen);
        // A difference of 2 out of 255 is allowed for rounding in each channel. The comparison
        // works both ways, so a highlight that dims less than the window fails as well as one that
        // dims more.
        EXPECT_NEAR(pixel.r, window.r, 2);
        EXPECT_NEAR(pixel.g, window.g, 2);
        EXPECT_NEAR(pixel.b, window.b, 2);
    }
}

}  // namespace
}  // namespace tutorialtest
