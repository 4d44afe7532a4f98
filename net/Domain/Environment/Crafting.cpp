/*
 * Builds upgrade lines and their levels, works out which levels are locked, and refreshes a level
 * from a newer record. A level points to its line and the line points to its prerequisite level,
 * so the lock check walks from level to line to parent. Locks are not recomputed on their own:
 * UpdateLockToOther reads this level's number and buyable flag, so it has to run after Update for
 * the locks to reflect the new values.
 */
#include "net/Domain/Environment/Crafting.h"

#include <utility>

namespace Domain::Environment {

// A null parent is valid and means no prerequisite; UpdateLockToOther then skips the line's
// levels.
CraftingData::CraftingData(uint64_t craftingFurnitureId, std::string craftingFurnitureName,
                           std::string craftingFurnitureDescription,
                           Domain::Environment::CraftingFurnitureTypeEnum craftingFurnitureTypeEnum,
                           ::Craft_CraftEffectType craftingEffectType, int32_t orderIndex,
                           std::shared_ptr<CraftingLevelData> parentCraftingLevelData)
    : ParentCraftingLevelData(std::move(parentCraftingLevelData)),
      _craftingFurnitureId(craftingFurnitureId),
      _craftingFurnitureName(std::move(craftingFurnitureName)),
      _craftingFurnitureDescription(std::move(craftingFurnitureDescription)),
      _craftingEffectType(craftingEffectType),
      _craftingFurnitureTypeEnum(craftingFurnitureTypeEnum),
      _orderIndex(orderIndex) {}

// The lock is not a parameter: a new level starts unlocked until a lock pass writes it.
CraftingLevelData::CraftingLevelData(uint64_t craftingLevelFurnitureId, int32_t craftingFurnitureCurrentLevel,
                                     double craftingFurnitureLevelEffect,
                                     double craftingFurnitureLevel2Effect, int32_t craftingFurnitureCoinCost,
                                     std::string craftingFurniturePath,
                                     std::string craftingFurnitureThumbnailPath,
                                     std::shared_ptr<Domain::Environment::CraftingData> craftingData,
                                     bool isAllowToBuy, int32_t craftingFurnitureMaxLevel)
    : CraftingLevelFurnitureId(craftingLevelFurnitureId),
      CraftingFurnitureCurrentLevel(craftingFurnitureCurrentLevel),
      CraftingFurnitureLevelEffect(craftingFurnitureLevelEffect),
      CraftingFurnitureLevel2Effect(craftingFurnitureLevel2Effect),
      CraftingFurnitureCoinCost(craftingFurnitureCoinCost),
      IsAllowToBuy(isAllowToBuy),
      CraftingFurniturePath(std::move(craftingFurniturePath)),
      CraftingFurnitureThumbnailPath(std::move(craftingFurnitureThumbnailPath)),
      _craftingData(std::move(craftingData)),
      _craftingFurnitureMaxLevel(craftingFurnitureMaxLevel) {}

// Const only for this level; the locks it writes belong to the levels in the list, reached through
// their shared pointers.
void CraftingLevelData::UpdateLockToOther(
    const std::vector<std::shared_ptr<CraftingLevelData>>& levels) const {
    // Without a line there is no effect type to compare, so the locks stay as they were.
    if (!_craftingData) return;
    for (const auto& level : levels) {
        if (!level || !level->_craftingData) continue;
        const auto& parent = level->_craftingData->ParentCraftingLevelData;
        if (!parent || !parent->_craftingData) continue;
        // Lines are matched by effect type, not by id, so two lines with the same effect type
        // affect each other's locks.
        if (parent->_craftingData->CraftingEffectType() != _craftingData->CraftingEffectType()) continue;
        // With this level at 3, a prerequisite at 2 is reached and one at 4 is not; one at 3 is
        // reached only once IsAllowToBuy is false.
        const bool reached =
            parent->CraftingFurnitureCurrentLevel < CraftingFurnitureCurrentLevel ||
            (parent->CraftingFurnitureCurrentLevel == CraftingFurnitureCurrentLevel && !IsAllowToBuy);
        // Written in both directions, so a pass can lock a level again as well as unlock it.
        level->IsLock.SetValue(!reached);
    }
}

void CraftingLevelData::Update(const CraftingLevelData& newer) {
    CraftingFurnitureCoinCost = newer.CraftingFurnitureCoinCost;
    CraftingFurnitureCurrentLevel = newer.CraftingFurnitureCurrentLevel;
    CraftingFurnitureLevelEffect = newer.CraftingFurnitureLevelEffect;
    CraftingFurnitureLevel2Effect = newer.CraftingFurnitureLevel2Effect;
    CraftingLevelFurnitureId = newer.CraftingLevelFurnitureId;
    CraftingFurniturePath = newer.CraftingFurniturePath;
    CraftingFurnitureThumbnailPath = newer.CraftingFurnitureThumbnailPath;
    IsAllowToBuy = newer.IsAllowToBuy;
    // Fired last, so that subscribers reading the level see the whole new record and not a mix of
    // old and new fields.
    UpdateSubject.OnNext();
}

}  // namespace Domain::Environment
