#pragma once
// The header's currencies: copies of the world controller's balances that the coin, cash and token tabs
// bind. The tabs' own behaviour comes with the header.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"

class HavePointHeaderCurrencyViewModel {
public:
    // `owner` holds the world controller whose balances are copied; without one the copies stay 0.
    explicit HavePointHeaderCurrencyViewModel(engine::GameObject* owner);
    ~HavePointHeaderCurrencyViewModel() { _follow.Dispose(); }
    HavePointHeaderCurrencyViewModel(const HavePointHeaderCurrencyViewModel&) = delete;
    HavePointHeaderCurrencyViewModel& operator=(const HavePointHeaderCurrencyViewModel&) = delete;

    engine::rx::ReactiveProperty<int64_t> goldCount{0};
    engine::rx::ReactiveProperty<int32_t> cashCount{0};
    engine::rx::ReactiveProperty<int32_t> tokenCount{0};

private:
    engine::rx::CompositeDisposable _follow;
};
