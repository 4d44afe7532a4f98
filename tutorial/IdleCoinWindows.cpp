/*
 * Builds and runs the two online bonus windows: one shows a paid amount with a sound and a short
 * burst of coins, the other counts down to the next bonus. Each can be bound before it is shown,
 * so Bind sets the texts at once but leaves timed work to Open when the view is not yet active.
 * Starting that work again first stops the running routine where one may exist, which keeps at
 * most one burst or countdown going per window.
 */
#include "tutorial/IdleCoinWindows.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/CommonSoundType.h"
#include "foundation/CompositeFormat.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "tutorial/TutorialDetailWindows.h"
#include "tutorial/TutorialTexts.h"

namespace {

namespace ui = Kit::ui;
// The prize, the window's largest word.
constexpr float kPrizeSize = 44;
const auto& T = TutorialRewardTexts;
constexpr float ParticleSeconds = 0.8f;
// Eight steps over 0.8 seconds hold each level of alpha for 0.1 seconds.
constexpr int ParticleSteps = 8;

}  // namespace

// ---- the bonus paid

void SubPageIdleCoinRewardView::Build() {
    auto window = Kit::Window(*this, 640, 540).Title(T.idleTitle);
    _coinTab.Build(window.Body());
    // The burst rises over the amount, never across it.
    auto bonus = ui::Panel(window.Body(), "Bonus").Prefer(-1, 84);
    auto burst = ui::Row(bonus, "_particleEffect")
                     .Anchor(ui::Top)
                     .Size(300, 18)
                     .Spacing(30)
                     .Align(engine::ui::TextAnchor::MiddleCenter)
                     .Shown(false);
    for (const char* name : {"Coin0", "Coin1", "Coin2", "Coin3", "Coin4"})
        ui::Picture(burst, name).Colour(Kit::Theme::Coin).Prefer(18, 18).Decor();
    _particleEffect = burst.gameObject();
    // Puts the group on the burst whose alpha FadeParticle lowers, so the five coins fade as one.
    Kit::FadeGroup(*_particleEffect);
    auto row = ui::Row(bonus, "BonusRow")
                   .Anchor(ui::Bottom)
                   .Size(400, 60)
                   .Align(engine::ui::TextAnchor::MiddleCenter);
    _textCoinBonus = Kit::CoinLabel(row, "_textCoinBonus").Size(kPrizeSize).component();
    _textMessage = window.BodyText().Rich().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonClose =
        Kit::Primary(buttons, "_buttonClose").Label(T.collect).OnClick(this, [] { Windows::CloseTop(); });
}

int64_t SubPageIdleCoinRewardView::Amount(const Domain::IdleCoin::IdleCoinReward& reward) {
    // Each part is widened before the addition, because widening a 32-bit sum would come too late:
    // 2,000,000,000 + 2,000,000,000 is 4,000,000,000, beyond that type's limit of 2,147,483,647.
    return int64_t{reward.IdleCoinPerInterval} + int64_t{reward.Bonus};
}

void SubPageIdleCoinRewardView::Bind(Domain::IdleCoin::IdleCoinReward reward) {
    const int64_t amount = Amount(reward);
    _coinTab.Follow();
    _textCoinBonus->SetText(std::to_string(amount));
    _textMessage->SetText(Utils::Format(T.FORMAT_IDLE_REWARD_STRING, amount));
    if (auto* player = Sound::SoundPlayer::Instance())
        player->PlayCommonSound(Sound::CommonSoundType::Coin_Splash_Reward);
    PlayParticle();
}

void SubPageIdleCoinRewardView::PlayParticle() {
    // Counts requests, not finished bursts: two binds while hidden count as two but leave a single
    // burst pending.
    ++_particlePlays;
    _particlePending = !isActiveAndEnabled();
    if (_particlePending) return;
    // A rebind during a burst restarts it; otherwise two routines would set the same alpha and the
    // older one would hide the newer burst early.
    StopRoutine(_particle);
    _particle = StartRoutine(FadeParticle());
}

engine::Routine SubPageIdleCoinRewardView::Open() {
    // The base opening must finish first, so that the burst starts on a window already shown.
    co_await InstantWindow::Open();
    if (_particlePending) {
        _particlePending = false;
        _particle = StartRoutine(FadeParticle());
    }
}

engine::Routine SubPageIdleCoinRewardView::FadeParticle() {
    engine::Ref<engine::GameObject> burst = _particleEffect;
    if (!burst) co_return;
    auto* fade = burst->GetComponent<engine::ui::CanvasGroup>();
    burst->SetActive(true);
    for (int step = 0; step < ParticleSteps; ++step) {
        // Alpha runs from 1.0 at step 0 down to 0.125 at step 7; it never reaches zero, and hiding
        // the object ends the fade.
        if (fade) fade->SetAlpha(1.0f - static_cast<float>(step) / ParticleSteps);
        co_await engine::Seconds(ParticleSeconds / ParticleSteps);
        // The object may be destroyed during the wait, so the reference is tested again before
        // `fade` or the object is touched.
        if (!burst) co_return;
    }
    burst->SetActive(false);
}

void SubPageIdleCoinRewardView::OnDestroy() {
    _coinTab.Dispose();
}

// ---- the countdown to the next bonus

void SubPageIdleCoinWaitingView::Build() {
    auto window = Kit::Window(*this, 560, 360).Title(T.waitingTitle);
    _textMessage = window.BodyText().Rich().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonClose =
        Kit::Primary(buttons, "_buttonClose").Label(T.close).OnClick(this, [] { Windows::CloseTop(); });
}

void SubPageIdleCoinWaitingView::Bind(float timer) {
    _timeCountdown = timer;
    _isBound = true;
    ShowMessage();
    // A window already on screen gets no further Open, so its countdown starts here; a hidden one
    // is started by Open through _isBound.
    if (isActiveAndEnabled()) StartCountdown();
}

engine::Routine SubPageIdleCoinWaitingView::Open() {
    co_await InstantWindow::Open();
    if (_isBound) StartCountdown();
}

void SubPageIdleCoinWaitingView::StartCountdown() {
    // Bind and Open can both lead here. Without the stop, two loops would run and take two seconds
    // off for each one that passes.
    StopRoutine(_countdown);
    _countdown = StartRoutine(CountDown());
}

void SubPageIdleCoinWaitingView::ShowMessage() {
    // At exactly zero the text already changes. A timer of 2.5 shows 1.5, then 0.5, then -0.5, so
    // the collect text appears on the third tick.
    if (_timeCountdown > 0) {
        _textMessage->SetText(Utils::Format(T.FORMAT_IDLE_REWARD_NEED_WAIT_STRING,
                                            Utils::StringExtension::ToDateTimeB(_timeCountdown)));
    } else {
        _textMessage->SetText(T.collectNow);
    }
}

engine::Routine SubPageIdleCoinWaitingView::CountDown() {
    // For the life of the view; the routine ends with it.
    for (;;) {
        co_await engine::Seconds(1);
        _timeCountdown -= 1;
        ShowMessage();
    }
}
