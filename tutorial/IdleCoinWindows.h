#pragma once
// The online bonus: the window that shows the coins just paid, and a countdown to the next bonus (which
// nothing opens yet).

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Domain/IdleCoin/IdleCoinReward.h"
#include "shell/navigation/InstantWindow.h"
#include "tutorial/TutorialDetailWindows.h"

class CurrencyView;

class SubPageIdleCoinRewardView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textCoinBonus, _textMessage;
    // A burst of coins that rises and fades once per reward.
    engine::Ref<engine::GameObject> _particleEffect;
    engine::Ref<engine::ui::Button> _buttonClose;

    void Bind(Domain::IdleCoin::IdleCoinReward reward);
    // The coins paid: summed wide, so two large server values show whole.
    static int64_t Amount(const Domain::IdleCoin::IdleCoinReward& reward);
    CurrencyView* CoinTab() { return _coinTab.Tab(); }
    int ParticlePlays() const { return _particlePlays; }
    // Plays the burst a bind asked for while the window was still hidden.
    engine::Routine Open() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void PlayParticle();
    engine::Routine FadeParticle();

    RewardBalanceTab _coinTab{false};
    engine::RoutineHandle _particle;
    int _particlePlays = 0;
    bool _particlePending = false;
};

class SubPageIdleCoinWaitingView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textMessage;
    engine::Ref<engine::ui::Button> _buttonClose;

    // `timer`: seconds until the next bonus; the message counts down once a second.
    void Bind(float timer);
    float TimeCountdown() const { return _timeCountdown; }
    // The ticks run while the window is shown; a hidden window starts them when it opens.
    engine::Routine Open() override;

protected:
    void Build() override;

private:
    engine::Routine CountDown();
    void StartCountdown();
    void ShowMessage();

    float _timeCountdown = 0;
    bool _isBound = false;
    engine::RoutineHandle _countdown;
};
