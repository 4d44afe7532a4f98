/*
 * Drives the local player's avatar: touches become walk messages to the server, and spawning,
 * mounts, the name and rod fishing are shown here. Update steps the action queue, then reads the
 * first touch. That touch is taken by the interface or a sprite, by fishing, or by walking, in
 * that order. _currentMovement remembers the last walk sent, so a held finger does not repeat it,
 * and the fishing display methods set the flags that decide what a tap means.
 */
#include "characters/UserCharacterController.h"

#include <cmath>

#include "characters/FisingReelBehaviour.h"
#include "characters/NPCCharacterController.h"
#include "characters/PaperDollMount.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "foundation/RuntimeUtils.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageView.h"

using Characters::MovementEnum;
using Domain::Enums::AvatarAction;
using Domain::Enums::AvatarDirection;

namespace {

std::shared_ptr<const Characters::CharacterAction> MakeAction(engine::Vector2 at,
                                                              engine::Vector2 actionPosition,
                                                              AvatarDirection facing, AvatarAction kind) {
    return std::make_shared<const Characters::CharacterAction>(at, actionPosition, facing, kind);
}

}  // namespace

void ClearChildren(engine::Transform* group) {
    if (!group) return;
    // Counting down keeps the remaining indexes valid, since an immediate destroy takes the child
    // out of the group during the loop.
    for (int i = group->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(group->GetChild(i)->gameObject());
}

namespace {}  // namespace

void UserCharacterController::Update() {
    StepQueue();
    // _disableMove cuts off touches only; queued actions keep being stepped.
    if (!_disableMove) HandleTouchInput();
}

// Gives the wait in seconds for an action kind; kinds without a case, such as Idle or Boating,
// wait zero.
float UserCharacterController::WaitOf(AvatarAction kind) const {
    switch (kind) {
        case AvatarAction::Attack:
            return 0.4f;
        case AvatarAction::SpecAttackHit:
            return 3.0f;
        case AvatarAction::ComeBackNormal:
            return 1.0f;
        default:
            return 0.0f;
    }
}

void UserCharacterController::OnStoppedInPlace() {
    StartRoutine(SetCameraMoving());
}

void UserCharacterController::ProcessBoatingAction() {
    // The fishing button is put away before the base class handles the boat action.
    HideFishingItemGroup();
    CharacterActionQueueState::ProcessBoatingAction();
}

void UserCharacterController::HideFishingItemGroup() {
    auto* world = GameController::Instance();
    HeaderTopGroupAView* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    if (auto* reel = header ? header->FishingReelBehaviour() : nullptr) reel->UpdateFishingButton(false);
}

// The world page the world controller knows, else the one that holds this character.
GameWorldHomePageView* WorldPageOf(const engine::Component& character) {
    auto* world = GameController::Instance();
    if (!world) return nullptr;
    // Lets the world controller refresh its page before the next line reads it. Without a world
    // controller the result is null even if a parent page exists, so callers must test it or, like
    // AliveRoutine, ask again.
    world->TryToGetGameWorldHomePageView();
    if (auto* page = world->GameWorldHomePageViewData()) return page;
    return character.gameObject()->GetComponentInParent<GameWorldHomePageView>();
}

// --- touch input ---

void UserCharacterController::SendWalk(MovementEnum movement) {
    auto* socket = SocketHandler::Instance();
    if (socket) {
        // Movements other than LEFT and RIGHT go out as no direction. The vertical direction has
        // no message of its own; it travels with the horizontal one.
        if (movement == MovementEnum::LEFT)
            socket->SendMoveLeftDirection(_verticalDirection);
        else if (movement == MovementEnum::RIGHT)
            socket->SendMoveRightDirection(_verticalDirection);
        else
            socket->SendMoveNoneDirection(_verticalDirection);
    }
    _currentMovement = movement;
}

void UserCharacterController::ReleaseRule() {
    // With NONE there is nothing to stop, and SIT must survive a lifted finger: sending NONE would
    // overwrite it.
    if (_currentMovement == MovementEnum::NONE || _currentMovement == MovementEnum::SIT) return;
    SendWalk(MovementEnum::NONE);
}

void UserCharacterController::HandleTouchInput() {
    auto* world = GameController::Instance();
    if (!world) return;
    // These states stop the walk instead of merely returning; otherwise an avatar already walking
    // would carry on when, for example, the keyboard opens.
    if (LostFocus || world->IsKeyShowing || world->IsEditMode() || _disableClickControl) {
        ReleaseRule();
        return;
    }
    const int touches = engine::ui::Input::touchCount();
    if (touches > 0) {
        const engine::ui::Touch touch = engine::ui::Input::GetTouch(0);
        // A finger that rests keeps the interface test and the vertical direction from its last
        // Began or Moved phase.
        if (touch.phase == engine::ui::TouchPhase::Began || touch.phase == engine::ui::TouchPhase::Moved) {
            _isClickUi = Utilities::RuntimeUtils::IsPointerOverUiObject();
            _tapDownPosition = {touch.position.x, touch.position.y, 0};
            _verticalDirection = ::STOP;
            if (world->CameraForPlayMode) {
                const float a = world->CameraForPlayMode->WorldToScreenPoint(transform()->position()).y;
                // The neutral band around the avatar is an eighth of the screen high, 70% of it
                // above and 30% below. On a screen 800 high with the avatar at 300, h is 100: a
                // touch above 370 means UP, one below 270 means DOWN, and anything between stays
                // STOP.
                const int h = engine::Screen::height() / 8;
                const float up = 0.7f * static_cast<float>(h);
                if (touch.position.y > a + up)
                    _verticalDirection = ::UP;
                else if (touch.position.y < a - (static_cast<float>(h) - up))
                    _verticalDirection = ::DOWN;
            }
        }
        if (!world->IsDragging) {
            TouchPosition = touch.position;
            // A touch on the interface or a sprite ends the current walk and goes no further, so
            // pressing a button neither walks nor fishes.
            if (_isClickUi || world->IsClickToSprite) {
                if (_currentMovement != MovementEnum::NONE) SendWalk(MovementEnum::NONE);
                return;
            }
            // While fishing, a touch never starts a walk. It goes to the power bar if that is
            // showing, else to the awaited hit, else it only stops a walk left running.
            if (_isStartFishing) {
                if (_isShowPowerFishing)
                    StartRoutine(PowerBarTap());
                else if (_isWaitingHit)
                    StartRoutine(HitTap());
                else if (_currentMovement != MovementEnum::NONE)
                    SendWalk(MovementEnum::NONE);
                return;
            }
            // On a screen 1000 wide, 499 walks left and 501 walks right; exactly 500 keeps the
            // current movement.
            const float middle = static_cast<float>(engine::Screen::width()) * 0.5f;
            if (touch.position.x < middle) {
                if (_currentMovement != MovementEnum::LEFT) SendWalk(MovementEnum::LEFT);
            } else if (touch.position.x > middle) {
                if (_currentMovement != MovementEnum::RIGHT) SendWalk(MovementEnum::RIGHT);
            }
            return;
        }
    }
    // A finger is still down here only during a drag, and then the walk in progress is left alone.
    // With no finger down, a marked sprite click also holds back the release.
    if (touches > 0 || world->IsClickToSprite) return;
    ReleaseRule();
}

// --- room edges ---

void UserCharacterController::CheckRoomEdge(engine::Vector3 end) {
    auto* world = GameController::Instance();
    auto* page = WorldPageOf(*this);
    if (!world || !page || page->IsHomePage()) return;
    if (!world->RoomLeftRightSetting) return;
    const auto& s = *world->RoomLeftRightSetting;
    // World units become pixels so that they compare with the room's spawn columns. The
    // comparisons below are strict: standing exactly on the spawn column does not leave the room.
    const float x = end.x * Utilities::RuntimeUtils::PPU_GAME;
    // Whole pixels for y: end.y × 100 rarely gives back the integer spawn row exactly in single precision.
    const auto y = static_cast<int64_t>(std::lround(end.y * Utilities::RuntimeUtils::PPU_GAME));
    // A missing header counts as not done, which closes the left exit and leaves the right one to
    // the tutorial check.
    const bool questDone = world->HeaderTopGroupAView && world->HeaderTopGroupAView->IsDoneQuestTutorial();
    auto* socket = SocketHandler::Instance();
    // An id of 0 means there is no room on that side. The row must match exactly, so passing the
    // column on another row does nothing.
    if (s.RoomLeftId.id() != 0 && x < static_cast<float>(s.RoomSpawnLeftX) && y == s.RoomSpawnLeftY) {
        if (questDone && socket) socket->JoinRoomTypeEnv(s.RoomLeftId.id(), false, ::LEFT);
        return;
    }
    if (s.RoomRightId.id() != 0 && x > static_cast<float>(s.RoomSpawnRightX) && y == s.RoomSpawnRightY) {
        if (questDone) {
            if (socket) socket->JoinRoomTypeEnv(s.RoomRightId.id(), false, ::RIGHT);
            return;
        }
        // Before the quest tutorial is done, the right edge works in one tutorial step only, and
        // it leads to the tutorial's mob area, not to the neighbouring room.
        auto* tutorial = TutorialController::Instance();
        if (tutorial && socket &&
            tutorial->CurrentTutorialState() == Domain::Enums::TutorialState::T0_5_FOREST_MoveToNextMobEnv)
            socket->JoinRoomTypeTutorial(Domain::Enums::TutorialEnv::FOREST_ENV_MOB, ::RIGHT);
    }
}

// --- spawn, boat and mounts ---

void UserCharacterController::SetPositionSpawn(const Domain::UserProfile::User& user, bool isOcean) {
    // Kept so that the mount test methods can later draw a mount without being handed the user.
    _currentUser = user;
    engine::Vector2 p;
    AvatarDirection facing = AvatarDirection::Stop;
    if (user.AvatarState) {
        p = user.AvatarState->Position;
        facing = user.AvatarState->FinalFaceAvatarDirection;
    }
    transform()->SetLocalPosition({p.x, p.y, 0});
    // The movement target is set to the spawn point too, so no target from an earlier place
    // remains.
    MoveToPosition = {p.x, p.y, 0};
    FinalAvatarDirection.SetValue(facing);
    SetCurrentWalkingDirection(facing);
    LostFocus = false;
    if (auto* world = GameController::Instance()) world->IsMovingFloors = false;
    ApplyFacing(facing);
    SetSitting(false);
    // The ocean branch returns early; going on would replace the Boating action with Idle and play
    // the idle state.
    if (isOcean) {
        SetCurrentAction(MakeAction(p, {1, 1}, facing, AvatarAction::Boating));
        PlayBoatingAnimation(user);
        HideFishingItemGroup();
        return;
    }
    HideFishingItemGroup();
    SetCurrentAction(MakeAction(p, {0, 0}, facing, AvatarAction::Idle));
    PlayState("Idle");
    SetRunningFlag(false);
}

void UserCharacterController::ShowMountNamed(const Domain::UserProfile::User& user, std::string_view name,
                                             bool usingConfig, bool isIdle) {
    auto* world = GameController::Instance();
    // The boat flag changes only when the mount was really shown; after a failure it keeps its
    // earlier value.
    if (ShowMountObject(user, name, world ? world->AvatarViewModel : nullptr, usingConfig, isIdle, 10))
        _isBoatMount = name == BoatMountName;
}

void UserCharacterController::PlayBoatingAnimation(const Domain::UserProfile::User& user) {
    Characters::ShowPoofSmoke(transform());
    Characters::SetPaperDollShown(AvatarTransform.Get(), false);
    ShowMountNamed(user, BoatMountName, true, false);
}

void UserCharacterController::HideMount() {
    ClearMount();
    ResetOrderLayer();
}

void UserCharacterController::TestMountBoat() {
    if (_currentUser) PlayBoatingAnimation(*_currentUser);
}

void UserCharacterController::PlayTestMountAnimation(std::string_view name, bool isIdle, bool usingConfig) {
    // Does nothing before SetPositionSpawn has supplied a user.
    if (!_currentUser) return;
    Characters::ShowPoofSmoke(transform());
    Characters::SetPaperDollShown(AvatarTransform.Get(), false);
    ShowMountNamed(*_currentUser, name, usingConfig, isIdle);
}

// --- attacks, hits, death ---

bool UserCharacterController::ReviveCombat(std::shared_ptr<CombatDataModel>& combat) const {
    auto* world = GameController::Instance();
    // False makes AliveRoutine give up. A world without a profile or combat record still returns
    // true with a null record, so the revival goes on and only the health bar is left out.
    if (!world) return false;
    combat = world->CurrentUserProfile ? world->CurrentUserProfile->CombatDataModel : nullptr;
    return true;
}

// --- name, camera, scripted walk ---

void UserCharacterController::UpdateUsername() {
    const auto* world = GameController::Instance();
    const auto profile = world ? world->CurrentUserProfile : nullptr;
    // Without a profile the name already on display stays.
    if (!profile) return;
    if (CharacterBubbleController)
        CharacterBubbleController->SetUsernameAndSex(profile->Username(), profile->IsMale());
    if (!UsernameLabel) return;
    // A name is the player's own text: never read as markup.
    UsernameLabel->SetSupportRichText(false);
    UsernameLabel->SetText(profile->Username());
    UsernameLabel->SetColor(profile->IsMale() ? Characters::NPCCharacterController::MaleNameColor
                                              : Characters::NPCCharacterController::FemaleNameColor);
}

engine::Routine UserCharacterController::SetCameraMoving() {
    if (auto* world = GameController::Instance()) world->IsMovingFloors = true;
    co_await engine::Seconds(1.0);
    // The controller is fetched again after the wait, because it may have changed or gone within
    // that second.
    if (auto* world = GameController::Instance()) world->IsMovingFloors = false;
}

engine::Routine UserCharacterController::ProcessWalkingActionByPosition(float begin, float end) {
    PlayState("Running");
    SetRunningFlag(true);
    SetPlayedAnimationRunning(true);
    // The duration follows the distance: 300 units at 60 per step and 0.5 seconds per step are 5
    // steps, so 2.5 seconds. The absolute value gives a leftward walk the same pace. begin serves
    // only this calculation.
    const float seconds = std::fabs(end - begin) / _pixelPerStep * _timePerStep;
    co_await MoveOverSeconds({end, 0, 0}, seconds);
    PlayState("Idle");
    SetRunningFlag(false);
    SetPlayedAnimationRunning(false);
}

// --- rod fishing display ---

void UserCharacterController::StartPowerBehaviour() {
    engine::SetShown(_groupHit, true);
    engine::SetShown(_barObject, true);
    engine::SetShown(_maxObject, false);
    _isStartFishing = true;
    _isShowPowerFishing = true;
    _powerFill = 0;
    // An earlier sweep is stopped first, or two routines would write _powerFill in turn.
    _powerRoutine.Stop();
    _powerRoutine = StartRoutine(PowerBarSweep());
}

engine::Routine UserCharacterController::PowerBarSweep() {
    float t = 0;
    for (;;) {
        // One sweep from empty to full, then back, without end.
        const float phase = std::fmod(t / _timeForFillPowerBar, 2.0f);
        // Folds a phase from 0 to 2 into a rise and a fall. With a fill time of 2 seconds, t = 1
        // gives phase 0.5 and fill 0.5 rising; t = 3 gives phase 1.5 and fill 0.5 again, falling.
        _powerFill = phase <= 1 ? phase : 2 - phase;
        if (_powerBarImage) _powerBarImage->SetFillAmount(_powerFill);
        co_await engine::NextFrame();
        // Added after the wait, so the time counted is that of the frame just begun.
        t += engine::Time::deltaTime();
    }
}

engine::Routine UserCharacterController::PowerBarTap() {
    // A held finger can ask for this on several frames. The first run clears the flag, so later
    // ones end here and send no second request.
    if (!_isShowPowerFishing) co_return;
    // Stopping the sweep freezes _powerFill at the value the player tapped on.
    _powerRoutine.Stop();
    _isShowPowerFishing = false;
    const float f = _powerFill;
    // The power is sent as a whole percentage with the fraction dropped: 0.456 becomes 45. It goes
    // out before the wait below, so the display never delays the request.
    SendRequestBeginFishing(static_cast<int>(f * 100));
    // From 90% up, the maximum sign stays for 1.2 seconds before everything is hidden; a weaker
    // cast hides the bar at once.
    if (f >= 0.9f) {
        engine::SetShown(_maxObject, true);
        co_await engine::Seconds(1.2);
        engine::SetShown(_groupHit, false);
        engine::SetShown(_maxObject, false);
        engine::SetShown(_barObject, false);
    } else {
        engine::SetShown(_groupHit, false);
        engine::SetShown(_barObject, false);
    }
}

engine::Routine UserCharacterController::HitTap() {
    _isWaitingHit = false;
    co_await engine::EndOfFrame();
}

void UserCharacterController::WaitingHitObject() {
    engine::SetShown(_groupHit, false);
    engine::SetShown(_hitObject, false);
    // From here on, while fishing is started and the power bar is no longer up, a tap goes to
    // HitTap.
    _isWaitingHit = true;
}

namespace {
void PlaceText(const engine::Ref<engine::GameObject>& text, engine::Vector2 at) {
    if (!text) return;
    // An object whose transform is not a RectTransform is left where it is.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(text->transform())) rect->anchoredPosition = at;
}
}  // namespace

void UserCharacterController::ShowFishingText(const engine::Ref<engine::GameObject>& text) {
    engine::SetShown(_groupHit, true);
    // The wait for a hit ends as soon as a result text is shown, so a tap no longer counts as one.
    _isWaitingHit = false;
    // Facing neither left nor right leaves the text at its last position.
    if (CurrentWalkingDirection() == AvatarDirection::Right)
        PlaceText(text, _positionShowTextOnRight);
    else if (CurrentWalkingDirection() == AvatarDirection::Left)
        PlaceText(text, _positionShowTextOnLeft);
    engine::SetShown(text, true);
}

void UserCharacterController::ShowHitObject() {
    ShowFishingText(_hitObject);
}

void UserCharacterController::HideHitObject() {
    engine::SetShown(_groupHit, false);
    engine::SetShown(_hitObject, false);
    _isWaitingHit = false;
}

void UserCharacterController::ShowMissObject() {
    ShowFishingText(_missObject);
    StartRoutine(MissFade());
}

engine::Routine UserCharacterController::MissFade() {
    // The miss text stays for 1.2 seconds in all.
    co_await engine::Seconds(0.4 + 0.8);
    engine::SetShown(_missObject, false);
}

void UserCharacterController::ResetHitObject() {
    _isWaitingHit = false;
    // Clearing this gives touches back to walking. HideHitObject leaves it set, so fishing goes on
    // after that call but ends after this one.
    _isStartFishing = false;
    engine::SetShown(_groupHit, false);
    engine::SetShown(_hitObject, false);
}
