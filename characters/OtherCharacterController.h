#pragma once
// The controller of another player shown in the room. For now it holds the action queue the world
// runtime fills and the state it reads; binding, playing the queue and the animations come with the
// character controllers.

#include "characters/AvatarView.h"
#include "characters/CharacterActionQueueState.h"
#include "engine/core/Component.h"

class OtherCharacterController : public engine::Cloneable<OtherCharacterController>,
                                 public CharacterActionQueueState {
public:
    engine::Ref<::AvatarView> AvatarView;
};
