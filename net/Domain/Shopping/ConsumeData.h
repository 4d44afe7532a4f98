#pragma once
// A fishing consumable kind (bait, tackle, fuel oil). No wire record carries one yet, so nothing builds it
// from server data; the consumable windows read it once it exists.

#include <cstdint>
#include <memory>
#include <string>

#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Environment/Crafting.h"

namespace Domain::Shopping {

enum class ConsumeTypeEnum : int32_t { BAIT = 0, TACKLE = 1, FUELOIL = 2 };

class ConsumeTypeMethods {
public:
    // BAIT 35, TACKLE 36, FUELOIL and anything else 37.
    static Domain::Enums::ShopCollectionType ToShopCollectType(ConsumeTypeEnum type);
};

class ConsumeData {
public:
    ConsumeData(uint64_t uniqueId, std::string consumePath, std::string storyDescription,
                std::string consumeName, int32_t consumeSlotQty, ConsumeTypeEnum consumeType,
                std::shared_ptr<Domain::Environment::CraftingLevelData> parentCraftingLevelData)
        : UniqueId(uniqueId),
          _consumePath(std::move(consumePath)),
          _storyDescription(std::move(storyDescription)),
          _consumeName(std::move(consumeName)),
          _consumeSlotQty(consumeSlotQty),
          _consumeType(consumeType),
          _parentCraftingLevelData(std::move(parentCraftingLevelData)) {}

    // Icon path.
    const std::string& ConsumePath() const { return _consumePath; }
    const std::string& StoryDescription() const { return _storyDescription; }
    const std::string& ConsumeName() const { return _consumeName; }
    // How many go into one slot, and the size of one pack in the shop.
    int32_t ConsumeSlotQty() const { return _consumeSlotQty; }
    ConsumeTypeEnum ConsumeType() const { return _consumeType; }
    // The crafting level that unlocks it.
    const std::shared_ptr<Domain::Environment::CraftingLevelData>& ParentCraftingLevelData() const {
        return _parentCraftingLevelData;
    }
    bool IsRare() const { return false; }

    uint64_t UniqueId;

private:
    std::string _consumePath;
    std::string _storyDescription;
    std::string _consumeName;
    int32_t _consumeSlotQty;
    ConsumeTypeEnum _consumeType;
    std::shared_ptr<Domain::Environment::CraftingLevelData> _parentCraftingLevelData;
};

inline Domain::Enums::ShopCollectionType ConsumeTypeMethods::ToShopCollectType(ConsumeTypeEnum type) {
    switch (type) {
        case ConsumeTypeEnum::BAIT:
            return Domain::Enums::ShopCollectionType::BAIT;
        case ConsumeTypeEnum::TACKLE:
            return Domain::Enums::ShopCollectionType::TACKLE;
        default:
            return Domain::Enums::ShopCollectionType::FUEL;
    }
}

}  // namespace Domain::Shopping
