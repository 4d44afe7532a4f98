/*
 * Drives the currency views without the full game scene: each test wires texts and pictures into a
 * view by hand, then feeds it amounts, model values or broadcasts. Balances travel from the
 * GameController's values through the view model to a subscribed view, while the gold tab's
 * countdown is steered by idle coin events. Time passes only through Frames, so every duration is
 * a number of fixed steps. The event centre is shared between tests and is reset around each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/ui/Kit.h"
#include "world/GameController.h"
#include "world/HavePointHeaderCurrencyViewModel.h"
#include "world/hud/CurrencyView.h"

namespace {

namespace ui = engine::ui::build;

class CurrencyViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        root = scene.CreateObject("Canvas");
        Kit::Canvas(*root, Kit::Reference::Landscape);
    }
    void TearDown() override { EventCenter::ResetForTests(); }
    // At the default delta, 50 frames make one second.
    void Frames(int n, float delta = 0.02f) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
    // The component is added before its fields are filled, so callers that need a frame run it
    // after the wiring. Without an icon, _currencyIconTransform stays unset.
    template <class View>
    View* Make(bool withIcon) {
        auto tab = ui::Panel(root, "Tab");
        auto* view = tab.gameObject()->template AddComponent<View>();
        view->_currencyText = ui::Text(tab, "Amount");
        if (withIcon) view->_currencyIconTransform = ui::Picture(tab, "Icon").gameObject();
        return view;
    }
    CurrencyViewFillAndClickView* GoldTab() {
        auto* view = Make<CurrencyViewFillAndClickView>(true);
        view->_currencyTimer = ui::Text(view->gameObject(), "Timer");
        view->_fillImageGold = ui::Picture(view->gameObject(), "Fill");
        // Comes last, so that the tab's first frame already finds its timer and fill image.
        Frames(1);
        return view;
    }

    engine::Scene scene;
    engine::GameObject* root = nullptr;
};

TEST_F(CurrencyViewTest, AmountsShowInTheShortAndTheDetailedForm) {
    auto* view = Make<CurrencyView>(false);
    struct Case {
        int64_t amount;
        const char* shortForm;
    };
    // The short form keeps at most two decimals, rounds them and drops trailing zeros: 2345678 is
    // 2.345678 million and shows as 2.35M, 1500 as 1.5K. Amounts below a thousand stay whole.
    for (const Case& c :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1K"}, Case{1234, "1.23K"}, Case{1500, "1.5K"},
          Case{2345678, "2.35M"}, Case{1000000000, "1B"}, Case{-250, "-250"}}) {
        view->SetCurrency(c.amount);
        EXPECT_EQ(view->_currencyText->text(), c.shortForm) << c.amount;
    }
    view->SetDetailCurrency(1234567);
    EXPECT_EQ(view->_currencyText->text(), "1,234,567");
    EXPECT_EQ(view->PulseCount(), 0) << "a view without an icon only changes its text";
}

TEST_F(CurrencyViewTest, EveryRealBalanceChangePulsesTheIconOnceAndAnEqualOneNothing) {
    auto* world = scene.CreateObject("GameController")->AddComponent<GameController>();
    Frames(1);
    HavePointHeaderCurrencyViewModel model(world->gameObject());
    auto* view = Make<CurrencyView>(true);
    // Subscribing delivers the current value straight away, which accounts for the first pulse.
    // AddTo ties the subscription to the view's lifetime.
    model.ChangeGoldAsObservable().Subscribe([view](int64_t v) { view->SetCurrency(v); }).AddTo(view);
    EXPECT_EQ(view->PulseCount(), 1) << "the current value at once";
    world->GoldValue.SetValue(1500);
    // The same value again sends no notification, so the count below rises by one, not two.
    world->GoldValue.SetValue(1500);
    EXPECT_EQ(view->PulseCount(), 2);
    EXPECT_EQ(view->_currencyText->text(), "1.5K");
    world->CashValue.SetValue(30);
    world->CraftingTokenValue.SetValue(4);
    EXPECT_EQ(model.cashCount.Value(), 30);
    EXPECT_EQ(model.tokenCount.Value(), 4);

    // The pulse: up to 1.2 in 0.1 s, back to 1 in the next 0.1 s.
    engine::Transform* icon = view->_currencyIconTransform->transform();
    // Six frames are 0.12 s, just past the peak, and the ten after them reach 0.32 s, well beyond
    // the pulse's 0.2 s.
    Frames(6);
    EXPECT_GT(icon->localScale().x, 1.1f);
    Frames(10);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
}

TEST_F(CurrencyViewTest, TheGoldTabCountsDownFillsAtTheEndAndEmptiesAtTheRewardOrAReset) {
    auto* tab = GoldTab();
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_START, int32_t{90});
    // The text shows the whole seconds left plus one: 90 left reads as 91, and 0.02 left reads as
    // 1.
    EXPECT_EQ(tab->_currencyTimer->text(), "1m:31s") << "at once";
    EXPECT_FLOAT_EQ(tab->_fillImageGold->fillAmount(), 0);
    // 2250 frames are 45 s, half of the 90. The next 2249 bring the total to 89.98 s, and two more
    // pass the end.
    Frames(45 * 50);
    EXPECT_NEAR(tab->_fillImageGold->fillAmount(), 0.5f, 0.01f);
    Frames(45 * 50 - 1);
    EXPECT_EQ(tab->_currencyTimer->text(), "0m:01s") << "just before the end";
    Frames(2);
    EXPECT_EQ(tab->_currencyTimer->text(), "");

    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_START, int32_t{60});
    Frames(10);
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_END, engine::rx::Unit{});
    EXPECT_FLOAT_EQ(tab->_fillImageGold->fillAmount(), 1) << "full at the end";
    EXPECT_EQ(tab->_currencyTimer->text(), "");
    // A countdown still running would replace the full image with about 0.4 s of 60, under one
    // percent.
    Frames(10);
    EXPECT_FLOAT_EQ(tab->_fillImageGold->fillAmount(), 1) << "the stopped countdown moves it no more";
    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_REWARD, Domain::IdleCoin::IdleCoinReward{});
    EXPECT_FLOAT_EQ(tab->_fillImageGold->fillAmount(), 0) << "empty at the reward";

    EventCenter::Broadcast(QMGameEvent::GAME_IDLE_COIN_START, int32_t{60});
    // Two seconds of 60 give the fill a small amount above zero, so the reset has something to
    // empty.
    Frames(100);
    tab->ResetViews();
    Frames(10);
    EXPECT_FLOAT_EQ(tab->_fillImageGold->fillAmount(), 0) << "a restart stops the countdown";
    EXPECT_EQ(tab->_currencyTimer->text(), "");
}

TEST_F(CurrencyViewTest, TheSmallBindersShowGoldInDigitsAndCashPricesShort) {
    auto* world = scene.CreateObject("GameController")->AddComponent<GameController>();
    Frames(1);
    world->GoldValue.SetValue(12345);
    HavePointHeaderCurrencyViewModel model(world->gameObject());
    auto* gold = root->AddComponent<HavePointHeaderGoldView>();
    gold->_goldTextView = ui::Text(root, "Gold");
    // The balance was set before binding, so the text must take the current value at once. It
    // shows plain digits, without the separators of SetDetailCurrency.
    gold->Bind(model);
    EXPECT_EQ(gold->_goldTextView->text(), "12345");
    world->GoldValue.SetValue(7);
    EXPECT_EQ(gold->_goldTextView->text(), "7");
    auto* cash = root->AddComponent<CashPriceUiView>();
    cash->_cashPriceText = ui::Text(root, "Cash");
    cash->Bind(2500);
    EXPECT_EQ(cash->_cashPriceText->text(), "2.5K");
}

}  // namespace
