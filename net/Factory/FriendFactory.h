#pragma once
// Friend lists and the result of collecting coin gifts in one go. Lists keep the wire order.

#include <memory>
#include <vector>

#include "net/Domain/Friend/UserFriend.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class FriendFactory {
public:
    using UserFriendPtr = std::shared_ptr<Domain::Friend::UserFriend>;

    // None for none. The friend's player and both coin-gift times must be there.
    static UserFriendPtr UserFriendByFriend(const ::Friend* wireFriend);
    // Every friend of a friend_list payload; the list type is left to the dispatcher.
    static std::vector<UserFriendPtr> CreateUserFriends(const Response& response);
    // Every friend of a friend_list_update payload.
    static std::vector<UserFriendPtr> CreateUserFriendsUpdate(const Response& response);
    static Domain::Friend::FacebookFriendCoinBatch ReturnFacebookFriendCoinBatch(const Response& response);
};

}  // namespace Networks::Factory
