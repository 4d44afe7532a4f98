#pragma once
// The own avatar's controller inside a world page. For now it holds the parts the page router wires (the
// drawn body, the object that renders the avatar for the wardrobe windows, the head-top view) and the
// action queue the world runtime fills; playing the queue and the animations come with the character
// controllers.

#include "characters/CharacterActionQueueState.h"
#include "characters/CharacterBubbleController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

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
};
