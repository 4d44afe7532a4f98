#pragma once
// The result of a room join and the room the player was taken out of.

#include <cstdint>
#include <optional>

#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/World/EnvRoomModel.h"
#include "net/Factory/EnumRoomType.h"
#include "net/Factory/ErrorType.h"
#include "protocol/protocol.pb.h"

namespace Domain::World {

struct JoinRoomWorld {
    // The room id of the fishing wharf environment.
    static constexpr uint64_t ENV_KEY_FISHING_WHARF = 4;

    // None when the join failed.
    Networks::Factory::EnumRoomType RoomType = Networks::Factory::EnumRoomType::None;
    // 0 when the join failed.
    uint64_t RoomKey = 0;
    Networks::Factory::ErrorType ErrorType = Networks::Factory::ErrorType::None;
    // Only for a joined home.
    std::optional<Domain::Home::HomeRoom> HomeRoom;
    // Only for a joined environment or tutorial environment.
    std::optional<::EnvRoomModel> EnvRoomModel;
    ::RoomModel_EnvFunction EnvFunctionValue = ::RoomModel::NONE;
};

struct LeaveRoomWorld {
    Networks::Factory::EnumRoomType RoomType = Networks::Factory::EnumRoomType::None;
    uint64_t RoomKey = 0;
};

}  // namespace Domain::World
