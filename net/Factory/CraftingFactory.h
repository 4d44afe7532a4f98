#pragma once
// Crafting levels and their upgrade lines. A level names its upgrade, whose prerequisite is again a level;
// that chain is followed without recursion and at most MAX_CRAFT_CHAIN levels deep, deeper prerequisites
// being dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Domain/Environment/Crafting.h"
#include "protocol/protocol.pb.h"

class CraftingFactory {
public:
    static constexpr size_t MAX_CRAFT_CHAIN = 64;

    // Every craft level of a craft_log payload in wire order, leaving out levels without their upgrade.
    static std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> ToCraftLogs(
        const Response& response);
    // The same for a craft_level_plant payload.
    static std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> ToCraftRooms(
        const Response& response);
    // None for none and for a level without its upgrade.
    static std::shared_ptr<Domain::Environment::CraftingLevelData> ToCraftingLevelData(
        const ::CraftLevel* level);
    // None for none.
    static std::shared_ptr<Domain::Environment::CraftingData> ToCraftingData(const ::Craft* craft);
    // The greenhouse list order of an upgrade's effect; 999 for none and for every effect outside the table.
    static int32_t MappingOrderByEffectType(const ::Craft* craft);
    // FISH is FISHING, QUEST is QUEST, PLANT and every unknown number GREENHOUSE.
    static Domain::Environment::CraftingFurnitureTypeEnum ToCraftingFurnitureTypeEnum(
        ::Craft_CraftCategory category);
};
