#pragma once
// The animation states of a player's character, shared by the own avatar and the other players: idle,
// running (with its "IsRunning" flag), the hit reaction on "ShowHit" and the attack, whose clip swings the
// combat weapon at its start; the weapon's own attack clip then marks the hit moment on the monster.

#include <memory>

#include "characters/AvatarView.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/AnimationEventReceiver.h"
#include "engine/graphics/AnimatorController.h"

namespace Characters {

std::shared_ptr<const engine::AnimatorController> CharacterAnimatorStates();

// Beside the character's animator: the attack clip's event swings the paper doll's weapon.
class CharacterClipEvents : public engine::Cloneable<CharacterClipEvents>,
                            public engine::AnimationEventReceiver {
public:
    engine::Ref<::AvatarView> _avatarView;

    void PlayWeaponAnimation() {
        if (_avatarView) _avatarView->PlayWeaponAnimation();
    }
    bool ReceiveAnimationEvent(const engine::AnimationEvent& event) override {
        return engine::CallAnimationMethod(
            *this, event, {{"PlayWeaponAnimation", &CharacterClipEvents::PlayWeaponAnimation}});
    }
};

}  // namespace Characters
