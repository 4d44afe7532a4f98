#pragma once
// The own avatar in every room. It plays its own action queue one action at a time (it never skips), turns
// touches into walk requests, leaves the room through an edge when a walk ends beyond the neighbour's spawn
// point, rides the boat on the ocean, and shows its attacks, hits, death and revival. The avatar moves only
// when the server's states come back as actions.

#include <memory>
#include <string>
#include <string_view>

#include "characters/AvatarView.h"
#include "characters/MountBehaviour.h"
#include "characters/PlayerCharacterState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/EventCenter.h"
#include "protocol/protocol.pb.h"

namespace engine::ui {
class Image;
}

namespace Characters {
// The last horizontal walk request sent.
enum class MovementEnum : int32_t { NONE = 0, LEFT = 1, RIGHT = 2, SIT = 3, TELEPORT = 4, BOATING = 5 };
}  // namespace Characters

class UserCharacterController : public engine::Cloneable<UserCharacterController, PlayerCharacterState> {
public:
    static constexpr std::string_view TemplateTypeName = "UserCharacterController";
    static constexpr std::string_view BoatMountName = "Boat_Normal_LV1";
    static constexpr int32_t SIT_OFFSET_ORDER = 2;

    UserCharacterController() : Cloneable(Role::Own, SIT_OFFSET_ORDER) {}
    // A copy keeps the parts it is wired to and starts with none of the original's state.
    UserCharacterController(const UserCharacterController& other)
        : Cloneable(other),
          CameraRenderObject(other.CameraRenderObject),
          UsernameLabel(other.UsernameLabel),
          _hitObject(other._hitObject),
          _missObject(other._missObject),
          _maxObject(other._maxObject),
          _barObject(other._barObject),
          _groupHit(other._groupHit),
          _powerBarImage(other._powerBarImage) {}
    static void RegisterTemplateType();

    // Active only while a window that shows the own avatar is open.
    engine::Ref<engine::GameObject> CameraRenderObject;
    // The name over the character, until the head-top display draws it.
    engine::Ref<engine::ui::Text> UsernameLabel;
    // Rod fishing: the texts and markers and their group.
    engine::Ref<engine::GameObject> _hitObject, _missObject, _maxObject, _barObject, _groupHit;
    engine::Ref<engine::ui::Image> _powerBarImage;

    // Touch input is off while the world chat shares a snapshot.
    bool LostFocus = false;
    engine::Vector2 TouchPosition;

    const std::optional<Domain::UserProfile::User>& CurrentUser() const { return _currentUser; }
    MountBehaviour* GetMountBehaviour() const { return _mountBehaviour.Get(); }
    Characters::MovementEnum CurrentMovement() const { return _currentMovement; }
    ::Direction VerticalDirection() const { return _verticalDirection; }
    bool IsDead() const { return _isDead; }
    // Riding the boat: its current action is a boat move (the boat's drawing may be missing).
    bool IsBoating() const {
        return CurrentCharacterAction() && CurrentCharacterAction()->AvatarAction() == AvatarAction::Boating;
    }

    // The head-top name: the signed-in player's name in the colour of their gender.
    void UpdateUsername();
    // Stands at the user's avatar state position facing its final facing; on the ocean it rides a boat.
    void SetPositionSpawn(const Domain::UserProfile::User& user, bool isOcean);
    // Touch input off (true) or on; the queue plays on either way.
    void SetMoveState(bool isDisableMove) { _disableMove = isDisableMove; }
    bool IsMoveDisabled() const { return _disableMove; }
    // Walks from x `begin` to x `end` (world units) at 0.03 units per 0.04 s.
    engine::Routine ProcessWalkingActionByPosition(float begin, float end);

    void PlayBoatingAnimation(const Domain::UserProfile::User& user);
    void HideMount();
    void TestMountBoat();
    void TestMountUnicorn() { PlayTestMountAnimation("Unicorn", true); }
    void TestMountMoveUnicorn() { PlayTestMountAnimation("Unicorn", false); }
    void TestMountDragon() { PlayTestMountAnimation("Dragon", true); }
    void TestMountMoveDragon() { PlayTestMountAnimation("Dragon", false); }
    void TestMountOnion() { PlayTestMountAnimation("Onion", true); }
    void TestMountMoveOnion() { PlayTestMountAnimation("Onion", false); }
    void TestMountFrog() { PlayTestMountAnimation("Frog", true); }
    void TestMountMoveFrog() { PlayTestMountAnimation("Frog", false); }

    // Rod fishing display; nothing in the game drives it yet.
    void StartPowerBehaviour();
    void WaitingHitObject();
    void ShowHitObject();
    void HideHitObject();
    void ShowMissObject();
    void ResetHitObject();
    float PowerFill() const { return _powerFill; }

protected:
    void Update() override;

    float WaitOf(AvatarAction kind) const override;
    void OnSitStarted() override { _currentMovement = Characters::MovementEnum::SIT; }
    void OnPlaced() override { _currentMovement = Characters::MovementEnum::NONE; }
    void OnTimedMoveEnded(engine::Vector3 end) override { CheckRoomEdge(end); }
    void OnStoppedInPlace() override;
    void ProcessBoatingAction() override;
    std::shared_ptr<Domain::UserProfile::UserProfile> PlayerProfile() const override {
        return _currentUser ? _currentUser->UserProfile : nullptr;
    }
    bool ReviveCombat(std::shared_ptr<CombatDataModel>& combat) const override;
    // The own avatar shows its dead look 0.4 s after the word comes.
    double DeadLookDelay() const override { return 0.4; }

private:
    void HandleTouchInput();
    void ReleaseRule();
    void SendWalk(Characters::MovementEnum movement);
    void CheckRoomEdge(engine::Vector3 end);
    void PlayTestMountAnimation(std::string_view name, bool isIdle, bool usingConfig = false);
    void ShowMountNamed(const Domain::UserProfile::User& user, std::string_view name, bool usingConfig,
                        bool isIdle);
    void SendRequestBeginFishing(int /*power*/) {}
    void HideFishingItemGroup();
    // A hit or miss text beside the character, on the side it faces.
    void ShowFishingText(const engine::Ref<engine::GameObject>& text);

    engine::Routine SetCameraMoving();
    engine::Routine PowerBarSweep();
    engine::Routine PowerBarTap();
    engine::Routine HitTap();
    engine::Routine MissFade();

    std::optional<Domain::UserProfile::User> _currentUser;
    Characters::MovementEnum _currentMovement = Characters::MovementEnum::NONE;
    ::Direction _verticalDirection = ::STOP;
    engine::Vector3 _tapDownPosition;
    bool _isClickUi = false;
    bool _disableMove = false;
    bool _disableClickControl = false;
    engine::RoutineHandle _powerRoutine;
    float _pixelPerStep = 0.03f;
    float _timePerStep = 0.04f;
    bool _isStartFishing = false, _isShowPowerFishing = false, _isWaitingHit = false;
    float _timeForFillPowerBar = 1.4f;
    float _powerFill = 0;
    engine::Vector2 _positionShowTextOnLeft{16, 8};
    engine::Vector2 _positionShowTextOnRight{88, 8};
};
