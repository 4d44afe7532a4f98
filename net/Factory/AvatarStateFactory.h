#pragma once
// Wire avatar states to the client's: pixels with y down become world units and pixels with y up.

#include <cstdint>
#include <optional>
#include <vector>

#include "net/Domain/Avatar/AvatarState.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class AvatarStateFactory {
public:
    // Every state of an avatar_state_update payload, in wire order.
    static std::vector<Domain::Avatar::AvatarState> ToAvatarState(const Response& response);
    // The same into `states` (emptied first), which keeps its room from one message to the next.
    static void ToAvatarState(const Response& response, std::vector<Domain::Avatar::AvatarState>& states);
    // One player's state; none for none. The teleport flag is not taken here.
    static std::optional<Domain::Avatar::AvatarState> ToAvatarState(uint64_t userId,
                                                                    const ::AvatarState* state);

    // 1 to 4 keep their number; anything else is Stop.
    static Domain::Enums::AvatarDirection ConvertToAvatarDirection(::Direction direction);
    // SIT and CLIMB; anything else is Stand.
    static Domain::Enums::AvatarPose ConvertToAvatarPose(::AvatarState_Pose pose);
};

}  // namespace Networks::Factory
