#pragma once
// A monster kind and one monster present in a room. Positions and radii are world units, y not negated.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace Domain::NPCMonster {

struct Monster {
    Monster() = default;
    Monster(int64_t uniqueId, std::string mobName, std::string mobResourceString, float mobAggroRadius,
            int32_t mobMaxHp, float mobAttackInterval, float mobAttackRadius)
        : UniqueId(uniqueId),
          MobName(std::move(mobName)),
          MobResourceString(std::move(mobResourceString)),
          MobAggroRadius(mobAggroRadius),
          MobMaxHP(mobMaxHp),
          MobAttackRadius(mobAttackRadius),
          MobAttackInterval(mobAttackInterval) {}

    int64_t UniqueId = 0;
    std::string MobName;
    std::string MobResourceString;  // art path
    float MobAggroRadius = 0;
    int32_t MobMaxHP = 0;
    float MobAttackRadius = 0;
    float MobAttackInterval = 0;  // seconds
};

struct MonsterState {
    MonsterState(uint64_t uniqueId, Domain::NPCMonster::Monster monster, int32_t currentHp,
                 engine::Vector2 position, Domain::Enums::AvatarDirection monsterDirection,
                 int64_t aggroUserId, bool isBossMonster)
        : UniqueId(uniqueId),
          Monster(std::move(monster)),
          Position(position),
          MonsterDirection(monsterDirection),
          IsBossMonster(isBossMonster),
          AggroUserId(aggroUserId),
          CurrentHp(currentHp) {}

    uint64_t UniqueId;  // the monster's id in the room
    Domain::NPCMonster::Monster Monster;
    engine::Vector2 Position;
    // Left or Right.
    Domain::Enums::AvatarDirection MonsterDirection;
    bool IsBossMonster;
    // The player it chases; 0 for nobody.
    int64_t AggroUserId;
    int32_t CurrentHp;
};

}  // namespace Domain::NPCMonster
