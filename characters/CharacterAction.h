#pragma once
// One step a character plays from its action queue: where it ends, a second position whose meaning
// depends on the kind, the facing, the kind, and the furniture or combat data it concerns. Immutable; the
// queue and the controller share it.

#include <deque>
#include <memory>

#include "engine/core/Math.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"

namespace Characters {

class CharacterAction {
public:
    CharacterAction(engine::Vector2 characterPosition, engine::Vector2 actionPosition,
                    Domain::Enums::AvatarDirection avatarDirection, Domain::Enums::AvatarAction avatarAction,
                    std::shared_ptr<Domain::Environment::EnvironmentFurniture> actionObject = nullptr,
                    std::shared_ptr<::PlayerAttackModel> playerAttackMobModel = nullptr,
                    std::shared_ptr<::UserCombatUpdateModel> userCombatUpdateModel = nullptr)
        : _characterPosition(characterPosition),
          _actionPosition(actionPosition),
          _avatarDirection(avatarDirection),
          _avatarAction(avatarAction),
          _actionObject(std::move(actionObject)),
          _playerAttackMobModel(std::move(playerAttackMobModel)),
          _userCombatUpdateModel(std::move(userCombatUpdateModel)) {}

    // A monster's attack: no positions, no facing.
    explicit CharacterAction(std::shared_ptr<::MobAttackModel> mobAttackModel)
        : _avatarDirection(Domain::Enums::AvatarDirection::Stop),
          _avatarAction(Domain::Enums::AvatarAction::MobAttack),
          _mobAttackModel(std::move(mobAttackModel)) {}

    engine::Vector2 CharacterPosition() const { return _characterPosition; }
    engine::Vector2 ActionPosition() const { return _actionPosition; }
    Domain::Enums::AvatarDirection AvatarDirection() const { return _avatarDirection; }
    Domain::Enums::AvatarAction AvatarAction() const { return _avatarAction; }
    const std::shared_ptr<Domain::Environment::EnvironmentFurniture>& ActionObject() const {
        return _actionObject;
    }
    const std::shared_ptr<::PlayerAttackModel>& PlayerAttackMobModel() const { return _playerAttackMobModel; }
    const std::shared_ptr<::UserCombatUpdateModel>& UserCombatUpdateModel() const {
        return _userCombatUpdateModel;
    }
    const std::shared_ptr<::MobAttackModel>& MobAttackModel() const { return _mobAttackModel; }

private:
    engine::Vector2 _characterPosition;
    engine::Vector2 _actionPosition;
    Domain::Enums::AvatarDirection _avatarDirection;
    Domain::Enums::AvatarAction _avatarAction;
    std::shared_ptr<Domain::Environment::EnvironmentFurniture> _actionObject;
    std::shared_ptr<::PlayerAttackModel> _playerAttackMobModel;
    std::shared_ptr<::UserCombatUpdateModel> _userCombatUpdateModel;
    std::shared_ptr<::MobAttackModel> _mobAttackModel;
};

// A queue entry: producers append, the controller takes from the front.
using CharacterActionEntry = std::shared_ptr<const CharacterAction>;
using CharacterActionQueue = std::deque<CharacterActionEntry>;

}  // namespace Characters
