/*
 * Parses the character's state machine from the JSON text below and hands out one shared
 * controller; Hit and AttackNormalAnimation lead back to Idle by themselves, while Idle and
 * Running loop.
 */
#include "characters/CharacterAnimatorStates.h"

#include <string_view>

namespace Characters {

namespace {

// The attack lasts as long as the weapon's swing, so a monster's hit during it only blinks the avatar.
constexpr std::string_view kStates = R"({"name": "Character",
  "parameters": [{"name": "IsRunning", "type": "bool"}, {"name": "ShowHit", "type": "trigger"}],
  "clips": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "Running", "length": 0.48, "loop": true},
            {"name": "Hit", "length": 0.3},
            {"name": "AttackNormalAnimation", "length": 0.4,
             "events": [{"function": "PlayWeaponAnimation", "time": 0}]}],
  "layers": [{"name": "Base Layer", "default": "Idle",
              "states": [{"name": "Idle", "clip": "Idle"},
                         {"name": "Running", "clip": "Running"},
                         {"name": "Hit", "clip": "Hit", "transitions": [{"to": "Idle", "exitTime": 1}]},
                         {"name": "AttackNormalAnimation", "clip": "AttackNormalAnimation",
                          "transitions": [{"to": "Idle", "exitTime": 1}]}],
              "anyState": [{"to": "Hit", "conditions": [{"trigger": "ShowHit"}]}]}]})";

}  // namespace

std::shared_ptr<const engine::AnimatorController> CharacterAnimatorStates() {
    // Built on the first call and kept from then on, so later calls return the same const object.
    // The lookup can answer null for any sprite because the clips above name none.
    static const std::shared_ptr<const engine::AnimatorController> shared =
        engine::AnimatorController::FromJson(kStates, [](std::string_view) { return nullptr; });
    return shared;
}

}  // namespace Characters
