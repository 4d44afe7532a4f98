#pragma once
// The answer to using a door: the destination room and the furniture used.

#include "net/Domain/AvatarState/TeleportPort.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class TeleportFactory {
public:
    // A teleport payload; its destination key must be there.
    static Domain::AvatarState::TeleportPort ToTeleportPort(const Response& response);
};

}  // namespace Networks::Factory
