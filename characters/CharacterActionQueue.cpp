/*
 * Plays a character's queued actions one at a time. StepQueue finishes the current action, takes
 * the next and starts it, and while _isDoneAction is false it does nothing. A start either leaves
 * the action done at once or launches a timed routine that sets the flag when it ends, so an
 * action's closing effects (sit pose, teleport, attack, combat broadcasts) come from FinishAction
 * on a later StepQueue call. MoveToPosition carries the last target from one action to the next,
 * and _tValue is the one clock that moves and waits share. The role picks the rules in nearly
 * every step.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "characters/AvatarView.h"
#include "characters/CharacterActionQueueState.h"
#include "characters/CharacterAnimatorController.h"
#include "characters/MountBehaviour.h"
#include "characters/PaperDollMount.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/SoundPlayer.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/SpriteLoader.h"
#include "world/WorldObject.h"

using Characters::CharacterAction;
using Characters::CharacterActionEntry;

// The role never changes after construction. sitOffsetOrder is the distance in sorting order
// between a sitting character and its seat; PlaySitAnimation flips its sign for furniture that is
// drawn over the sitter.
CharacterActionQueueState::CharacterActionQueueState(Role role, int32_t sitOffsetOrder)
    : _role(role), _sitOffsetOrder(sitOffsetOrder) {}

// Members missing from this list start from their defaults: an empty queue, no current action,
// done, not sitting, no mount, and a new FinalAvatarDirection at Stop. A new member that a copy
// must keep has to be added here by hand.
CharacterActionQueueState::CharacterActionQueueState(const CharacterActionQueueState& other)
    : engine::Component(other),
      AvatarTransform(other.AvatarTransform),
      MountTransformGroup(other.MountTransformGroup),
      CharacterAnimator(other.CharacterAnimator),
      Body(other.Body),
      CharacterSortingGroup(other.CharacterSortingGroup),
      AvatarView(other.AvatarView),
      _timeDelayForAttack(other._timeDelayForAttack),
      _role(other._role),
      _sitOffsetOrder(other._sitOffsetOrder) {}

// Takes at most one action to play per call, and its finish waits for a later call even when the
// start leaves it done at once. The order finish, take, start matters: FinishAction still reads
// _currentCharacterAction for an attack.
void CharacterActionQueueState::StepQueue() {
    if (!_isDoneAction) return;
    if (_currentCharacterAction) {
        // Keep it alive: finishing may start routines that outlast this call.
        const CharacterActionEntry finished = _currentCharacterAction;
        FinishAction(*finished);
    }
    if (QueueForActionPositions.empty()) {
        // Cleared so that the next call does not finish the same action a second time.
        _currentCharacterAction = nullptr;
        return;
    }
    // The own avatar plays every queued action, however long the queue gets; only the other roles
    // catch up.
    if (_role == Role::Own) {
        _currentCharacterAction = QueueForActionPositions.front();
        QueueForActionPositions.pop_front();
    } else {
        CharacterActionEntry candidate = QueueForActionPositions.front();
        QueueForActionPositions.pop_front();
        CharacterActionEntry skipped;
        // The newest combat state among the actions passed over: a death or a revival must not vanish.
        CharacterActionEntry passedCombat;
        // Entries are passed in queue order and a later one overwrites an earlier one, so the
        // newest combat update is the one that remains.
        auto pass = [&passedCombat](const CharacterActionEntry& entry) {
            if (entry && entry->AvatarAction() == AvatarAction::CombatData && entry->UserCombatUpdateModel())
                passedCombat = entry;
        };
        // Two actions go per pass; only the last skipped one is placed, the rest vanish unplayed.
        if (QueueForActionPositions.size() + 1 > CatchUpBacklog) {
            // With a1 to a6 queued, a1 is already the candidate and 5 remain. One pass drops a1,
            // makes a2 the skipped one (left = 4) and a3 the candidate; a2 is placed, a3 is played
            // and a4 to a6 stay queued. With eight queued, left is 6 after the first pass, so a
            // second one runs and a5 is played.
            std::size_t left = 0;
            do {
                pass(candidate);
                skipped = QueueForActionPositions.front();
                QueueForActionPositions.pop_front();
                // Measured before the new candidate is taken out, so the queue ends one shorter
                // than the number the loop tests.
                left = QueueForActionPositions.size();
                candidate = QueueForActionPositions.empty() ? skipped : QueueForActionPositions.front();
                if (!QueueForActionPositions.empty()) QueueForActionPositions.pop_front();
                if (skipped != candidate) pass(skipped);
            } while (left > CatchUpBacklog);
        }
        _currentCharacterAction = candidate;
        // The placement goes through a routine, while the candidate is started further down in
        // this same call.
        if (skipped && skipped != candidate) ForceUpdateToAction(skipped);
        // A combat action taken now is newer and is broadcast when it finishes.
        if (passedCombat && _role == Role::Other && candidate->AvatarAction() != AvatarAction::CombatData)
            EventCenter::Broadcast(QMGameEvent::UPDATE_HP_TO_PLAYER_RESPONSE,
                                   *passedCombat->UserCombatUpdateModel());
    }
    // The branches below compare the enum's numeric values, so reordering or inserting kinds in
    // AvatarAction changes which start method an action gets.
    const int kind = static_cast<int>(_currentCharacterAction->AvatarAction());
    if (_role == Role::Follower) {
        // The follower has no boat or waiting branch: kinds from 4 up are walked. Its MoveUp is
        // handled in ProcessStopAction, which has a case for it.
        if (kind >= 4)
            ProcessWalkingAction();
        else
            ProcessStopAction();
        return;
    }
    if (kind <= 2)
        ProcessStopAction();
    else if (kind <= 7)
        ProcessWalkingAction();
    else if (kind == 8)
        ProcessBoatingAction();
    else
        ProcessOtherAction();
}

// Applies what an action leaves behind once its time is over. Left and right steps and boat moves
// need nothing here, because their timed move has already put the character at the target. The
// follower reacts only to Idle, MoveUp and MoveDown.
void CharacterActionQueueState::FinishAction(const CharacterAction& action) {
    const auto facing = action.AvatarDirection();
    switch (action.AvatarAction()) {
        case AvatarAction::Idle:
            if (_role != Role::Follower) StopSitAnimation();
            // Only now may the next walk start "Running" again. Steps queued back to back without
            // an Idle between them keep one continuous run animation.
            _isPlayedAnimationRunning = false;
            PlayState("Idle");
            SetRunningFlag(false);
            break;
        case AvatarAction::Sit:
            if (_role == Role::Follower) break;
            // The two positions have different jobs: the y of ActionPosition picks the pose by
            // seat height, while CharacterPosition is where the character is put.
            PlaySitAnimation(action.ActionPosition().y, action.ActionObject());
            StartRoutine(SetPosition(action.CharacterPosition(), facing));
            break;
        case AvatarAction::Teleport:
            if (_role == Role::Follower) break;
            CheckTeleport = true;
            // Without furniture the character goes to the "Environment" layer. The order stays
            // until something resets it, such as the next walking step that is not a climb along
            // furniture.
            SetOrderLayer(action.ActionObject() && action.ActionObject()->IsFrontOfAvatar, TeleportOrder);
            StartRoutine(SetPosition(action.ActionPosition(), facing));
            break;
        case AvatarAction::MoveUp:
        case AvatarAction::MoveDown:
            if (_role == Role::Follower) StartRoutine(SetHeightPosition(action.ActionPosition(), facing));
            break;
        case AvatarAction::Climbing:
            if (_role != Role::Follower) StartRoutine(SetHeightPosition(action.CharacterPosition(), facing));
            break;
        case AvatarAction::Attack:
            // Passes the shared entry rather than `action`, because the routine outlives this call
            // and needs its own hold on it.
            if (_role != Role::Follower) StartRoutine(PlayCharacterAttack(_currentCharacterAction));
            break;
        case AvatarAction::CombatData:
            if (_role != Role::Follower && action.UserCombatUpdateModel())
                EventCenter::Broadcast(QMGameEvent::UPDATE_HP_TO_PLAYER_RESPONSE,
                                       *action.UserCombatUpdateModel());
            break;
        case AvatarAction::MobAttack:
            if (_role != Role::Follower && action.MobAttackModel())
                EventCenter::Broadcast(QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE_SUB, *action.MobAttackModel());
            break;
        case AvatarAction::SpecAttackHit:
            if (_role == Role::Own) PlayState("SpecHit");
            break;
        case AvatarAction::ComeBackNormal:
            if (_role == Role::Own) PlayState("Idle");
            break;
        default:
            break;
    }
}

// Only the place and the facing are restored. A skipped Sit, for example, moves the character but
// shows no sit pose.
void CharacterActionQueueState::ForceUpdateToAction(const CharacterActionEntry& skipped) {
    if (!skipped) return;
    // Kinds that do not move carry no place of their own: leave the character where it is.
    engine::Vector2 at;
    switch (skipped->AvatarAction()) {
        case AvatarAction::Idle:
        case AvatarAction::Sit:
        case AvatarAction::MoveUp:
        case AvatarAction::MoveDown:
        case AvatarAction::MoveLeft:
        case AvatarAction::MoveRight:
        case AvatarAction::Climbing:
        case AvatarAction::Boating:
            at = skipped->CharacterPosition();
            break;
        case AvatarAction::Teleport:
            // A teleport ends at its ActionPosition, the same choice FinishAction makes.
            at = skipped->ActionPosition();
            break;
        default:
            return;
    }
    StartRoutine(SetPosition(engine::Vector3{at.x, at.y, 0}, skipped->AvatarDirection()));
}

// Idle kinds are done at once and get finished by the next StepQueue. A Sit, and the follower's
// MoveUp, first take one timed step.
void CharacterActionQueueState::ProcessStopAction() {
    const auto& action = *_currentCharacterAction;
    WalkingDirection = AvatarDirection::Stop;
    FinalAvatarDirection.SetValue(action.AvatarDirection());
    const auto kind = action.AvatarAction();
    const bool moves = kind == AvatarAction::Sit || (_role == Role::Follower && kind == AvatarAction::MoveUp);
    if (moves) {
        _isDoneAction = false;
        // The own avatar glides to the seat, keeping its z. Other players spend the step on their
        // last target and are put on the seat by FinishAction.
        if (_role == Role::Own) {
            const auto p = action.CharacterPosition();
            MoveToPosition = {p.x, p.y, MoveToPosition.z};
        }
        StartRoutine(MoveOverSeconds(MoveToPosition, StepSeconds));
        return;
    }
    _isDoneAction = true;
    if (_role == Role::Own) OnStoppedInPlace();
    if (_role != Role::Follower) ApplyFacing(FinalAvatarDirection.Value());
}

CharacterActionQueueState::AvatarDirection CharacterActionQueueState::TakeMove(
    const Characters::CharacterAction& action) {
    const auto direction = action.AvatarDirection();
    WalkingDirection = direction;
    FinalAvatarDirection.SetValue(direction);
    const auto p = action.CharacterPosition();
    MoveToPosition = {p.x, p.y, 0};
    return direction;
}

// Vertical steps keep the mirroring the character already has, since only Left and Right turn it.
void CharacterActionQueueState::ProcessWalkingAction() {
    const auto& action = *_currentCharacterAction;
    const auto direction = TakeMove(action);
    if (direction == AvatarDirection::Right || direction == AvatarDirection::Left) {
        const bool right = direction == AvatarDirection::Right;
        if (_role == Role::Follower) {
            if (_currentWalkingDirection != direction) {
                if (AvatarTransform) AvatarTransform->SetLocalScale(right ? _leftDirection : _rightDirection);
                _currentWalkingDirection = direction;
            }
        } else {
            // Compares the actual scale, not the remembered direction, because placements also
            // turn the character through ApplyFacing without updating _currentWalkingDirection.
            // Right asks for x scale -1 and Left for 1.
            const engine::Vector3 wanted = right ? _leftDirection : _rightDirection;
            if (!AvatarTransform || !(AvatarTransform->localScale() == wanted)) {
                ApplyFacing(direction);
                _currentWalkingDirection = direction;
            }
        }
    }
    // Has to come before the "Running" request below, because standing up plays "Idle".
    if (_role != Role::Follower) StopSitAnimation();
    _isDoneAction = false;
    if (!_isPlayedAnimationRunning) {
        PlayState("Running");
        SetRunningFlag(true);
        _isPlayedAnimationRunning = true;
    }
    if (_role != Role::Follower) {
        const auto& furniture = action.ActionObject();
        // While climbing, the character takes the layer and order of the furniture it climbs; any
        // other step returns it to its own.
        if (action.AvatarAction() == AvatarAction::Climbing && furniture)
            SetOrderLayer(furniture->IsFrontOfAvatar, furniture->WorldOrderValue());
        else
            ResetOrderLayer();
    }
    StartRoutine(MoveOverSeconds(MoveToPosition, StepSeconds));
}

// Moves like a walk, but leaves the animation state, the sit pose and the draw layer as they are.
void CharacterActionQueueState::ProcessBoatingAction() {
    const auto& action = *_currentCharacterAction;
    const auto direction = TakeMove(action);
    if (direction == AvatarDirection::Right || direction == AvatarDirection::Left) {
        if (_role == Role::Own || _currentWalkingDirection != direction) ApplyFacing(direction);
        _currentWalkingDirection = direction;
    }
    _isDoneAction = false;
    StartRoutine(MoveOverSeconds(MoveToPosition, StepSeconds));
}

// The attack's display starts only when this wait is over: 0.4 s here, then _timeDelayForAttack
// (0.05 s) in PlayCharacterAttack, so the swing begins about 0.45 s after the action was taken.
float CharacterActionQueueState::WaitOf(AvatarAction kind) const {
    return kind == AvatarAction::Attack ? 0.4f : 0.0f;
}

void CharacterActionQueueState::ProcessOtherAction() {
    const float wait = WaitOf(_currentCharacterAction->AvatarAction());
    if (wait > 0) {
        _isDoneAction = false;
        StartRoutine(StopOverSeconds(wait));
    } else {
        _isDoneAction = true;
    }
}

// Interpolates from the current local position on physics steps. With a step of 0.02 s and a
// duration of 0.04 s it writes the start, then the halfway point, and then lands exactly on `end`.
// A duration of 0 skips the loop, and with it the division, and goes straight to `end`. It must
// not overlap another timed move or wait, as both would advance _tValue.
engine::Routine CharacterActionQueueState::MoveOverSeconds(engine::Vector3 end, float duration) {
    _tValue = 0;
    const engine::Vector3 start = transform()->localPosition();
    while (_tValue < duration) {
        const float t = std::clamp(_tValue / duration, 0.0f, 1.0f);
        _movePosition = engine::Vector3::Lerp(start, end, t);
        transform()->SetLocalPosition(_movePosition);
        _tValue += engine::Time::fixedDeltaTime();
        co_await engine::FixedStep();
    }
    transform()->SetLocalPosition(end);
    // Set before the hook, so an override of OnTimedMoveEnded already sees the action as done.
    _isDoneAction = true;
    OnTimedMoveEnded(end);
}

engine::Routine CharacterActionQueueState::StopOverSeconds(float duration) {
    _tValue = 0;
    while (_tValue < duration) {
        _tValue += engine::Time::fixedDeltaTime();
        co_await engine::FixedStep();
    }
    _isDoneAction = true;
}

// Places the character at the end of the frame. It leaves _isDoneAction alone, so the queue does
// not wait for it.
engine::Routine CharacterActionQueueState::SetPosition(engine::Vector3 position, AvatarDirection facing) {
    if (Body) Body->SetVelocity({0, 0});
    co_await engine::EndOfFrame();
    // Callers build the position from a 2D point, so the own avatar's depth has to be carried over
    // here.
    if (_role == Role::Own) position.z = transform()->localPosition().z;
    transform()->SetLocalPosition(position);
    // Keeps the target in step with the placement; a later Sit of another player moves to this
    // value.
    MoveToPosition = position;
    OnPlaced();
    ApplyFacing(facing);
}

// Only the follower is moved to `position`. For the other roles this ends a climb whose timed move
// has already brought them there, so just the facing is applied.
engine::Routine CharacterActionQueueState::SetHeightPosition(engine::Vector3 position,
                                                             AvatarDirection facing) {
    if (_role == Role::Follower) {
        co_await engine::EndOfFrame();
        position.z = 0;
        transform()->SetLocalPosition(position);
        MoveToPosition = position;
        ApplyFacing(facing);
        co_return;
    }
    if (Body) Body->SetVelocity({0, 0});
    co_await engine::EndOfFrame();
    ApplyFacing(facing);
    co_await engine::Seconds(StepSeconds);
}

// Directions other than Left and Right keep the current mirroring. The mount holder turns together
// with the avatar, except for the follower.
void CharacterActionQueueState::ApplyFacing(AvatarDirection facing) {
    if (facing != AvatarDirection::Right && facing != AvatarDirection::Left) return;
    const engine::Vector3 scale = facing == AvatarDirection::Right ? _leftDirection : _rightDirection;
    if (AvatarTransform) AvatarTransform->SetLocalScale(scale);
    if (_role != Role::Follower && MountTransformGroup) MountTransformGroup->SetLocalScale(scale);
}

void CharacterActionQueueState::SetOrderLayer(bool inFront, int32_t order) {
    if (!CharacterSortingGroup) return;
    CharacterSortingGroup->SetSortingLayerName(inFront ? "EnvironmentTop" : "Environment");
    CharacterSortingGroup->SetSortingOrder(order);
}

void CharacterActionQueueState::ResetOrderLayer() {
    if (!CharacterSortingGroup) return;
    CharacterSortingGroup->SetSortingLayerName(OwnLayerName());
    CharacterSortingGroup->SetSortingOrder(OwnOrder());
}

// For 0.7 the result is "Sit_0_70" with two decimals and "Sit_0_7" in the short form; 1.0 gives
// "Sit_1_00" and "Sit_1". The names must match the animator's states exactly, or PlayState finds
// nothing to play.
std::string CharacterActionQueueState::SitStateName(float sitHeight, bool twoDecimals) {
    const double rounded = std::round(static_cast<double>(sitHeight) * 100.0) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    std::string number = text;
    if (!twoDecimals) {
        while (!number.empty() && number.back() == '0') number.pop_back();
        // Zeros are stripped only as far as the decimal point, so a height of 10 keeps its own
        // zero.
        if (!number.empty() && number.back() == '.') number.pop_back();
    }
    // snprintf follows the C locale, which may write the decimal mark as a comma.
    for (char& c : number)
        if (c == '.' || c == ',') c = '_';
    return "Sit_" + number;
}

namespace {

// Whether the furniture's action template asks for the avatar's drawings to be masked.
bool UsesMask(const CharacterActionQueueState::FurniturePtr& furniture, engine::Scene* scene) {
    // The mask setting is read from a WorldObject component, so a temporary instance of the
    // template is built just to look at it. Missing furniture, data, scene or template counts as
    // no mask.
    if (!furniture || !furniture->FurnitureData() || !scene) return false;
    const engine::Template templ =
        FurnitureActionLoader::Instance().LoadFurnitureObject(furniture->FurnitureData()->FurniturePath());
    if (!templ) return false;
    // Built under a switched-off holder, so nothing of it wakes.
    engine::GameObject* holder = scene->CreateObject("MaskProbe");
    holder->SetActive(false);
    engine::GameObject* probe = scene->Instantiate(templ, holder->transform());
    const auto* world = probe ? probe->GetComponentInChildren<WorldObject>(true) : nullptr;
    // Read before the holder is destroyed, because `world` belongs to the probe beneath it.
    const bool masked = world && world->IsUsingMask();
    engine::Object::DestroyImmediate(holder);
    return masked;
}

}  // namespace

// Does nothing while already sitting, so moving to another seat needs StopSitAnimation first;
// otherwise the old pose and draw order stay.
void CharacterActionQueueState::PlaySitAnimation(float sitHeight, const FurniturePtr& furniture) {
    if (_isSittingAvatar) return;
    OnSitStarted();
    const bool behind = furniture && furniture->FurnitureData() &&
                        furniture->FurnitureData()->FurnitureAvatarActionOrder() == 1;
    // With a sit offset of 2 and furniture at order 15, the sitter is drawn at 17, or at 13 when
    // the furniture's action order is 1.
    const int32_t offset = behind ? -_sitOffsetOrder : _sitOffsetOrder;
    // A seat height of 0.42 plus 0.28 asks for "Sit_0_70" on the own avatar and "Sit_0_7" on the
    // other roles.
    PlayState(SitStateName(sitHeight + SIT_OFFSET_HEIGHT, _role == Role::Own));
    if (AvatarView) AvatarView->LoadSitStates();
    if (CharacterSortingGroup) {
        if (furniture) {
            CharacterSortingGroup->SetSortingLayerName(furniture->IsFrontOfAvatar ? "EnvironmentTop"
                                                                                  : "Environment");
            CharacterSortingGroup->SetSortingOrder(offset + furniture->WorldOrderValue());
        } else {
            // Without furniture the sorting layer is left as it was and only the order changes.
            CharacterSortingGroup->SetSortingOrder(offset + 10);
        }
    }
    OnSitOrderChanged();
    if (AvatarView) {
        if (UsesMask(furniture, scene()))
            AvatarView->ApplyMaskToSprites();
        else
            AvatarView->UnapplyMaskFromSprites();
    }
    _isSittingAvatar = true;
}

void CharacterActionQueueState::StopSitAnimation() {
    // Walking calls this on every step; without the guard each step would ask for "Idle" and
    // interrupt the run.
    if (!_isSittingAvatar) return;
    PlayState("Idle");
    if (AvatarView) AvatarView->UnloadSitStates();
    ResetOrderLayer();
    OnSitOrderChanged();
    if (AvatarView) AvatarView->UnapplyMaskFromSprites();
    _isSittingAvatar = false;
}

// Takes the entry by value: by the time the delay is over the queue may have moved on, and a
// reference would not keep the action alive.
engine::Routine CharacterActionQueueState::PlayCharacterAttack(CharacterActionEntry action) {
    _lastAttackVolume = AttackVolume();
    if (auto* sound = Sound::SoundPlayer::Instance())
        sound->PlayCommonSound(Sound::CommonSoundType::Sword_Whoosh, _lastAttackVolume);
    // The receiver gets the attack data before the delay, so it is in place when the attack state
    // starts.
    if (AvatarView && action && action->PlayerAttackMobModel()) {
        if (auto* receiver = AvatarView->CharacterAnimatorControllerData.Get())
            receiver->SetPlayerAttackModel(*action->PlayerAttackMobModel());
    }
    co_await engine::Seconds(_timeDelayForAttack);
    PlayState("AttackNormalAnimation", 0);
}

// With layer -1 it searches every layer, otherwise just the given one. A state that is not found
// leaves the current animation running, yet its name is still recorded, and ShowMobHit relies on
// that when there is no animator.
void CharacterActionQueueState::PlayState(std::string_view state, int layer) {
    _lastPlayedState = std::string(state);
    if (!CharacterAnimator) return;
    // A character's states need not cover every sit height a furniture may ask for.
    const auto& controller = CharacterAnimator->runtimeAnimatorController();
    if (!controller) return;
    for (size_t i = 0; i < controller->layers.size(); ++i) {
        if (layer >= 0 && static_cast<size_t>(layer) != i) continue;
        if (controller->layers[i].FindState(state) >= 0) {
            CharacterAnimator->Play(state, layer);
            return;
        }
    }
}

void CharacterActionQueueState::SetRunningFlag(bool running) {
    if (CharacterAnimator && CharacterAnimator->runtimeAnimatorController())
        CharacterAnimator->SetBool("IsRunning", running);
}

// The zero positions and the Stop facing are placeholders: an attack neither moves nor turns the
// character, and catch-up does not place it. The model is copied, so the caller's need not outlive
// the call.
void CharacterActionQueueState::QueueAttack(const PlayerAttackModel& model) {
    QueueForActionPositions.push_back(std::make_shared<const CharacterAction>(
        engine::Vector2{0, 0}, engine::Vector2{0, 0}, AvatarDirection::Stop, AvatarAction::Attack, nullptr,
        std::make_shared<PlayerAttackModel>(model)));
}

// The caller keeps the handle between hits, so a new hit cuts off the running blink instead of
// adding a second one.
void CharacterActionQueueState::ShowMobHit(engine::RoutineHandle& blink) {
    blink.Stop();
    if (AvatarView) blink = AvatarView->ShowBlinkEffect();
    if (CharacterAnimator && CharacterAnimator->runtimeAnimatorController()) {
        const auto info = CharacterAnimator->GetCurrentAnimatorStateInfo(0);
        // A normalizedTime below 1 means the attack clip has not yet played through once. The
        // blink has already started by then; only the hit reaction is dropped.
        if (info.IsName("AttackNormalAnimation") && info.normalizedTime < 1) return;
    } else if (LastPlayedState() == "AttackNormalAnimation") {
        // Without an animator the attack counts as playing until another state is asked for.
        return;
    }
    PlayState("Idle");
    if (CharacterAnimator && CharacterAnimator->runtimeAnimatorController())
        CharacterAnimator->SetTrigger("ShowHit");
}

// Only the animator is restored after the second; nothing here takes the dead or alive look back.
// Without an animator the routine still lasts the full second.
engine::Routine CharacterActionQueueState::HoldLifeLook(bool dead) {
    if (CharacterAnimator) CharacterAnimator->SetEnabled(false);
    if (AvatarView) {
        if (dead)
            AvatarView->ShowDeadAvatarState();
        else
            AvatarView->ShowAliveAvatarState();
    }
    co_await engine::Seconds(1.0);
    if (CharacterAnimator) CharacterAnimator->SetEnabled(true);
}

// The old mount is removed before the new template is checked, so a name that cannot be loaded
// leaves the character with no mount. _isBoatMount is reset as well and is not set again here.
MountBehaviour* CharacterActionQueueState::ShowMountObject(const Domain::UserProfile::User& user,
                                                           std::string_view name,
                                                           std::shared_ptr<IAvatarViewModel> look,
                                                           bool usingConfig, bool isIdle,
                                                           int32_t unsetOrder) {
    const engine::Template templ = SpriteLoader::Instance().LoadMountObject(name);
    ClearChildren(MountTransformGroup.Get());
    _mountBehaviour = nullptr;
    _isBoatMount = false;
    if (!templ || !scene()) return nullptr;
    engine::GameObject* mount =
        scene()->Instantiate(templ, MountTransformGroup ? MountTransformGroup.Get() : transform());
    _mountBehaviour = mount ? mount->GetComponentInChildren<MountBehaviour>(true) : nullptr;
    if (!_mountBehaviour) return nullptr;
    _mountBehaviour->ShowMount(user, std::move(look), gameObject()->layer, usingConfig, isIdle, false);
    // "NONE" leaves the character's layer and order untouched. Otherwise an order of -1 stands for
    // unsetOrder: with unsetOrder 10, a mount order of -1 gives 10 and one of 3 gives 3.
    if (_mountBehaviour->SortingGroupOfTemplateName != "NONE" && CharacterSortingGroup) {
        CharacterSortingGroup->SetSortingLayerName(_mountBehaviour->SortingGroupOfTemplateName);
        const int order = _mountBehaviour->SortingGroupOfTemplateOrder;
        CharacterSortingGroup->SetSortingOrder(order == -1 ? unsetOrder : order);
    }
    return _mountBehaviour.Get();
}

// Does not undo the sorting layer and order that ShowMountObject may have set; ResetOrderLayer
// does that.
void CharacterActionQueueState::ClearMount() {
    _mountBehaviour = nullptr;
    _isBoatMount = false;
    ClearChildren(MountTransformGroup.Get());
    Characters::SetPaperDollShown(AvatarTransform.Get(), true);
    if (AvatarView) AvatarView->UnloadSitStates();
}
