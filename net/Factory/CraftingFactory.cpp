/*
 * Turns wire craft levels into linked domain objects: a level is given its upgrade, and the
 * upgrade its prerequisite level. This takes two passes. FollowChain walks down the nested wire
 * records and collects pointers to them, then BuildChain makes the objects from the far end back,
 * because a craft receives its prerequisite when it is constructed. The collected pointers lead
 * into the message, so both passes run within one call while the message is alive.
 */
#include "net/Factory/CraftingFactory.h"

#include "net/Factory/ConversionError.h"

using Domain::Environment::CraftingData;
using Domain::Environment::CraftingFurnitureTypeEnum;
using Domain::Environment::CraftingLevelData;

namespace {

using LevelPtr = std::shared_ptr<CraftingLevelData>;

// The prerequisite may be null. The effect type is stored as sent, next to the list order derived
// from it.
std::shared_ptr<CraftingData> MakeCraft(const ::Craft& craft, LevelPtr parent) {
    return std::make_shared<CraftingData>(
        craft.craft_id(), craft.craft_name(), craft.craft_description(),
        CraftingFactory::ToCraftingFurnitureTypeEnum(craft.craft_category()), craft.craft_effect_type(),
        CraftingFactory::MappingOrderByEffectType(&craft), std::move(parent));
}

// `level`, its upgrade's prerequisite, that one's prerequisite and so on, nearest first; ends at a level
// without an upgrade, an upgrade without a prerequisite, or the depth limit.
std::vector<const ::CraftLevel*> FollowChain(const ::CraftLevel* level) {
    std::vector<const ::CraftLevel*> chain;
    // A line of 70 levels yields the first 64; the rest are not visited.
    while (level && chain.size() < CraftingFactory::MAX_CRAFT_CHAIN) {
        chain.push_back(level);
        // Both presence tests are needed to end the walk: an unset record reads as a default
        // instance, never as a null pointer, so the loop would otherwise keep adding empty levels
        // up to the limit.
        if (!level->has_craft() || !level->craft().has_parent_craft_level()) break;
        level = &level->craft().parent_craft_level();
    }
    return chain;
}

// Converts the chain from its deepest level up, so each upgrade finds its prerequisite made; returns the
// nearest level (none when it has no upgrade).
LevelPtr BuildChain(const std::vector<const ::CraftLevel*>& chain) {
    LevelPtr converted;
    // For a chain A, B, C the objects are made in the order C, B, A: the craft of B receives C,
    // the craft of A receives B, and A is returned.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ::CraftLevel& level = **it;
        // Only the last link can lack an upgrade, since FollowChain stops there. It is skipped,
        // and the upgrade that named it ends up without a prerequisite.
        if (!level.has_craft()) {
            converted = nullptr;
            continue;
        }
        // The deepest level of a chain cut at the limit keeps no prerequisite.
        auto craft = MakeCraft(level.craft(), std::move(converted));
        // The previous level has already been moved into `craft`, so the craft must be made before
        // this assignment replaces `converted`.
        converted = std::make_shared<CraftingLevelData>(
            level.craft_level_id(), level.craft_level(), level.craft_level_effect(),
            level.craft_level_effect2(), level.craft_level_token_amount(), level.craft_level_furni_path(),
            level.craft_level_thumbnail_path(), std::move(craft), !level.craft_log_buy(), level.level_max());
    }
    return converted;
}

std::vector<LevelPtr> ConvertAll(const google::protobuf::RepeatedPtrField<::CraftLevel>& levels) {
    std::vector<LevelPtr> result;
    result.reserve(static_cast<size_t>(levels.size()));
    for (const ::CraftLevel& level : levels) {
        // Each list entry builds its own chain, so two entries with the same prerequisite get
        // separate objects for it.
        if (auto converted = CraftingFactory::ToCraftingLevelData(&level))
            result.push_back(std::move(converted));
    }
    return result;
}

}  // namespace

std::vector<LevelPtr> CraftingFactory::ToCraftLogs(const Response& response) {
    Networks::Factory::Require(response.has_craft_log(), "Response.craft_log");
    return ConvertAll(response.craft_log().craft_levels());
}

std::vector<LevelPtr> CraftingFactory::ToCraftRooms(const Response& response) {
    Networks::Factory::Require(response.has_craft_level_plant(), "Response.craft_level_plant");
    return ConvertAll(response.craft_level_plant().craft_levels());
}

LevelPtr CraftingFactory::ToCraftingLevelData(const ::CraftLevel* level) {
    if (!level || !level->has_craft()) return nullptr;
    return BuildChain(FollowChain(level));
}

std::shared_ptr<CraftingData> CraftingFactory::ToCraftingData(const ::Craft* craft) {
    if (!craft) return nullptr;
    // The given craft is no link of the chain itself, so up to MAX_CRAFT_CHAIN levels can hang
    // below it. A prerequisite level without an upgrade of its own comes back as null.
    LevelPtr parent =
        craft->has_parent_craft_level() ? BuildChain(FollowChain(&craft->parent_craft_level())) : nullptr;
    return MakeCraft(*craft, std::move(parent));
}

int32_t CraftingFactory::MappingOrderByEffectType(const ::Craft* craft) {
    if (!craft) return 999;
    switch (craft->craft_effect_type()) {
        case ::Craft::PLANT_POT:
            return 1;
        case ::Craft::PLANT_WATER_SPEED:
            return 2;
        case ::Craft::PLANT_WATER:
            return 3;
        case ::Craft::PLANT_PEST:
            return 4;
        case ::Craft::PLANT_DEAD:
            return 5;
        case ::Craft::PLANT_RARE:
            return 6;
        case ::Craft::PLANT_CULTIVATOR:
            return 7;
        default:
            return 999;
    }
}

CraftingFurnitureTypeEnum CraftingFactory::ToCraftingFurnitureTypeEnum(::Craft_CraftCategory category) {
    switch (category) {
        case ::Craft::FISH:
            return CraftingFurnitureTypeEnum::FISHING;
        case ::Craft::QUEST:
            return CraftingFurnitureTypeEnum::QUEST;
        default:
            return CraftingFurnitureTypeEnum::GREENHOUSE;
    }
}
