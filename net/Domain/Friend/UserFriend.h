#pragma once
// One friend-list entry, with the rules that pick the coin-gift action the list offers for it, and the
// result of collecting coin gifts in one go. "Now" is the world controller's shared clock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/UserProfile/UserProfile.h"

namespace Domain::Friend {

enum class FacebookFriendActionEnum : int32_t { INVITE = 0, SENT = 1, SEND = 2, COLLECT = 3, GIFTBACK = 4 };

class UserFriend {
public:
    // Times are Unix seconds. Computes the avatar view model from the avatar and the action from the rules.
    UserFriend(std::shared_ptr<Domain::UserProfile::UserProfile> friendProfile, Domain::Avatar::Avatar avatar,
               std::string userFacebookName, bool isOnline, bool isInboundFriendRequest,
               bool isOutboundFriendRequest, bool isUnRead, int64_t facebookRecvTimeSeconds,
               int64_t facebookSendTimeSeconds, int32_t facebookCoinAmount);

    // A real player (id not 0) last sent a gift 24 hours ago or more.
    bool CanSendCoin() const;
    // A real player with coins waiting, while fewer social friends than the daily limit were collected today.
    bool CanRecvCoin() const;
    // The last gift from this friend was collected on today's UTC date.
    bool IsCollectedGift() const;
    FacebookFriendActionEnum ReturnAction() const;
    void RefreshAction() { FacebookFriendActionEnumValue.SetValue(ReturnAction()); }
    void SetUnreadStatusTo(bool isUnRead) { IsUnRead.SetValue(isUnRead); }
    // Takes over a newer entry for the same friend; the observable values keep their objects and the social
    // name stays.
    void UpdateNewValue(const UserFriend& newer);

    // Id 0 marks the invitation entry of the social friend list.
    std::shared_ptr<Domain::UserProfile::UserProfile> FriendProfile;
    Domain::Avatar::Avatar Avatar;
    std::string UserFacebookName;
    engine::rx::ReactiveProperty<bool> IsOnline;
    engine::rx::ReactiveProperty<bool> IsUnRead;
    bool IsInboundFriendRequest;
    bool IsOutboundFriendRequest;
    std::shared_ptr<::AvatarViewModel> AvatarViewModel;
    // Coins the friend sent that wait to be collected.
    int32_t FacebookCoinAmount;
    int64_t FacebookRecvTimeSeconds;
    int64_t FacebookSendTimeSeconds;
    engine::rx::ReactiveProperty<FacebookFriendActionEnum> FacebookFriendActionEnumValue;

private:
    uint64_t FriendId() const { return FriendProfile ? FriendProfile->UserUniqueId() : 0; }
};

// The social friends after collecting coin gifts in one go, the new balance and the coins collected.
struct FacebookFriendCoinBatch {
    std::vector<std::shared_ptr<UserFriend>> ListUserUpdate;
    int32_t UserCoin = 0;
    int32_t FBBatchTotalCoin = 0;
};

}  // namespace Domain::Friend
