#pragma once
// Crafting upgrades: an upgrade line, one level of it with its lock, and the answer to buying a level.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Factory/ErrorType.h"
#include "protocol/protocol.pb.h"

namespace Domain::Environment {

// The activity an upgrade belongs to.
enum class CraftingFurnitureTypeEnum : int32_t { GREENHOUSE = 0, FISHING = 1, QUEST = 2, NONE = 3 };

class CraftingLevelData;

// An upgrade line.
class CraftingData {
public:
    CraftingData(uint64_t craftingFurnitureId, std::string craftingFurnitureName,
                 std::string craftingFurnitureDescription,
                 Domain::Environment::CraftingFurnitureTypeEnum craftingFurnitureTypeEnum,
                 ::Craft_CraftEffectType craftingEffectType, int32_t orderIndex,
                 std::shared_ptr<CraftingLevelData> parentCraftingLevelData);

    uint64_t CraftingFurnitureId() const { return _craftingFurnitureId; }
    const std::string& CraftingFurnitureName() const { return _craftingFurnitureName; }
    // The crafting cell fills in "{craftLevelEffect}" and "{craftLevelEffect2}".
    const std::string& CraftingFurnitureDescription() const { return _craftingFurnitureDescription; }
    ::Craft_CraftEffectType CraftingEffectType() const { return _craftingEffectType; }
    Domain::Environment::CraftingFurnitureTypeEnum CraftingFurnitureTypeEnum() const {
        return _craftingFurnitureTypeEnum;
    }
    // Position in the greenhouse list.
    int32_t OrderIndex() const { return _orderIndex; }

    // The level of the same line that must be reached first; none without a prerequisite.
    std::shared_ptr<CraftingLevelData> ParentCraftingLevelData;

private:
    uint64_t _craftingFurnitureId;
    std::string _craftingFurnitureName;
    std::string _craftingFurnitureDescription;
    ::Craft_CraftEffectType _craftingEffectType;
    Domain::Environment::CraftingFurnitureTypeEnum _craftingFurnitureTypeEnum;
    int32_t _orderIndex;
};

// One level of an upgrade.
class CraftingLevelData {
public:
    CraftingLevelData(uint64_t craftingLevelFurnitureId, int32_t craftingFurnitureCurrentLevel,
                      double craftingFurnitureLevelEffect, double craftingFurnitureLevel2Effect,
                      int32_t craftingFurnitureCoinCost, std::string craftingFurniturePath,
                      std::string craftingFurnitureThumbnailPath,
                      std::shared_ptr<Domain::Environment::CraftingData> craftingData, bool isAllowToBuy,
                      int32_t craftingFurnitureMaxLevel);

    const std::shared_ptr<Domain::Environment::CraftingData>& CraftingData() const { return _craftingData; }
    int32_t CraftingFurnitureMaxLevel() const { return _craftingFurnitureMaxLevel; }

    // Locks or unlocks every level of `levels` whose prerequisite is a level of this level's effect type:
    // unlocked while the prerequisite's number is below this level's, or equal to it once this level is
    // bought. Levels without a prerequisite, or with one of another effect type, are left alone.
    void UpdateLockToOther(const std::vector<std::shared_ptr<CraftingLevelData>>& levels) const;
    // Takes the prices, number, effects, id, art and buyable flag of a newer record of this level, then fires
    // UpdateSubject once. The upgrade, the maximum level and the lock stay.
    void Update(const CraftingLevelData& newer);

    uint64_t CraftingLevelFurnitureId;  // sent to buy it
    int32_t CraftingFurnitureCurrentLevel;
    double CraftingFurnitureLevelEffect;
    double CraftingFurnitureLevel2Effect;
    int32_t CraftingFurnitureCoinCost;  // price in craft tokens
    // The level is not bought yet.
    bool IsAllowToBuy;
    engine::rx::Subject<engine::rx::Unit> UpdateSubject;
    std::string CraftingFurniturePath;
    std::string CraftingFurnitureThumbnailPath;
    // The level cannot be bought yet.
    engine::rx::ReactiveProperty<bool> IsLock{false};

private:
    std::shared_ptr<Domain::Environment::CraftingData> _craftingData;
    int32_t _craftingFurnitureMaxLevel;
};

// The answer to buying a level: an outcome alone, or the bought level with the new token balance.
struct CraftingBuyResult {
    explicit CraftingBuyResult(Networks::Factory::ErrorType errorType) : ErrorType(errorType) {}
    CraftingBuyResult(std::shared_ptr<CraftingLevelData> level, int32_t userToken,
                      std::shared_ptr<Domain::Avatar::AvatarItem> avatarReward)
        : CraftingLevelFurnitureData(std::move(level)),
          UserToken(userToken),
          AvatarCraftingHaveReward(std::move(avatarReward)) {}

    Networks::Factory::ErrorType ErrorType = Networks::Factory::ErrorType::None;
    std::shared_ptr<CraftingLevelData> CraftingLevelFurnitureData;
    int32_t UserToken = 0;  // the new token balance
    std::shared_ptr<Domain::Avatar::AvatarItem> AvatarCraftingHaveReward;
};

}  // namespace Domain::Environment
