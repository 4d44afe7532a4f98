#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Transform.h"

namespace {

// Characters stand facing right unless their state says left.
Domain::Enums::AvatarDirection FacingOf(Domain::Enums::AvatarDirection direction) {
    return direction == Domain::Enums::AvatarDirection::Left ? Domain::Enums::AvatarDirection::Left
                                                             : Domain::Enums::AvatarDirection::Right;
}

}  // namespace

void UserCharacterController::SetPositionSpawn(const Domain::UserProfile::User& user, bool isOcean) {
    _isBoating = isOcean;
    if (!user.AvatarState) return;
    const auto& state = *user.AvatarState;
    transform()->SetPosition({state.Position.x, state.Position.y, transform()->position().z});
    _facing = FacingOf(state.FinalFaceAvatarDirection != Domain::Enums::AvatarDirection::Stop
                           ? state.FinalFaceAvatarDirection
                           : state.WalkingDirection);
}

engine::Routine UserCharacterController::ProcessWalkingActionByPosition(float begin, float end) {
    constexpr float step = 0.03f;
    const float direction = end >= begin ? 1.0f : -1.0f;
    _facing = direction > 0 ? Domain::Enums::AvatarDirection::Right : Domain::Enums::AvatarDirection::Left;
    engine::Vector3 position = transform()->position();
    position.x = begin;
    transform()->SetPosition(position);
    float x = begin;
    while ((end - x) * direction > 0) {
        co_await engine::Seconds(0.04);
        x += step * direction;
        if ((end - x) * direction < 0) x = end;
        position = transform()->position();
        position.x = x;
        transform()->SetPosition(position);
    }
}

void OtherCharacterController::Bind(const Domain::UserProfile::User& user,
                                    Domain::Enums::AvatarDirection walkingDirection, bool isOcean,
                                    bool isCombatWeapon) {
    _user = user;
    _facing = FacingOf(walkingDirection);
    _isBoating = isOcean;
    _isCombatWeapon = isCombatWeapon;
    if (user.AvatarState) {
        const auto& position = user.AvatarState->Position;
        transform()->SetPosition({position.x, position.y, transform()->position().z});
    }
}
