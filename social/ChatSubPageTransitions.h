#pragma once
// The chat's windows: the private chat, handed the friend's entry, and the invite page with its reward
// windows (the invite coins, the day's social-friend coins, the referral reward set).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "net/Domain/Friend/UserFriend.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "social/AllFriendListViewModel.h"
#include "social/IAllFriendListViewModel.h"
#include "social/InviteRewardWindows.h"
#include "social/LastPrivateSender.h"
#include "social/PrivateChatWindow.h"
#include "world/GameController.h"

class SubPageFriendChatTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendChatLinkView, ScreenLoad::Clears,
                              std::shared_ptr<IAllFriendListViewModel>> {
public:
    using ScreenTransition::Datum;

protected:
    void Bind(SubPageFriendChatLinkView& view) override {
        auto friendViewModel = Datum<0>() ? Datum<0>() : FriendWithoutOpener();
        if (friendViewModel)
            view.Bind(std::make_shared<SubPageFriendChatViewModel>(std::move(friendViewModel)));
    }

private:
    // Opened by name, with no entry handed in: the friend with an unread message, else the first friend.
    static std::shared_ptr<IAllFriendListViewModel> FriendWithoutOpener() {
        auto* world = GameController::Instance();
        if (!world) return nullptr;
        std::shared_ptr<Domain::Friend::UserFriend> chosen;
        for (const auto& entry : world->UserFriendList) {
            if (!entry || !entry->FriendProfile || entry->FriendProfile->UserUniqueId() == 0) continue;
            if (!chosen || (entry->IsUnRead.Value() && !chosen->IsUnRead.Value())) chosen = entry;
        }
        // Friends not loaded yet: the player in the room who last wrote privately.
        if (!chosen) {
            const auto found = world->OtherCharactersUserProfile.find(Social::LastPrivateSender::UserId());
            if (found == world->OtherCharactersUserProfile.end() || !found->second) return nullptr;
            chosen = std::make_shared<Domain::Friend::UserFriend>(found->second, Domain::Avatar::Avatar{}, "",
                                                                  true, false, false, false, 0, 0, 0);
        }
        return std::make_shared<AllFriendListViewModel>(chosen);
    }
};

// Bound with the world controller's referral values.
class SubPageFriendListFacebookInviteTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendListInviteFacebookView,
                              ScreenLoad::Clears> {};

class SubPageFriendListReferralRewardSetTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendListReferralRewardSetView,
                              ScreenLoad::Clears, Domain::CreateAvatar::CreateAvatarSet> {
public:
    using ScreenTransition::Datum;
};

// Bound only when its result is set; otherwise the window shows unbound.
class SubPageFriendListCoinBatchRewardTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendListCoinBatchRewardView,
                              ScreenLoad::Clears, std::optional<Domain::Friend::FacebookFriendCoinBatch>> {
public:
    using ScreenTransition::Datum;

protected:
    void Bind(SubPageFriendListCoinBatchRewardView& view) override {
        if (const auto& batch = Datum<0>()) view.Bind(*batch);
    }
};

// The sign-in road queues it by name without data: it then shows the invite coins waiting.
class SubPageFriendListAcceptingCoinRewardTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFriendListAcceptingCoinRewardView,
                              ScreenLoad::Clears, std::optional<int32_t>> {
public:
    using ScreenTransition::Datum;

protected:
    void Bind(SubPageFriendListAcceptingCoinRewardView& view) override {
        if (const auto& amount = Datum<0>()) {
            view.Bind(*amount);
        } else if (auto* world = GameController::Instance()) {
            view.Bind(world->ReferralRewardCoinAmount);
        }
    }
};
