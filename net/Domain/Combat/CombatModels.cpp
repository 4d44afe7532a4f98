/*
 * Derives hit points and the revive countdown from upgrade levels, and converts monster attacks
 * between wire pixels and world units. The level pointers may be null, and the readings taken from
 * them then fall back to 0. SecondForCounter combines the stored death time with TimeRespawn and
 * the current clock, so it has to be read again to see the countdown move.
 */
#include "net/Domain/Combat/CombatModels.h"

#include <chrono>
#include <limits>
#include <utility>

#include "foundation/Culture.h"
#include "net/Factory/NumberConversion.h"
#include "world/GameController.h"

using Networks::Factory::SaturatingCast;

// The division drops the fraction: 1999 ms becomes 1. IsDead and SecondForCounter both work from
// this whole second.
CombatDataModel::CombatDataModel(int32_t currentHp, int64_t deadTimeMilliseconds, LevelPtr weapon,
                                 LevelPtr shield, LevelPtr hp, LevelPtr revive, LevelPtr rainOfFire)
    : CurrentHp(currentHp),
      DeadTime(deadTimeMilliseconds / 1000),
      WeaponLevelData(std::move(weapon)),
      ShieldLevelData(std::move(shield)),
      HPLevelData(std::move(hp)),
      ReviveLevelData(std::move(revive)),
      RainOfFireLevelData(std::move(rainOfFire)) {}

int32_t CombatDataModel::TotalHp() const {
    return HPLevelData ? SaturatingCast<int32_t>(HPLevelData->CraftingFurnitureLevelEffect) : 0;
}

int64_t CombatDataModel::TimeRespawn() const {
    return ReviveLevelData ? SaturatingCast<int64_t>(ReviveLevelData->CraftingFurnitureLevelEffect) : 0;
}

float CombatDataModel::SecondForCounter() const {
    const GameController* world = GameController::Instance();
    // Without a world controller the system's UTC clock stands in, so the countdown still runs.
    const auto now = world ? world->CurentDateTime() : Utils::Culture::UtcNow();
    const int64_t nowSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // Server times can be anything; add in a wider type so no sum overflows.
    const long double left = static_cast<long double>(DeadTime) + static_cast<long double>(TimeRespawn()) -
                             static_cast<long double>(nowSeconds);
    // A death at 1000 with a 30 second revive level, read at 1012, leaves 18; from 1030 on the
    // result is 0. A living player is not treated apart: DeadTime 0 simply puts the end of an
    // ordinary revive time far in the past.
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

MobAttackModel::MobAttackModel(uint64_t envMobId, uint64_t attackToUserId, ::Direction mobDirection,
                               int32_t posX, int32_t posY, int32_t attackToUserHp)
    : EnvMobId(envMobId),
      AttackToUserId(attackToUserId),
      AttackToUserHP(attackToUserHp),
      MobDirection(mobDirection),
      PosX(posX),
      PosY(posY) {}

// Stop, Up and Down are sent as RIGHT, since only Left is tested. The z coordinate is dropped and
// y keeps its sign, so (1.25, -0.5) becomes (125, -50), which GetMobInGamePosition turns back into
// the same point.
MobAttackModel::MobAttackModel(uint64_t envMobId, uint64_t attackToUserId,
                               Domain::Enums::AvatarDirection direction, engine::Vector3 position,
                               int32_t attackToUserHp)
    : EnvMobId(envMobId),
      AttackToUserId(attackToUserId),
      AttackToUserHP(attackToUserHp),
      MobDirection(direction == Domain::Enums::AvatarDirection::Left ? ::LEFT : ::RIGHT),
      PosX(SaturatingCast<int32_t>(position.x * 100.0f)),
      PosY(SaturatingCast<int32_t>(position.y * 100.0f)) {}

engine::Vector2 MobAttackModel::GetMobInGamePosition() const {
    return {static_cast<float>(PosX) / 100.0f, static_cast<float>(PosY) / 100.0f};
}

// Uses the same default as the constructor taking an AvatarDirection, so Left and Right survive
// the way to the wire form and back.
Domain::Enums::AvatarDirection MobAttackModel::GetAvatarDirection() const {
    return MobDirection == ::LEFT ? Domain::Enums::AvatarDirection::Left
                                  : Domain::Enums::AvatarDirection::Right;
}
