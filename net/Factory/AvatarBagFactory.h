#pragma once
// Bag and look updates of the player's avatar items. This part holds the look update; the bag converters
// join it.

#include "net/Domain/Avatar/Avatar.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class AvatarBagFactory {
public:
    // A user_avatar_update payload: the items in wire order and the first skin entry (none without one).
    static Domain::Avatar::AvatarUserUpdate ToAvatarUserUpdate(const Response& response);
};

}  // namespace Networks::Factory
