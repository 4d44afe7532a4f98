#pragma once
// Bag and look updates of the player's avatar items. Bag lists keep the wire order, one entry per kept wire
// entry; an entry with neither an avatar nor a furniture item is left out.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class AvatarBagFactory {
public:
    // A user_avatar_update payload: the items in wire order and the first skin entry (none without one).
    static Domain::Avatar::AvatarUserUpdate ToAvatarUserUpdate(const Response& response);

    using AvatarBagPtr = std::shared_ptr<Domain::Avatar::AvatarBag>;

    // A bag_list payload: items, skins and furniture, with their trash coins and permission. An entry the
    // trash maps leave out gets 0 coins and may not be trashed.
    static std::vector<AvatarBagPtr> ToListAvatarBag(const Response& response);
    // The same, furniture entries only.
    static std::vector<AvatarBagPtr> ToListFishBag(const Response& response);
    // None for none and for an entry without an item; trashing allowed.
    static AvatarBagPtr ToAvatarBag(const ::Bag* bag, int32_t trashCoin);
    // The entries of a home_clear payload that went back into the bag: 0 trash coins, trashing allowed.
    static std::vector<AvatarBagPtr> ToUnEquipListAvatarBag(const Response& response);
};

}  // namespace Networks::Factory
