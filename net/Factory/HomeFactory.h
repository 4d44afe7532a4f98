#pragma once
// Home lists and the summary of a joined home. The home-setting and home-purchase converters join it.

#include <vector>

#include "net/Domain/Home/HomeRoom.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class HomeFactory {
public:
    // One home per room model of a world_search payload, in wire order.
    static std::vector<Domain::Home::HomeRoom> ToHomeRoomList(const Response& response);
    // The model must carry its room key.
    static Domain::Home::HomeRoom ToHomeRoom(const ::RoomModel& roomModel);
};

}  // namespace Networks::Factory
