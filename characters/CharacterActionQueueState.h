#pragma once
// The shared core of every character that plays queued actions (the own avatar, other players, the
// follower): the queue the world runtime fills, the per-frame finish, take and start, the timed moves and
// waits on physics steps, placements at the end of the frame, facing, draw layers, the sit pose and the
// attack display. The controllers add their own rules through the hooks below.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "characters/CharacterAction.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/ReactiveProperty.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SortingGroup;
class Transform;
}  // namespace engine
class AvatarView;
class IAvatarViewModel;
class MountBehaviour;
namespace Domain::UserProfile {
struct User;
}

class GameWorldHomePageView;
// The world page the world controller knows, else the one that holds `character`.
GameWorldHomePageView* WorldPageOf(const engine::Component& character);
// Removes every child of a mount holder.
void ClearChildren(engine::Transform* group);

class CharacterActionQueueState : public engine::Component {
public:
    using AvatarDirection = Domain::Enums::AvatarDirection;
    using AvatarAction = Domain::Enums::AvatarAction;
    using FurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
    // Which table of finishing, taking and starting rules a controller follows.
    enum class Role { Own, Other, Follower };

    static constexpr float SIT_OFFSET_HEIGHT = 0.28f;
    // One walk step, whatever its length.
    static constexpr float StepSeconds = 0.04f;
    // More queued actions than this make other players and followers catch up.
    static constexpr std::size_t CatchUpBacklog = 5;
    static constexpr int32_t TeleportOrder = 40;

    explicit CharacterActionQueueState(Role role, int32_t sitOffsetOrder);
    // A copy (a pooled or instantiated character) keeps the parts it is wired to and starts afresh.
    CharacterActionQueueState(const CharacterActionQueueState& other);

    // First in, first out; producers append to it directly.
    Characters::CharacterActionQueue QueueForActionPositions;
    // Set when the character played a teleport; the next state update clears it.
    bool CheckTeleport = false;
    // Pixel row (y up) of the last state seen, to tell vertical moves from level ones.
    int32_t LastMoveUpPosition = 0;
    // Target of the last walk or placement.
    engine::Vector3 MoveToPosition;
    engine::rx::ReactiveProperty<AvatarDirection> FinalAvatarDirection{AvatarDirection::Stop};
    // Stop while standing, else the direction of the last walk or boat move.
    AvatarDirection WalkingDirection = AvatarDirection::Stop;

    // Parts of the character's template; each may be missing.
    engine::Ref<engine::Transform> AvatarTransform;  // mirrored for facing (the follower's PetTransform)
    engine::Ref<engine::Transform> MountTransformGroup;
    engine::Ref<engine::Animator> CharacterAnimator;
    engine::Ref<engine::Rigidbody2D> Body;
    engine::Ref<engine::SortingGroup> CharacterSortingGroup;
    engine::Ref<::AvatarView> AvatarView;

    // Back to the character's own draw layer and order.
    virtual void ResetOrderLayer();
    void SetOrderLayer(bool inFront, int32_t order);
    // Places the character where `skipped` would have left it.
    void ForceUpdateToAction(const Characters::CharacterActionEntry& skipped);
    void PlaySitAnimation(float sitHeight, const FurniturePtr& furniture);
    void StopSitAnimation();

    // "Sit_" and the height with "_" for the decimal point: two decimals, or the shortest form.
    static std::string SitStateName(float sitHeight, bool twoDecimals);

    const Characters::CharacterActionEntry& CurrentCharacterAction() const { return _currentCharacterAction; }
    bool IsDoneAction() const { return _isDoneAction; }
    bool IsSittingAvatar() const { return _isSittingAvatar; }
    bool IsPlayedAnimationRunning() const { return _isPlayedAnimationRunning; }
    AvatarDirection CurrentWalkingDirection() const { return _currentWalkingDirection; }
    AvatarDirection FacingDirection() const { return FinalAvatarDirection.Value(); }
    // The animation state last asked for, also without an animator (the template may carry none).
    const std::string& LastPlayedState() const { return _lastPlayedState; }
    // Sounds the attack display played, with their volumes, newest last.
    float LastAttackVolume() const { return _lastAttackVolume; }

protected:
    // The queue part of the frame: finish the current action, take the next, start it.
    void StepQueue();

    void PlayState(std::string_view state, int layer = -1);
    void SetRunningFlag(bool running);
    void ApplyFacing(AvatarDirection facing);
    void SetCurrentAction(Characters::CharacterActionEntry action) {
        _currentCharacterAction = std::move(action);
    }
    void SetDone(bool done) { _isDoneAction = done; }
    void SetCurrentWalkingDirection(AvatarDirection direction) { _currentWalkingDirection = direction; }
    void SetSitting(bool sitting) { _isSittingAvatar = sitting; }
    void SetPlayedAnimationRunning(bool running) { _isPlayedAnimationRunning = running; }
    Role role() const { return _role; }

    engine::Routine MoveOverSeconds(engine::Vector3 end, float duration);
    engine::Routine StopOverSeconds(float duration);
    engine::Routine SetPosition(engine::Vector3 position, AvatarDirection facing);
    engine::Routine SetHeightPosition(engine::Vector3 position, AvatarDirection facing);
    engine::Routine PlayCharacterAttack(Characters::CharacterActionEntry action);

    virtual void FinishAction(const Characters::CharacterAction& action);
    virtual void ProcessStopAction();
    virtual void ProcessWalkingAction();
    virtual void ProcessBoatingAction();
    virtual void ProcessOtherAction();

    // Seconds a kind above Boating waits before it is done; 0: done at once.
    virtual float WaitOf(AvatarAction kind) const;
    // The character's own place on "UserAvatar" or "OtherAvatar".
    virtual std::string_view OwnLayerName() const { return "UserAvatar"; }
    virtual int32_t OwnOrder() const { return 0; }
    // After the sit pose changed the draw order (other players keep their canvases on their own order).
    virtual void OnSitOrderChanged() {}
    // The own avatar's walk-request bookkeeping.
    virtual void OnSitStarted() {}
    virtual void OnPlaced() {}
    // After a timed move put the character at its end.
    virtual void OnTimedMoveEnded(engine::Vector3 /*end*/) {}
    // Idle and Teleport starts (the own avatar's camera signal).
    virtual void OnStoppedInPlace() {}
    virtual float AttackVolume() const { return 1.0f; }

    // What the own avatar and other players show alike.
    // The player's own attack answer, queued behind what it is doing.
    void QueueAttack(const PlayerAttackModel& model);
    // A mob's hit: the blink, and the hit reaction unless the player's own attack still plays.
    void ShowMobHit(engine::RoutineHandle& blink);
    // The dead (or alive) look, held a second with the animator off so that no clip plays over it.
    engine::Routine HoldLifeLook(bool dead);
    // Puts the mount template `name` under the mount holder in place of any other and draws the character at
    // the mount's layer and order (`unsetOrder` where the mount names none); null when it cannot be shown.
    MountBehaviour* ShowMountObject(const Domain::UserProfile::User& user, std::string_view name,
                                    std::shared_ptr<IAvatarViewModel> look, bool usingConfig, bool isIdle,
                                    int32_t unsetOrder);
    // Off the mount: the holder emptied and the paper doll shown again.
    void ClearMount();

    engine::Ref<MountBehaviour> _mountBehaviour;
    bool _isBoatMount = false;

    engine::Vector3 _rightDirection{1, 1, 1};
    engine::Vector3 _leftDirection{-1, 1, 1};
    float _tValue = 0;
    engine::Vector3 _movePosition;
    float _timeDelayForAttack = 0.05f;

private:
    // A walk's or boat move's direction and target become the character's; returns the direction.
    AvatarDirection TakeMove(const Characters::CharacterAction& action);

    Role _role;
    int32_t _sitOffsetOrder;
    Characters::CharacterActionEntry _currentCharacterAction;
    bool _isDoneAction = true;
    AvatarDirection _currentWalkingDirection = AvatarDirection::Stop;
    bool _isPlayedAnimationRunning = false;
    bool _isSittingAvatar = false;
    std::string _lastPlayedState;
    float _lastAttackVolume = -1;
};
