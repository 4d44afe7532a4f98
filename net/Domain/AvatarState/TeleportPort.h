#pragma once
// The answer to using a door or teleport furniture: where it leads.

#include <cstdint>

#include "net/Factory/EnumRoomType.h"

namespace Domain::AvatarState {

struct TeleportPort {
    uint64_t FurnitureSourceId = 0;  // the placed furniture that was used
    uint64_t RoomKey = 0;            // the destination room's id
    Networks::Factory::EnumRoomType RoomType = Networks::Factory::EnumRoomType::None;
};

}  // namespace Domain::AvatarState
