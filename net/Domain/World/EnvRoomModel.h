#pragma once
// The summary of an environment room from a join: its neighbours and where players from them arrive.

#include <cstdint>
#include <string>

#include "net/Factory/EnumRoomType.h"

struct EnvRoomModel {
    uint64_t HomeRoomId = 0;  // the room id
    // The room kind, despite the name.
    Networks::Factory::EnumRoomType RoomKey = Networks::Factory::EnumRoomType::None;
    std::string RoomName;
    int32_t MaxUserSize = 0;
    int32_t Count = 0;
    // The environments reached by walking off the left or right edge.
    uint64_t RoomIdLeft = 0;
    uint64_t RoomIdRight = 0;
    // Where a player arriving from the left or right neighbour is placed: pixels, y down as sent.
    int32_t SpawnLeftX = 0;
    int32_t SpawnLeftY = 0;
    int32_t SpawnRightX = 0;
    int32_t SpawnRightY = 0;
};
