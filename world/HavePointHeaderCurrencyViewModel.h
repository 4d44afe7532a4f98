#pragma once
// The header's currencies: 64-bit copies of the world controller's balances that the gold, cash and token
// tabs of the header and of every window bind. A new subscriber gets the current value at once, then every
// change; writing an equal value passes nothing on.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"

class IHavePointHeaderCurrencyViewModel {
public:
    virtual ~IHavePointHeaderCurrencyViewModel() = default;
    virtual engine::rx::Observable<int64_t> ChangeCashAsObservable() const = 0;
    virtual engine::rx::Observable<int64_t> ChangeGoldAsObservable() const = 0;
};

class HavePointHeaderCurrencyViewModel : public IHavePointHeaderCurrencyViewModel {
public:
    // `owner` holds the world controller whose balances are copied, for as long as it lives; without one
    // the copies stay 0.
    explicit HavePointHeaderCurrencyViewModel(engine::GameObject* owner);
    ~HavePointHeaderCurrencyViewModel() override { _follow.Dispose(); }
    HavePointHeaderCurrencyViewModel(const HavePointHeaderCurrencyViewModel&) = delete;
    HavePointHeaderCurrencyViewModel& operator=(const HavePointHeaderCurrencyViewModel&) = delete;

    engine::rx::Observable<int64_t> ChangeCashAsObservable() const override { return cashCount; }
    engine::rx::Observable<int64_t> ChangeGoldAsObservable() const override { return goldCount; }
    engine::rx::Observable<int64_t> ChangeTokenAsObservable() const { return tokenCount; }

    engine::rx::ReactiveProperty<int64_t> goldCount{0};
    engine::rx::ReactiveProperty<int64_t> cashCount{0};
    engine::rx::ReactiveProperty<int64_t> tokenCount{0};

private:
    engine::rx::CompositeDisposable _follow;
};
