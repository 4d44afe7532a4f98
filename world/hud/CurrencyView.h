#pragma once
// The shared presentation of the balances: an amount with a pulsing icon (a balance tab or a price), the
// header's gold tab that also fills while the next free coins are earned, and three small binders.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/IdleCoin/IdleCoinReward.h"
#include "net/EventCenter.h"
#include "world/HavePointHeaderCurrencyViewModel.h"

class CurrencyView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _currencyText;
    // May be absent: the view then only changes its text.
    engine::Ref<engine::GameObject> _currencyIconTransform;

    // The short form (1.5K) and a pulse of the icon.
    virtual void SetCurrency(int64_t val);
    // Every digit, with thousands separators, and a pulse of the icon.
    void SetDetailCurrency(int64_t val);
    // How many pulses were started, for the tests that check a balance pulses once per change.
    int PulseCount() const { return _pulses; }

protected:
    void Pulse();

private:
    int _pulses = 0;
};

class CurrencyViewFillAndClickView : public CurrencyView {
public:
    static constexpr std::string_view GOLD_TAB_IDLE = "GoldTabCollection_Idle";
    static constexpr std::string_view GOLD_TAB_PLAY = "GoldTabCollection_Play";

    engine::Ref<engine::ui::Text> _currencyTimer;
    // Filled from 0 (empty) to 1 (full).
    engine::Ref<engine::ui::Image> _fillImageGold;
    engine::Ref<engine::Animator> _animator;

    // Starts a countdown of that many seconds; one already running goes on.
    void SetPercentAndRun(float totalTimeFill);
    void UpdatePercentImageTween(float value);
    // Stops the countdown and shows the empty, idle tab.
    void ResetViews();

    float TotalTimeFill() const { return _totalTimeFill; }

protected:
    void Start() override;

private:
    void ListenerIdleCoinStart(int32_t seconds);
    void ListenerIdleCoinEnd();
    void ListenerIdleCoinReward(const Domain::IdleCoin::IdleCoinReward& reward);
    void StopCountdown();
    void SetFill(float value);
    void SetTimer(std::string_view text);
    void PlayState(std::string_view state);

    float _totalTimeFill = 0;
    float _percentValue = 0;
    engine::tween::Tween _tweenerForCountdown;
    std::vector<EventCenter::Subscription> _listeners;
};

// A plain-digit gold balance for as long as the component lives.
class HavePointHeaderGoldView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _goldTextView;
    void Bind(const IHavePointHeaderCurrencyViewModel& viewModel);
};

// A cash price in the short form.
class CashPriceUiView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _cashPriceText;
    // Laid out by the shop cells themselves; not used here.
    engine::Ref<engine::GameObject> _viewRectTransform;
    float _widthOfEachCharacter = 0;
    void Bind(int64_t cashPrice);
};

// Marks a gold price node; the shop cells fill its CurrencyView.
class GoldPriceUiView : public engine::Component {};
