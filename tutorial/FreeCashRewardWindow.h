#pragma once
// Thanks for watching an advert, with the cash it paid. The client shows no adverts, so nothing opens it.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"
#include "tutorial/TutorialDetailWindows.h"

class CurrencyView;

class SubPageFreeCashRewardView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textCashBonus, _textMessage;
    engine::Ref<engine::ui::Button> _buttonClose;

    void Bind(int32_t cashBonus);
    CurrencyView* CashTab() { return _cashTab.Tab(); }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    RewardBalanceTab _cashTab{true};
};
