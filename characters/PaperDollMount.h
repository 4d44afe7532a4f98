#pragma once
// What a character does to its own drawing when it changes into a boat or onto a mount, the same for the
// own avatar and the other players.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/effects/CombatEffectController.h"

namespace Characters {

// The paper-doll's drawing node only: the character's object keeps its controller, its head-top, its mount
// and its taps while a boat or mount draws the rider.
inline void SetPaperDollShown(engine::Transform* paperDoll, bool shown) {
    if (paperDoll) paperDoll->gameObject()->SetActive(shown);
}

// The puff of smoke on the character as it changes.
inline void ShowPoofSmoke(engine::Transform* character) {
    if (auto* effects = EffectController::Instance()) effects->ShowPoofSmokeEffectOnAvatar(character);
}

}  // namespace Characters
