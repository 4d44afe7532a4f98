#pragma once
// The basic tutorial's coin reward, whose close takes the player to the own greenhouse, and the tutorial
// detail window (an "ongoing" sheet that no step opens). Also the balance tab the reward windows share.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"

class CurrencyView;

// A reward window's own balance tab: a word and the player's coins or cash, made by a NodeFactory, following
// the world's balance from the window's bind until the window goes.
class RewardBalanceTab {
public:
    explicit RewardBalanceTab(bool cash) : _cash(cash) {}

    void Build(Kit::ui::Node parent);
    // Shows each balance from now on; nothing without a world.
    void Follow();
    // The tab's CurrencyView, made on first use; none before Build.
    CurrencyView* Tab();
    void Dispose() { _subscription.Dispose(); }

private:
    bool _cash;
    engine::Ref<NodeFactory> _factory;
    engine::Ref<CurrencyView> _tab;
    engine::rx::SerialDisposable _subscription;
};

class SubPageTutorialDetailRewardView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Text> _textCoinReward;

    // Shows the reward and the new balance, takes the real balance as the tutorial's base and slides the
    // header's tutorial button away.
    void Bind(int32_t rewardCoin, int64_t userCoin);
    CurrencyView* CoinTab() { return _coinTab.Tab(); }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnClickClose();

    RewardBalanceTab _coinTab{false};
    bool _closeJoinsGreenHouse = false;  // set by Bind: an unbound window only closes
};

class SubPageTutorialDetailView : public InstantWindow {
public:
    // Icon names the sheet was drawn for; it asks for none of them.
    static constexpr std::string_view Tutorial_0001 = "Tutorial_0001";
    static constexpr std::string_view Tutorial_0002 = "Tutorial_0002";
    static constexpr std::string_view Tutorial_0003 = "Tutorial_0003";
    static constexpr std::string_view Tutorial_0004 = "Tutorial_0004";
    static constexpr std::string_view Tutorial_0005 = "Tutorial_0005";
    static constexpr std::string_view Tutorial_RichMan = "Tutorial_RichMan";

    engine::Ref<engine::ui::Button> _buttonClose, _buttonComplete;
    engine::Ref<engine::ui::Text> _textDetail;
    engine::Ref<engine::ui::Image> _imageQuestIcon;
    engine::Ref<engine::GameObject> _ongoingGroup;

    void Bind();
    void ClickNextAction();
    void ShowUIForTutorialOngoing();

protected:
    void Build() override;
};
