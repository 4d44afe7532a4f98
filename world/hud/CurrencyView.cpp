/*
 * Puts balances and prices into texts and pulses the icon beside them. The gold tab is driven by
 * events: a start event runs one linear tween that moves fill and timer together, an end event
 * stops it and shows the tab full, and a reward event empties the fill again. Texts, images and
 * the animator are checked before use, so a view works with part of them unset.
 */
#include "world/hud/CurrencyView.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "foundation/StringExtension.h"
#include "net/QMGameEvent.h"

namespace tw = engine::tween;
using Utils::StringExtension;

void CurrencyView::SetCurrency(int64_t val) {
    if (_currencyText) _currencyText->SetText(StringExtension::ToMoneyTypeA(val));
    Pulse();
}

void CurrencyView::SetDetailCurrency(int64_t val) {
    if (_currencyText) _currencyText->SetText(StringExtension::ToMoneyTypeB(val));
    Pulse();
}

void CurrencyView::Pulse() {
    // Without an icon nothing is counted either, so the pulse count stays at 0.
    if (!_currencyIconTransform) return;
    ++_pulses;
    engine::Transform* icon = _currencyIconTransform->transform();
    // Up to 1.2 and back to 1 in 0.2 seconds; linked to the icon, which is what the tween moves.
    tw::NewSequence().Append(tw::Scale(icon, 1.2f, 0.1f)).Append(tw::Scale(icon, 1.0f, 0.1f)).SetLink(icon);
}

// ---- The gold tab

void CurrencyViewFillAndClickView::Start() {
    _listeners.push_back(
        EventCenter::Subscribe<int32_t>(QMGameEvent::GAME_IDLE_COIN_START,
                                        [this](const int32_t& seconds) { ListenerIdleCoinStart(seconds); }));
    _listeners.push_back(EventCenter::Subscribe<engine::rx::Unit>(
        QMGameEvent::GAME_IDLE_COIN_END, [this](const engine::rx::Unit&) { ListenerIdleCoinEnd(); }));
    _listeners.push_back(EventCenter::Subscribe<Domain::IdleCoin::IdleCoinReward>(
        QMGameEvent::GAME_IDLE_COIN_REWARD,
        [this](const Domain::IdleCoin::IdleCoinReward& reward) { ListenerIdleCoinReward(reward); }));
}

void CurrencyViewFillAndClickView::SetPercentAndRun(float totalTimeFill) {
    _totalTimeFill = totalTimeFill;
    PlayState(GOLD_TAB_IDLE);
    _percentValue = 0;
    SetFill(0);
    engine::Ref<CurrencyViewFillAndClickView> self(this);
    // The tween captures its own length, so an older countdown still running keeps counting its own time.
    _tweenerForCountdown =
        tw::To(0.0f, 1.0f, totalTimeFill,
               [self, totalTimeFill](float v) {
                   if (!self) return;
                   self->SetFill(v);
                   // For 60 seconds the timer is given 61 at the start, 31 at half and 1 at the
                   // end; OnComplete then clears it.
                   self->SetTimer(StringExtension::ToDateTimeB(totalTimeFill + 1 - totalTimeFill * v));
               })
            .SetEase(tw::Ease::Linear)
            .SetLink(this)
            .OnComplete([self] {
                if (self) self->SetTimer("");
            });
    // The remaining time shows at once, not a frame later.
    UpdatePercentImageTween(0);
}

void CurrencyViewFillAndClickView::UpdatePercentImageTween(float value) {
    SetFill(value);
    SetTimer(StringExtension::ToDateTimeB(_totalTimeFill + 1 - _totalTimeFill * value));
}

void CurrencyViewFillAndClickView::ResetViews() {
    StopCountdown();
    SetFill(0);
    SetTimer("");
    PlayState(GOLD_TAB_IDLE);
}

void CurrencyViewFillAndClickView::ListenerIdleCoinStart(int32_t seconds) {
    SetPercentAndRun(static_cast<float>(seconds));
}

void CurrencyViewFillAndClickView::ListenerIdleCoinEnd() {
    // Stopped before the fill is set, or the tween's next step would overwrite the full tab.
    StopCountdown();
    SetFill(1);
    SetTimer("");
    PlayState(GOLD_TAB_PLAY);
}

// Only the fill changes; the tab goes on in its current animation state until the next start or
// reset.
void CurrencyViewFillAndClickView::ListenerIdleCoinReward(const Domain::IdleCoin::IdleCoinReward&) {
    SetFill(0);
}

void CurrencyViewFillAndClickView::StopCountdown() {
    if (_tweenerForCountdown) {
        _tweenerForCountdown.Pause();
        _tweenerForCountdown.Kill();
    }
}

void CurrencyViewFillAndClickView::SetFill(float value) {
    if (_fillImageGold) _fillImageGold->SetFillAmount(value);
}

void CurrencyViewFillAndClickView::SetTimer(std::string_view text) {
    if (_currencyTimer) _currencyTimer->SetText(std::string(text));
}

void CurrencyViewFillAndClickView::PlayState(std::string_view state) {
    // Without a controller the animator has no states to play, so the call is skipped.
    if (_animator && _animator->runtimeAnimatorController()) _animator->Play(state);
}

// ---- The small binders

void HavePointHeaderGoldView::Bind(const IHavePointHeaderCurrencyViewModel& viewModel) {
    // The callback holds the text itself, not this component, and checks it on each new balance.
    engine::Ref<engine::ui::Text> text = _goldTextView;
    viewModel.ChangeGoldAsObservable()
        .Subscribe([text](int64_t gold) {
            if (text) text->SetText(std::to_string(gold));
        })
        .AddTo(this);
}

void CashPriceUiView::Bind(int64_t cashPrice) {
    if (_cashPriceText) _cashPriceText->SetText(StringExtension::ToMoneyTypeA(cashPrice));
}
