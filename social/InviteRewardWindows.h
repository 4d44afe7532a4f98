#pragma once
// The invite page (referral progress, the reward claim, and invite links handed to the share sheet or the
// messenger app) and the three reward windows: the invite coins, the day's coins from social friends, and
// the referral reward set with its share.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "net/Domain/Friend/UserFriend.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shop/SetRewardWindow.h"

class CurrencyView;
class NodeFactory;

class SubPageFriendListInviteFacebookView : public InstantWindow {
public:
    static constexpr std::string_view VALUE_OF_INVITE_REWARD = "+       {0}";

    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonClaim;
    engine::Ref<engine::ui::Button> _buttonInvite;
    engine::Ref<engine::ui::Button> _buttonMessengerInvite;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Image> _progressImage;
    engine::Ref<engine::ui::Image> _rewardNotice;
    std::array<engine::Ref<engine::ui::Text>, 2> _rewardTexts;

    void Bind();
    void ListenerGetReferralLink(std::string link);
    void ListenerGetReferralReward(Domain::CreateAvatar::CreateAvatarSet set);

    // count / maximum held to 0..1; 0 for a maximum of 0 or less.
    static float ProgressFill(int64_t count, int64_t maximum);
    bool CanClaim() const { return _claimable; }
    bool IsNoticePulsing() const { return _pulse.IsActive(); }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnClaim();
    void AskForLink(bool normal);

    bool _claimable = false;
    bool _isNormalReferralLink = true;
    std::vector<EventCenter::Subscription> _listeners;
    engine::tween::Sequence _pulse;
};

// The coin windows share their look: an amount, an optional detail, the coin tab following the balance.
class CoinRewardWindowBase : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Text> _amountText;
    engine::Ref<engine::ui::Text> _detailText;
    engine::Ref<NodeFactory> _coinTabFactory;

    CurrencyView* CoinTab();

protected:
    void BuildCoinWindow(const char* title, bool withDetail);
    void ShowAmount(int64_t amount);

private:
    engine::rx::SerialDisposable _balance;
};

class SubPageFriendListAcceptingCoinRewardView : public CoinRewardWindowBase {
public:
    static constexpr std::string_view FORMAT_STRING_COIN =
        "YOU HAVE RECEIVED {0} COINS FROM YOUR FRIENDS ACCEPTING YOUR INVITE!";
    void Bind(int32_t acceptingCoinReward);

protected:
    void Build() override;
};

class SubPageFriendListCoinBatchRewardView : public CoinRewardWindowBase {
public:
    void Bind(const Domain::Friend::FacebookFriendCoinBatch& batch);

protected:
    void Build() override;
};

class SubPageFriendListReferralRewardSetView : public SetRewardWindow {
public:
    static constexpr std::string_view SHARE_FILE = "ShareReward.png";

    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonShare;
    // The share waits this long for the captured file; unscaled seconds.
    float CaptureWaitSeconds = 5.0f;

    void Bind(Domain::CreateAvatar::CreateAvatarSet set);
    void InitClickEvent();
    void ListenerGetReferralLink(std::string link);
    engine::Routine ShareMethod(std::string link);

protected:
    void Build() override;

private:
    void OnShare();
};
