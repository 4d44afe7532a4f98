/*
 * Builds a row with a coin and a cash label and subscribes both to the world's balances. Build
 * puts a CurrencyView beside each label's text and Follow feeds those views, so Follow is called
 * on the struct that Build returned.
 */
#include "shop/ShopBalances.h"

#include "world/GameController.h"

namespace ui = Kit::ui;

ShopBalances ShopBalances::Build(Kit::ui::Node parent, std::string coinName, float width, float height,
                                 float cashWidth) {
    auto balances = ui::Row(parent, "Balances")
                        .Spacing(Kit::Theme::Gap)
                        .Align(engine::ui::TextAnchor::MiddleRight)
                        .Prefer(width, height);
    ShopBalances views;
    auto coin = Kit::CoinLabel(balances, std::move(coinName));
    views.coin = coin.gameObject()->AddComponent<CurrencyView>();
    views.coin->_currencyText = coin.component();
    auto cash = ui::Text(balances, "CashTab").Style(Kit::Text::Cash).Prefer(cashWidth, 32);
    views.cash = cash.gameObject()->AddComponent<CurrencyView>();
    views.cash->_currencyText = cash.component();
    return views;
}

void ShopBalances::Follow(engine::rx::CompositeDisposable& subscriptions) const {
    auto* world = GameController::Instance();
    if (!world) return;
    // The handlers hold copies of the view references, not this struct, so the struct may go away
    // first; a view that is gone is skipped.
    subscriptions.Add(world->GoldValue.Subscribe([coin = coin](const int64_t& gold) {
        if (coin) coin->SetCurrency(gold);
    }));
    subscriptions.Add(world->CashValue.Subscribe([cash = cash](const int32_t& value) {
        if (cash) cash->SetCurrency(value);
    }));
}
