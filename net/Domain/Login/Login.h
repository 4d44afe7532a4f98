#pragma once
// The result of a login and the featured home it announces.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/timestamp.pb.h>

#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "protocol/protocol.pb.h"

namespace Domain::Login {

// The featured home of the room list; id 0 means none.
struct FeatureSystem {
    uint64_t HomeUniqueId = 0;
    // Content path of its banner.
    std::string HomePath;
    // None when the wire seconds are 0 or less.
    std::optional<google::protobuf::Timestamp> StartDate;
    std::optional<google::protobuf::Timestamp> EndDate;
};

// A refused login carries only IsRefused, IsBan, IsLock and CreatedAvatar; everything else is empty or 0.
struct Login {
    // The server did not let the player in, for whatever reason; a ban or a lock says more.
    bool IsRefused = false;
    std::shared_ptr<Domain::UserProfile::UserProfile> CurrentUserProfile;
    bool IsBan = false;
    Domain::Enums::UserPermission UserPermission = Domain::Enums::UserPermission::Normal;
    // Refused as already logged in; no wire outcome gives it yet.
    bool IsLock = false;
    // False: the client asks for the starter sets.
    bool CreatedAvatar = false;
    bool UserNameAllowChange = false;
    std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>> AvatarItems;
    std::shared_ptr<Domain::Avatar::AvatarSkin> AvatarSkin;
    int64_t GoldValue = 0;
    int32_t CashValue = 0;
    int32_t CraftTokenValue = 0;
    // The server's clock at the answer, whole Unix seconds.
    int64_t ServerTime = 0;
    // None when the answer has no quest log.
    std::shared_ptr<QuestLogModel> QuestLog;
    std::optional<::FishCast> FishCast;
    std::vector<::Bait> ListBaits;
    bool RewardReferralStatue = false;
    int32_t UserReferralCount = 0;
    bool UserFcmOn = false;
    int32_t ReferralRewardCoinAmount = 0;
    std::optional<Domain::Login::FeatureSystem> FeatureSystem;
};

}  // namespace Domain::Login
