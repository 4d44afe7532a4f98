// The avatar states the server sends, turned into the actions each character plays, and the bookkeeping of
// the other players in the room.

#include <cmath>

#include "foundation/QmDebugger.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "world/GameController.h"

namespace {

using Domain::Enums::AvatarAction;
using Domain::Enums::AvatarDirection;
using Domain::Enums::AvatarPose;
using Furniture = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;

// The entry points to a const action, so nothing can alter it through the queue once it waits
// there. What actionPosition means depends on the kind: a seat, a climbing offset or simply zero.
// Furniture stays null for actions not tied to an item.
Characters::CharacterActionEntry MakeAction(engine::Vector2 characterPosition, engine::Vector2 actionPosition,
                                            AvatarDirection direction, AvatarAction kind,
                                            Furniture furniture = nullptr) {
    return std::make_shared<const Characters::CharacterAction>(characterPosition, actionPosition, direction,
                                                               kind, std::move(furniture));
}

// With sameId true this finds the first action carrying actionId, with false the first carrying a
// different one. The result points at the element rather than a copy, so it must not be kept
// beyond the item's actions.
const Domain::Environment::EnvironmentAction* FirstAction(
    const Domain::Environment::EnvironmentFurniture& item, bool sameId, int64_t actionId) {
    for (const auto& action : item.Actions()) {
        if ((action.ActionId == actionId) == sameId) return &action;
    }
    return nullptr;
}

}  // namespace

// Handles a batch at once, without drawing a ticket. False means nothing was queued, so the same
// batch can still go through ListenerUserMovement without playing twice.
bool GameController::TryUserMovementNow(const std::vector<Domain::Avatar::AvatarState>& avatarStates) {
    // Unequal counters mean an earlier batch still holds or awaits its turn: with Serving 4 and
    // Next 5, ticket 4 is unfinished and this batch would overtake it.
    if (!HasCurrentPageInstance() || MovementTicketServing != MovementTicketNext) return false;
    const auto isOwn = [this](const Domain::Avatar::AvatarState& state) {
        return CurrentUserProfile && state.UserUniqueId == CurrentUserProfile->UserUniqueId();
    };
    // This scan must finish before the first EnqueueState call. If the user's own character is
    // missing, the whole batch is refused, not half of it queued.
    if (!UserCharacterController) {
        for (const auto& state : avatarStates)
            if (isOwn(state)) return false;
    }
    for (const auto& state : avatarStates) {
        const bool own = isOwn(state);
        CharacterActionQueueState* owner = nullptr;
        if (own) {
            owner = UserCharacterController.Get();
        } else {
            owner = GetOtherCharacterById(state.UserUniqueId);
        }
        if (owner) EnqueueState(state, own, *owner);
    }
    return true;
}

// The states are taken by value because the routine suspends and needs them afterwards. Batches
// are played strictly by ticket, and a batch whose join has been superseded is dropped.
engine::Routine GameController::ListenerUserMovement(std::vector<Domain::Avatar::AvatarState> avatarStates) {
    // The routine runs on the connection's component and may outlive this one.
    const engine::Ref<GameController> self(this);
    const uint64_t generation = JoinGeneration();
    const auto stale = [&] { return !self || self->JoinGeneration() != generation; };
    // The turn passes on however the routine ends: done, stale, or stopped with its host.
    struct Turn {
        engine::Ref<GameController> owner;
        ~Turn() {
            if (owner) ++owner->MovementTicketServing;
        }
    };
    // Drawn before the first co_await, so turns follow the order in which the routines begin. With
    // both counters at 5 this takes 5 and Next becomes 6; when the turn ends, Serving is 6 too,
    // the equality TryUserMovementNow looks for.
    const uint64_t ticket = MovementTicketNext++;
    const Turn turn{self};

    // Staleness is tested right after each wait, before the loop condition reads members again,
    // since the component may have gone meanwhile.
    while (!HasCurrentPageInstance() || MovementTicketServing != ticket) {
        co_await engine::Seconds(0.04);
        if (stale()) co_return;
    }
    for (const auto& state : avatarStates) {
        const bool isOwn = CurrentUserProfile && state.UserUniqueId == CurrentUserProfile->UserUniqueId();
        CharacterActionQueueState* owner = nullptr;
        if (isOwn) {
            // The ticket stays held during this wait, so later batches cannot slip past the user's
            // own state.
            while (!UserCharacterController) {
                co_await engine::Seconds(0.02);
                if (stale()) co_return;
            }
            owner = UserCharacterController.Get();
        } else {
            // Another player's missing character is skipped, not waited for. The lookup is done
            // per state because the map may change while the loop above is suspended.
            owner = GetOtherCharacterById(state.UserUniqueId);
            if (!owner) continue;
        }
        EnqueueState(state, isOwn, *owner);
    }
}

// Turns one state into at most two actions: an optional teleport, then one for the pose or walk.
// Some poses that cannot be placed add nothing.
void GameController::EnqueueState(const Domain::Avatar::AvatarState& state, bool isOwn,
                                  CharacterActionQueueState& owner) const {
    auto& queue = owner.QueueForActionPositions;
    const engine::Vector2 zero{0, 0};
    const engine::Vector2 position = state.Position;
    const int32_t row = state.PositionPixel.y;
    const AvatarDirection facing = state.FinalFaceAvatarDirection;
    // Queues the action and remembers its row, which the next walking state is compared with. Code
    // that pushes to the queue directly leaves the remembered row as it was.
    const auto enqueue = [&](Characters::CharacterActionEntry action) {
        queue.push_back(std::move(action));
        owner.LastMoveUpPosition = row;
    };

    if (owner.CheckTeleport) {
        owner.CheckTeleport = false;
        owner.ResetOrderLayer();
    }
    // The teleport goes first and does not end the method, so the pose follows it. It also stores
    // the row, so a walk in the same state compares equal below and becomes a sideways move.
    if (state.IsTeleportState) enqueue(MakeAction(zero, position, facing, AvatarAction::Teleport));

    Furniture furniture;
    if (state.AvatarPose == AvatarPose::Sit || state.AvatarPose == AvatarPose::Climbing) {
        for (const auto& item : EnvironmentFurnitureList) {
            if (item && item->RoomFurnitureId() == state.RoomFurnitureId) {
                furniture = item;
                break;
            }
        }
    }

    if (state.AvatarPose == AvatarPose::Sit) {
        if (!furniture) return;
        const engine::Vector2 seat = furniture->GetPositionPoseOfAction(state.RoomActionId);
        // A seat closer to the origin than 0.00001 counts as no seat, and no Sit action is queued.
        // The squared length avoids a square root.
        if (seat.x * seat.x + seat.y * seat.y < 1e-10f) return;
        enqueue(MakeAction(position, seat, facing, AvatarAction::Sit, furniture));
        return;
    }

    if (state.AvatarPose == AvatarPose::Climbing) {
        if (!furniture) {
            enqueue(MakeAction(position, zero, facing, AvatarAction::Idle));
            return;
        }
        std::optional<ClimbingTemplate> ladder;
        if (LoadClimbingTemplate && furniture->FurnitureData()) {
            ladder = LoadClimbingTemplate(furniture->FurnitureData()->FurniturePath());
        }
        // Beyond this check FurnitureData() has been tested as well, because ladder is filled only
        // inside that branch; the frame arithmetic below relies on it.
        if (!ladder) {
            enqueue(MakeAction(position, zero, facing, AvatarAction::Idle, furniture));
            return;
        }
        // Comparing the Y of the named action with that of another one tells which end of the
        // ladder the state refers to. Furniture with only one action id yields no climbing action.
        const auto* here = FirstAction(*furniture, true, state.RoomActionId);
        const auto* other = FirstAction(*furniture, false, state.RoomActionId);
        if (!here || !other) return;

        // Both frame numbers come from the server; a frame outside the template stands the avatar still on
        // the ladder furniture rather than reading past the table.
        const int64_t d =
            int64_t{furniture->FurnitureData()->FrameActionDuration()} - state.CurrentFrameOfAction;
        // d counts back from the duration and f forward from zero. With duration 10 and frame 3, d
        // is 7 and f is 2; frame 0 makes f -1, which offsetAt rejects. The 64-bit operands keep
        // the subtraction from overflowing.
        const int64_t f = int64_t{state.CurrentFrameOfAction} - 1;
        const auto& frames = ladder->PositionOfFrame;
        const auto offsetAt = [&](int64_t index) -> std::optional<engine::Vector2> {
            if (index < 0 || index >= static_cast<int64_t>(frames.size())) return std::nullopt;
            return frames[static_cast<size_t>(index)];
        };
        const engine::Vector2 size = ladder->LadderFurnitureSize;
        std::optional<engine::Vector2> offset;
        engine::Vector2 characterPosition;
        engine::Vector2 actionPosition;
        // For the end with the greater Y, d shrinks as the frame grows, so the table is read
        // backwards.
        if (here->ActionPositionY > other->ActionPositionY) {
            if ((offset = offsetAt(d))) characterPosition = position + *offset, actionPosition = *offset;
        } else if (ladder->LadderType == LadderType::VERTICAL_TOP ||
                   ladder->LadderType == LadderType::VERTICAL_BOTTOM) {
            if ((offset = offsetAt(f))) {
                // Only the height is shifted by the ladder size: position (5, 8), size.y 3 and
                // offset (0.2, 0.5) give (5.2, 5.5).
                characterPosition = {position.x + offset->x, position.y - size.y + offset->y};
                actionPosition = *offset;
            }
        } else if (ladder->LadderType == LadderType::RIGHT_SIDE) {
            // The offset is mirrored on both axes: position (5, 8) with offset (1, 2) gives (4, 6)
            // and an action position of (-1, -2).
            if ((offset = offsetAt(d))) characterPosition = position - *offset, actionPosition = -*offset;
        } else {
            if ((offset = offsetAt(f)))
                characterPosition = position - size + *offset, actionPosition = *offset;
        }
        // An empty offset means the chosen index missed the table and neither position was
        // assigned, so they must not be used.
        if (!offset) {
            QmDebugger::LogError("Climbing frame " + std::to_string(state.CurrentFrameOfAction) +
                                 " is outside the ladder's " + std::to_string(frames.size()) + " frames");
            enqueue(MakeAction(position, zero, facing, AvatarAction::Idle, furniture));
            return;
        }
        enqueue(MakeAction(characterPosition, actionPosition, facing, AvatarAction::Climbing, furniture));
        return;
    }

    const bool fishing = _currentEnvironment && _currentEnvironment->EnvFunctionValue == ::RoomModel::FISH;
    const AvatarDirection walking = state.WalkingDirection;
    if (walking != AvatarDirection::Stop) {
        if (fishing) {
            // Pushed directly, so boating does not disturb the remembered row.
            queue.push_back(MakeAction(position, isOwn ? zero : engine::Vector2{0, 0.08f}, walking,
                                       AvatarAction::Boating));
        } else if (row == owner.LastMoveUpPosition) {
            // An unchanged row means sideways walking; any direction other than Left plays as
            // MoveRight.
            enqueue(MakeAction(
                position, zero, walking,
                walking == AvatarDirection::Left ? AvatarAction::MoveLeft : AvatarAction::MoveRight));
        } else {
            // The action is built before enqueue stores the new row, so this compares with the
            // previous one: after 120, row 100 gives MoveDown and 140 gives MoveUp.
            enqueue(
                MakeAction(position, position, walking,
                           row < owner.LastMoveUpPosition ? AvatarAction::MoveDown : AvatarAction::MoveUp));
        }
    } else if (fishing && isOwn) {
        enqueue(MakeAction(position, {1, 1}, facing, AvatarAction::Boating));
    } else if (fishing) {
        queue.push_back(MakeAction(position, {0, 0.08f}, facing, AvatarAction::Boating));
    } else {
        enqueue(MakeAction(position, zero, facing, AvatarAction::Idle));
    }
}

// Queues a ready-made action without the translation in EnqueueState, leaving the remembered row
// alone. An action for a character that is absent is dropped.
void GameController::EnqueueToAvatarAction(Characters::CharacterActionEntry characterAction,
                                           uint64_t userId) {
    if (CurrentUserProfile && userId == CurrentUserProfile->UserUniqueId()) {
        if (UserCharacterController)
            UserCharacterController->QueueForActionPositions.push_back(std::move(characterAction));
        return;
    }
    if (auto* other = GetOtherCharacterById(userId))
        other->QueueForActionPositions.push_back(std::move(characterAction));
}

// Both maps are written under the same id, replacing any earlier entry. A null profile changes
// nothing, while a null controller is still registered, so CheckUserExistOrNot can be true where
// GetOtherCharacterById returns null.
void GameController::AddedOtherUser(std::shared_ptr<Domain::UserProfile::UserProfile> userProfile,
                                    engine::Ref<::OtherCharacterController> otherCharacterController) {
    if (!userProfile) return;
    const uint64_t id = userProfile->UserUniqueId();
    RemoveOtherUser(id);
    OtherCharactersController[id] = otherCharacterController;
    OtherCharactersUserProfile[id] = userProfile;
    auto* controller = otherCharacterController.Get();
    if (!controller) return;
    const auto& combat = userProfile->CombatDataModel;
    if (combat && combat->IsDead()) {
        controller->ShowingDeadStatus(combat->SecondForCounter());
    } else {
        controller->ShowAliveStatus(true);
    }
}

void GameController::RemoveOtherUser(uint64_t userUniqueId) {
    OtherCharactersController.erase(userUniqueId);
    OtherCharactersUserProfile.erase(userUniqueId);
}

bool GameController::CheckUserExistOrNot(uint64_t uniqueId) const {
    return OtherCharactersController.contains(uniqueId) && OtherCharactersUserProfile.contains(uniqueId);
}

std::shared_ptr<Domain::UserProfile::UserProfile> GameController::GetOtherUserProfileById(
    uint64_t userUniqueId) const {
    const auto it = OtherCharactersUserProfile.find(userUniqueId);
    return it == OtherCharactersUserProfile.end() ? nullptr : it->second;
}

::OtherCharacterController* GameController::GetOtherCharacterById(uint64_t userUniqueId) const {
    // find, unlike operator[], adds no empty entry for an unknown id. Callers must handle null
    // both for that case and for an entry whose reference is empty.
    const auto it = OtherCharactersController.find(userUniqueId);
    return it == OtherCharactersController.end() ? nullptr : it->second.Get();
}
