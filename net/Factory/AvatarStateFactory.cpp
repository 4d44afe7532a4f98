/*
 * Turns wire avatar states into domain states, either for a whole update message or for one
 * player. Both routes end in Convert, which does the field mapping and the flip of the y axis.
 * They differ in where the user id comes from: the batch reads it from each wire entry, the single
 * conversion uses the one its caller passes.
 */
#include "net/Factory/AvatarStateFactory.h"

#include "foundation/RuntimeUtils.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/NumberConversion.h"

namespace Networks::Factory {

using Domain::Enums::AvatarDirection;
using Domain::Enums::AvatarPose;

namespace {

Domain::Avatar::AvatarState Convert(uint64_t userId, const ::AvatarState& wire, bool isTeleport) {
    Domain::Avatar::AvatarState state;
    state.UserUniqueId = userId;
    state.WalkingDirection = AvatarStateFactory::ConvertToAvatarDirection(wire.walking());
    state.FinalFaceAvatarDirection = AvatarStateFactory::ConvertToAvatarDirection(wire.facing());
    // The sign changes before the division, in floating point, so the lowest pixel value has a world y too.
    const float x = static_cast<float>(wire.position_x());
    // A wire y of 50 becomes -50 here before it is scaled by PPU_GAME.
    const float y = -static_cast<float>(wire.position_y());
    state.Position = {x / Utilities::RuntimeUtils::PPU_GAME, y / Utilities::RuntimeUtils::PPU_GAME};
    // Negating the lowest value of a signed integer overflows, so the pixel y, which stays an
    // integer, goes through SaturatingNegate.
    state.PositionPixel = {wire.position_x(), SaturatingNegate(wire.position_y())};
    state.AvatarPose = AvatarStateFactory::ConvertToAvatarPose(wire.pose());
    state.RoomFurnitureId = wire.room_furni_id();
    state.RoomActionId = static_cast<int64_t>(wire.action_id());
    state.CurrentFrameOfAction = wire.action_frame();
    state.IsTeleportState = isTeleport;
    return state;
}

}  // namespace

std::vector<Domain::Avatar::AvatarState> AvatarStateFactory::ToAvatarState(const Response& response) {
    std::vector<Domain::Avatar::AvatarState> states;
    ToAvatarState(response, states);
    return states;
}

void AvatarStateFactory::ToAvatarState(const Response& response,
                                       std::vector<Domain::Avatar::AvatarState>& states) {
    // Emptying comes before the check, so a message without the payload throws and leaves the
    // caller an empty list, not the states of the message before.
    states.clear();
    Require(response.has_avatar_state_update(), "Response.avatar_state_update");
    states.reserve(static_cast<size_t>(response.avatar_state_update().avatar_states_size()));
    for (const ::AvatarState& wire : response.avatar_state_update().avatar_states()) {
        states.push_back(Convert(wire.user_id(), wire, wire.teleport()));
    }
}

std::optional<Domain::Avatar::AvatarState> AvatarStateFactory::ToAvatarState(uint64_t userId,
                                                                             const ::AvatarState* state) {
    if (!state) return std::nullopt;
    return Convert(userId, *state, false);
}

AvatarDirection AvatarStateFactory::ConvertToAvatarDirection(::Direction direction) {
    const int value = static_cast<int>(direction);
    // The cast relies on the client's directions having the same numbers as the wire's. The range
    // is tested on the plain integer because a wire enum can hold numbers without a name: 3 passes
    // as 3, while 0, 5 and -1 give Stop.
    return value >= 1 && value <= 4 ? static_cast<AvatarDirection>(value) : AvatarDirection::Stop;
}

AvatarPose AvatarStateFactory::ConvertToAvatarPose(::AvatarState_Pose pose) {
    switch (pose) {
        case ::AvatarState::SIT:
            return AvatarPose::Sit;
        case ::AvatarState::CLIMB:
            return AvatarPose::Climbing;
        default:
            return AvatarPose::Stand;
    }
}

}  // namespace Networks::Factory
