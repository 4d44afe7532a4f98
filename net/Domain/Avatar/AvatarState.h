#pragma once
// One character's place and posture in a room, in world units and in pixels with y up.

#include <cstdint>

#include "engine/core/Math.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace Domain::Avatar {

struct AvatarState {
    uint64_t UserUniqueId = 0;
    // (x / 100, -y / 100) of the wire pixel position.
    engine::Vector2 Position;
    // (x, -y) of the wire pixel position.
    engine::Vector2Int PositionPixel;
    Domain::Enums::AvatarDirection WalkingDirection = Domain::Enums::AvatarDirection::Stop;
    // The direction the character faces when it stops.
    Domain::Enums::AvatarDirection FinalFaceAvatarDirection = Domain::Enums::AvatarDirection::Stop;
    Domain::Enums::AvatarPose AvatarPose = Domain::Enums::AvatarPose::Stand;
    // The seat or ladder in use; 0 for none.
    uint64_t RoomFurnitureId = 0;
    int64_t RoomActionId = 0;
    bool IsTeleportState = false;
    int32_t CurrentFrameOfAction = 0;
};

}  // namespace Domain::Avatar
