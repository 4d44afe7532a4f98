/*
 * Translates join and leave answers, and maps room kinds in both directions. A join settles the
 * outcome first, then uses the room model's key to choose between an environment summary built
 * here and a home summary from the home factory, which in turn calls back for the room kind. The
 * methods share no state.
 */
#include "net/Factory/JoinRoomWorldFactory.h"

#include "net/Factory/ConversionError.h"
#include "net/Factory/ErrorFactory.h"
#include "net/Factory/HomeFactory.h"

namespace Networks::Factory {

Domain::World::JoinRoomWorld JoinRoomWorldFactory::ToJoinRoomWorld(const Response& response) {
    Require(response.has_join_room(), "Response.join_room");
    const auto& join = response.join_room();
    Domain::World::JoinRoomWorld result;
    // Set before the success test so that a refusal returns with its reason; the room fields then
    // keep their defaults.
    result.ErrorType = ErrorFactory::ConvertToErrorType(join.error());
    if (!join.success()) return result;

    // The payload's own room_key is not the joined room; the room model's is.
    Require(join.has_room_model(), "Response.JoinRoom.room_model");
    const ::RoomModel& model = join.room_model();
    Require(model.has_room_key(), "RoomModel.room_key");
    // The switch works on the wire kind, not the converted one. Conversion folds unknown kinds
    // into Env, so switching on its result would give them an environment summary.
    switch (model.room_key().room_type()) {
        case ::RoomKey::ENV:
        case ::RoomKey::ENV_TUTORIAL:
            result.EnvRoomModel = ToEnvRoomModel(model);
            break;
        case ::RoomKey::HOME:
            result.HomeRoom = HomeFactory::ToHomeRoom(model);
            break;
        default:
            break;  // the friend room and unknown kinds give neither summary
    }
    // An unknown kind still gets Env here, with neither summary filled, so the room kind alone
    // doesn't prove that a summary is there.
    result.RoomType = ConvertToRoomType(model.room_key().room_type());
    result.RoomKey = model.room_key().id();
    result.EnvFunctionValue = model.env_function();
    return result;
}

::EnvRoomModel JoinRoomWorldFactory::ToEnvRoomModel(const ::RoomModel& roomModel) {
    // Tested again because this method can be called without going through a join.
    Require(roomModel.has_room_key(), "RoomModel.room_key");
    ::EnvRoomModel result;
    result.HomeRoomId = roomModel.room_key().id();
    result.RoomKey = ConvertToRoomType(roomModel.room_key().room_type());
    result.RoomName = roomModel.room_name();
    result.MaxUserSize = roomModel.max_user_size();
    result.Count = roomModel.count();
    result.RoomIdLeft = roomModel.room_id_left();
    result.RoomIdRight = roomModel.room_id_right();
    result.SpawnLeftX = roomModel.spawn_left_x();
    result.SpawnLeftY = roomModel.spawn_left_y();
    result.SpawnRightX = roomModel.spawn_right_x();
    result.SpawnRightY = roomModel.spawn_right_y();
    return result;
}

Domain::World::LeaveRoomWorld JoinRoomWorldFactory::ToLeaveRoomWorld(const Response& response) {
    Require(response.has_leave_room(), "Response.leave_room");
    // The left room is known by this key alone, and an unset one would read as a default room.
    Require(response.leave_room().has_room_key(), "Response.LeaveRoom.room_key");
    const ::RoomKey& key = response.leave_room().room_key();
    return {ConvertToRoomType(key.room_type()), key.id()};
}

EnumRoomType JoinRoomWorldFactory::ConvertToRoomType(::RoomKey_RoomType roomType) {
    switch (roomType) {
        case ::RoomKey::HOME:
            return EnumRoomType::Home;
        case ::RoomKey::FRIEND:
            return EnumRoomType::Friend;
        case ::RoomKey::ENV_TUTORIAL:
            return EnumRoomType::Tutorial;
        default:
            return EnumRoomType::Env;
    }
}

::RoomKey_RoomType JoinRoomWorldFactory::ConvertBackToRoomType(EnumRoomType roomType) {
    // The four named kinds survive a round trip. An unknown wire kind doesn't: it becomes Env on
    // the way in and goes back as ENV.
    switch (roomType) {
        case EnumRoomType::Home:
            return ::RoomKey::HOME;
        case EnumRoomType::Friend:
            return ::RoomKey::FRIEND;
        case EnumRoomType::Tutorial:
            return ::RoomKey::ENV_TUTORIAL;
        default:
            return ::RoomKey::ENV;
    }
}

}  // namespace Networks::Factory
