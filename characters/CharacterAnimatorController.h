#pragma once
// Receives the weapon animation's events; holds the attack whose hit the animation lands.

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "net/Domain/Combat/CombatModels.h"

class CharacterAnimatorController : public engine::Cloneable<CharacterAnimatorController> {
public:
    void SetPlayerAttackModel(std::shared_ptr<::PlayerAttackModel> model) { _playerAttackModel = std::move(model); }
    const std::shared_ptr<::PlayerAttackModel>& PlayerAttackModel() const { return _playerAttackModel; }

private:
    std::shared_ptr<::PlayerAttackModel> _playerAttackModel;
};
