#pragma once
// The controller of another player shown in the room. For now it holds the action queue the world
// runtime fills and the state it reads; binding, playing the queue and the animations come with the
// character controllers.

#include "characters/AvatarView.h"
#include "characters/CharacterActionQueueState.h"
#include "characters/CharacterBubbleController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "net/Domain/UserProfile/UserProfile.h"

class OtherCharacterController : public engine::Cloneable<OtherCharacterController>,
                                 public CharacterActionQueueState {
public:
    engine::Ref<::AvatarView> AvatarView;
    engine::Ref<::CharacterBubbleController> CharacterBubbleController;

    // Keeps the user and stands at its avatar state position, facing `walkingDirection`.
    void Bind(const Domain::UserProfile::User& user, Domain::Enums::AvatarDirection walkingDirection,
              bool isOcean, bool isCombatWeapon);

    const std::optional<Domain::UserProfile::User>& BoundUser() const { return _user; }
    // A monster's hit landing on this character; the hit reaction comes with the character controllers.
    void HandleMobAttackPlayer() {}
    Domain::Enums::AvatarDirection FacingDirection() const { return _facing; }
    bool IsBoating() const { return _isBoating; }
    bool IsCombatWeapon() const { return _isCombatWeapon; }

private:
    std::optional<Domain::UserProfile::User> _user;
    Domain::Enums::AvatarDirection _facing = Domain::Enums::AvatarDirection::Right;
    bool _isBoating = false;
    bool _isCombatWeapon = false;
};
