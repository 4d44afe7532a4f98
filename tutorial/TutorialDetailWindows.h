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

class CurrencyView;

// A reward window's own balance tab: a word and the amount its CurrencyView writes, made by a NodeFactory.
engine::Template RewardBalanceTabTemplate(std::string name, const char* label, engine::Color colour);
// The tab's CurrencyView, made on first use; none without a factory.
CurrencyView* RewardBalanceTab(const engine::Ref<NodeFactory>& factory);

class SubPageTutorialDetailRewardView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Text> _textCoinReward;
    engine::Ref<NodeFactory> _coinTabNodeFactory;

    // Shows the reward and the new balance, takes the real balance as the tutorial's base and slides the
    // header's tutorial button away.
    void Bind(int32_t rewardCoin, int64_t userCoin);
    // The coin tab, found once and remembered.
    CurrencyView* CoinTab();

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnClickClose();

    engine::Ref<CurrencyView> _coinTab;
    engine::rx::SerialDisposable _coinSubscription;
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
