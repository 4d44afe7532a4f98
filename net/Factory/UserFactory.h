#pragma once
// Wire players to profiles and looks, and the pushes announcing players entering and leaving a room.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class UserFactory {
public:
    // The player's combat state must be there. The worn pieces are not read.
    static std::shared_ptr<Domain::UserProfile::UserProfile> ToUserProfileByUser(const ::User& user);
    // MODERATOR and ADMIN; anything else Normal.
    static Domain::Enums::UserPermission ConvertToUserPermissionType(::User_UserPermission permission);
    // Items in wire order and the last skin entry (none without one).
    static Domain::Avatar::Avatar ToAvatarByUser(const ::User& user);
    // One entry per user of a user_add payload that has a state there, in the order of the users.
    static std::vector<Domain::UserProfile::User> ToUserAdd(const Response& response);
    // The one player of a user_remove payload.
    static std::vector<uint64_t> ToUserRemove(const Response& response);
};

}  // namespace Networks::Factory
