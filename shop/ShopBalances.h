#pragma once
// The player's coin and cash as the shop and wardrobe windows show them: two currency views at the right of
// a row, following the world's balances while the window lives.

#include <string>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "shell/ui/Kit.h"
#include "world/hud/CurrencyView.h"

struct ShopBalances {
    engine::Ref<CurrencyView> coin;
    engine::Ref<CurrencyView> cash;

    // A row "Balances" of `width` by `height` under `parent`: the coin label named `coinName`, then the cash
    // label `cashWidth` wide.
    static ShopBalances Build(Kit::ui::Node parent, std::string coinName, float width, float height,
                              float cashWidth);
    // Shows each balance as it changes, for as long as `subscriptions` hold; nothing without a world.
    void Follow(engine::rx::CompositeDisposable& subscriptions) const;
};
