/*
 * Mirrors the world's gold, cash and token balances until `_follow` is disposed.
 */
#include "world/HavePointHeaderCurrencyViewModel.h"

#include "world/GameController.h"

HavePointHeaderCurrencyViewModel::HavePointHeaderCurrencyViewModel(engine::GameObject* owner) {
    auto* world = owner ? owner->GetComponent<GameController>() : nullptr;
    if (!world) return;
    auto gold = goldCount;
    auto cash = cashCount;
    auto token = tokenCount;
    // The lambdas capture the properties instead of `this`; token and cash widen from 32 to 64
    // bits.
    world->CraftingTokenValue.Subscribe([token](int32_t v) { token.SetValue(v); }).AddTo(_follow);
    world->GoldValue.Subscribe([gold](int64_t v) { gold.SetValue(v); }).AddTo(_follow);
    world->CashValue.Subscribe([cash](int32_t v) { cash.SetValue(v); }).AddTo(_follow);
}
