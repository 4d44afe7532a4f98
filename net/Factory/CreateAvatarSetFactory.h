#pragma once
// Starter sets, reward sets and the answer to creating an avatar.

#include <vector>

#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class CreateAvatarSetFactory {
public:
    // One set per set_of_avatars entry of a create_avatar_set payload, in wire order.
    static std::vector<Domain::CreateAvatar::CreateAvatarSet> CreateAvatarSetList(const Response& response);
    // The set of a log_book_reward payload; any other reward case fails the conversion.
    static Domain::CreateAvatar::CreateAvatarSet CreateAvatarSetFromLogBookReward(const Response& response);
    // The set of a referral_reward payload.
    static Domain::CreateAvatar::CreateAvatarSet CreateAvatarSetFromReferralReward(const Response& response);
    // The create_avatar answer; the outcome is converted whatever success says.
    static Domain::CreateAvatar::CreateAvatar CreateAvatar(const Response& response);

    // One wire set: items in wire order, the last skin entry, male when the heading says MALE.
    static Domain::CreateAvatar::CreateAvatarSet ToCreateAvatarSet(const ::SetOfAvatar& set);
};

}  // namespace Networks::Factory
