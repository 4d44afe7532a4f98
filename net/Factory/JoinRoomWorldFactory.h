#pragma once
// Join and leave answers, environment summaries and the room kinds between wire and client.

#include "net/Domain/World/EnvRoomModel.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/Factory/EnumRoomType.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class JoinRoomWorldFactory {
public:
    // A join_room answer. A refusal reads only the outcome; a success takes the room from its room model,
    // which must be there with its key.
    static Domain::World::JoinRoomWorld ToJoinRoomWorld(const Response& response);
    // The model must carry its room key.
    static ::EnvRoomModel ToEnvRoomModel(const ::RoomModel& roomModel);
    static Domain::World::LeaveRoomWorld ToLeaveRoomWorld(const Response& response);
    // Wire kind plus one; ENV and every unknown number give Env.
    static EnumRoomType ConvertToRoomType(::RoomKey_RoomType roomType);
    // Home, Friend and Tutorial minus one; every other kind gives ENV.
    static ::RoomKey_RoomType ConvertBackToRoomType(EnumRoomType roomType);
};

}  // namespace Networks::Factory
