#pragma once
// The own avatar's controller inside a world page. For now it holds the parts the page router wires (the
// drawn body, the object that renders the avatar for the wardrobe windows, the head-top view) and the
// action queue the world runtime fills; playing the queue and the animations come with the character
// controllers.

#include "characters/AvatarView.h"
#include "characters/CharacterActionQueueState.h"
#include "characters/CharacterBubbleController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/routines/Routine.h"
#include "net/Domain/UserProfile/UserProfile.h"

class UserCharacterController : public engine::Cloneable<UserCharacterController>,
                                public CharacterActionQueueState {
public:
    engine::Ref<engine::Transform> AvatarTransform;
    // Active only while a window that shows the own avatar is open.
    engine::Ref<engine::GameObject> CameraRenderObject;
    engine::Ref<::CharacterBubbleController> CharacterBubbleController;
    // The name over the character, until the head-top display draws it.
    engine::Ref<engine::ui::Text> UsernameLabel;

    // The label shows the signed-in player's name in the colour of their gender.
    void UpdateUsername();
    engine::Ref<::AvatarView> AvatarView;

    // Stands at the user's avatar state position facing its direction; on the ocean it rides a boat.
    void SetPositionSpawn(const Domain::UserProfile::User& user, bool isOcean);
    // Walks the object from x `begin` to x `end` (world units) at 0.03 units per 0.04 s.
    engine::Routine ProcessWalkingActionByPosition(float begin, float end);

    // A monster's hit landing on this character; the hit reaction comes with the character controllers.
    void HandleMobAttackPlayer() {}
    Domain::Enums::AvatarDirection FacingDirection() const { return _facing; }
    bool IsBoating() const { return _isBoating; }

private:
    Domain::Enums::AvatarDirection _facing = Domain::Enums::AvatarDirection::Right;
    bool _isBoating = false;
};
