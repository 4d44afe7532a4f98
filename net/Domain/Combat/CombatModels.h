#pragma once
// A player's combat state and the attack and quest records of the forest: monsters hitting players, players
// hitting monsters, one player's changed combat state and the quest progress.

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Environment/Crafting.h"
#include "protocol/protocol.pb.h"

// Hit points, the moment of death and the five upgrade levels bought in the crafting window.
class CombatDataModel {
public:
    using LevelPtr = std::shared_ptr<Domain::Environment::CraftingLevelData>;

    // `deadTimeMilliseconds` is the wire's death time; it is kept in whole seconds (towards zero).
    CombatDataModel(int32_t currentHp, int64_t deadTimeMilliseconds, LevelPtr weapon, LevelPtr shield,
                    LevelPtr hp, LevelPtr revive, LevelPtr rainOfFire);

    // The hit-point level's effect, the maximum hit points; 0 without that level.
    int32_t TotalHp() const;
    bool IsDead() const { return DeadTime != 0; }
    // The revive level's effect in seconds; 0 without that level.
    int64_t TimeRespawn() const;
    // Seconds left until the player revives on the world controller's clock; never below 0.
    float SecondForCounter() const;

    int32_t CurrentHp;
    // Unix seconds of the death; 0 while alive.
    int64_t DeadTime;
    LevelPtr WeaponLevelData;
    LevelPtr ShieldLevelData;
    LevelPtr HPLevelData;
    LevelPtr ReviveLevelData;
    LevelPtr RainOfFireLevelData;
};

// A monster's attack on a player. The position is the monster's, in pixels with y not negated.
class MobAttackModel {
public:
    // As the server reports it.
    MobAttackModel(uint64_t envMobId, uint64_t attackToUserId, ::Direction mobDirection, int32_t posX,
                   int32_t posY, int32_t attackToUserHp);
    // As this client reports its monster: world units times 100 (towards zero), facing LEFT or RIGHT.
    MobAttackModel(uint64_t envMobId, uint64_t attackToUserId, Domain::Enums::AvatarDirection direction,
                   engine::Vector3 position, int32_t attackToUserHp);

    // The monster's position in world units.
    engine::Vector2 GetMobInGamePosition() const;
    // Left for LEFT, Right for every other facing.
    Domain::Enums::AvatarDirection GetAvatarDirection() const;

    uint64_t EnvMobId;
    uint64_t AttackToUserId;
    // The player's hit points after the hit.
    int32_t AttackToUserHP;
    ::Direction MobDirection;
    int32_t PosX;
    int32_t PosY;
};

// A player's hit on a monster.
struct PlayerAttackModel {
    uint64_t AttackUserId = 0;
    uint64_t EnvMobIdGetAttack = 0;
    // The monster's hit points after the hit.
    int32_t EnvMobHp = 0;
};

// One player's changed combat state.
struct UserCombatUpdateModel {
    uint64_t UserUniqueId = 0;
    std::shared_ptr<CombatDataModel> CombatData;
};

// The player's quest progress as received.
struct QuestLogModel {
    // Set for the quest log of the quest tutorial.
    bool IsTutorialQuest = false;
    // None when the answer carried no quest log.
    std::shared_ptr<const ::QuestLog> QuestLog;
};
