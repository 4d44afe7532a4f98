/*
 * Reads the destination room and the source furniture out of a teleport answer, checking the
 * payload and then its room key before either is used.
 */
#include "net/Factory/TeleportFactory.h"

#include "net/Factory/ConversionError.h"
#include "net/Factory/JoinRoomWorldFactory.h"

namespace Networks::Factory {

Domain::AvatarState::TeleportPort TeleportFactory::ToTeleportPort(const Response& response) {
    Require(response.has_teleport(), "Response.teleport");
    const auto& teleport = response.teleport();
    // Without this check an absent key would read as a default one and pass for a destination.
    Require(teleport.has_dest_room_key(), "Response.Teleport.dest_room_key");
    Domain::AvatarState::TeleportPort port;
    port.FurnitureSourceId = teleport.src_room_furni_id();
    port.RoomKey = teleport.dest_room_key().id();
    port.RoomType = JoinRoomWorldFactory::ConvertToRoomType(teleport.dest_room_key().room_type());
    return port;
}

}  // namespace Networks::Factory
