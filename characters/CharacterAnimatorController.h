#pragma once
// On the combat weapon's template: applies the held hit on a monster at the attack clip's hit moment.

#include <optional>

#include "engine/core/Component.h"
#include "engine/graphics/AnimationEventReceiver.h"
#include "net/Domain/Combat/CombatModels.h"

class CharacterAnimatorController : public engine::Cloneable<CharacterAnimatorController>,
                                    public engine::AnimationEventReceiver {
public:
    static constexpr const char* TemplateTypeName = "CharacterAnimatorController";
    static void RegisterTemplateType();

    // Kept after the hit moment: a later one without a new attack applies it again.
    std::optional<PlayerAttackModel> _playerAttackModel;

    void SetPlayerAttackModel(const PlayerAttackModel& model) { _playerAttackModel = model; }
    // In the forest: the monster's hit on the page and the broadcast the page hears.
    void ShowAnimationMobHit();

    bool ReceiveAnimationEvent(const engine::AnimationEvent& event) override {
        return engine::CallAnimationMethod(
            *this, event, {{"ShowAnimationMobHit", &CharacterAnimatorController::ShowAnimationMobHit}});
    }
};
