// Crafting levels, their prerequisite chains, locks and refreshes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "net/Factory/ConversionError.h"
#include "net/Factory/CraftingFactory.h"

using Domain::Environment::CraftingFurnitureTypeEnum;
using Domain::Environment::CraftingLevelData;

namespace {

::CraftLevel Level(uint64_t id, int32_t number, ::Craft_CraftEffectType effect, bool bought = false) {
    ::CraftLevel level;
    // Gives a complete record that converts without further setup. The maximum of 10 and the PLANT
    // category are the same for any effect, quest effects included, so a test that cares about
    // either must set it itself.
    level.set_craft_level_id(id);
    level.set_craft_level(number);
    level.set_craft_log_buy(bought);
    level.set_level_max(10);
    // The upgrade id is the level id times 100, so level 12 has upgrade 1200 and a mix-up of the
    // two ids shows. Touching the craft record also makes it present; a level without it converts
    // to null.
    level.mutable_craft()->set_craft_id(id * 100);
    level.mutable_craft()->set_craft_effect_type(effect);
    level.mutable_craft()->set_craft_category(::Craft::PLANT);
    return level;
}

// A level whose upgrade needs `parent` first.
::CraftLevel Requiring(::CraftLevel level, const ::CraftLevel& parent) {
    *level.mutable_craft()->mutable_parent_craft_level() = parent;
    // The level came in by value and the parent was copied into it, so neither of the caller's
    // records changes, and later edits to the parent do not reach the returned one.
    return level;
}

// Takes the address because the converter accepts a pointer and answers null for a null one. The
// result is also null when the level has no upgrade record.
std::shared_ptr<CraftingLevelData> Convert(const ::CraftLevel& level) {
    return CraftingFactory::ToCraftingLevelData(&level);
}

}  // namespace

TEST(CraftingFactoryTest, ConvertsEveryFieldOfALevelAndItsUpgrade) {
    ::CraftLevel wire = Level(12, 3, ::Craft::PLANT_CULTIVATOR, true);
    wire.set_craft_level_thumbnail_path("icon_cultivator");
    wire.set_craft_level_furni_path("cultivator");
    // The two effects get different values so that swapping them in the conversion would be
    // noticed.
    wire.set_craft_level_effect(0.25);
    wire.set_craft_level_effect2(1.5);
    wire.set_craft_level_token_amount(40);
    auto& craft = *wire.mutable_craft();
    craft.set_craft_name("Cultivator");
    craft.set_craft_description("Grows {craftLevelEffect}% faster");
    // Replaces the helper's PLANT, so that the FISHING expected below must come from this record
    // and not from the fallback, which is GREENHOUSE.
    craft.set_craft_category(::Craft::FISH);

    const auto level = Convert(wire);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->CraftingLevelFurnitureId, 12u);
    EXPECT_EQ(level->CraftingFurnitureCurrentLevel, 3);
    EXPECT_DOUBLE_EQ(level->CraftingFurnitureLevelEffect, 0.25);
    EXPECT_DOUBLE_EQ(level->CraftingFurnitureLevel2Effect, 1.5);
    EXPECT_EQ(level->CraftingFurnitureCoinCost, 40);
    EXPECT_EQ(level->CraftingFurniturePath, "cultivator");
    EXPECT_EQ(level->CraftingFurnitureThumbnailPath, "icon_cultivator");
    // The wire says whether the level was bought and the model says whether it may be bought, so
    // the flag is inverted on the way.
    EXPECT_FALSE(level->IsAllowToBuy);  // already bought
    EXPECT_EQ(level->CraftingFurnitureMaxLevel(), 10);
    // A converted level starts unlocked; locks are set afterwards by UpdateLockToOther.
    EXPECT_FALSE(level->IsLock.Value());
    const auto& data = level->CraftingData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CraftingFurnitureId(), 1200u);
    EXPECT_EQ(data->CraftingFurnitureName(), "Cultivator");
    // The placeholder in braces passes through unfilled; the conversion does not put the effect
    // into the text.
    EXPECT_EQ(data->CraftingFurnitureDescription(), "Grows {craftLevelEffect}% faster");
    EXPECT_EQ(data->CraftingEffectType(), ::Craft::PLANT_CULTIVATOR);
    EXPECT_EQ(data->CraftingFurnitureTypeEnum(), CraftingFurnitureTypeEnum::FISHING);
    // No order was set on the record: 7 is looked up from the effect type, by the table tested
    // next.
    EXPECT_EQ(data->OrderIndex(), 7);
    EXPECT_FALSE(data->ParentCraftingLevelData);

    EXPECT_FALSE(CraftingFactory::ToCraftingLevelData(nullptr));
    EXPECT_FALSE(CraftingFactory::ToCraftingData(nullptr));
    ::CraftLevel craftless;
    // An id alone is not enough: without the upgrade record the whole level converts to null
    // instead of an object with an empty upgrade.
    craftless.set_craft_level_id(1);
    EXPECT_FALSE(Convert(craftless));
}

TEST(CraftingFactoryTest, OrderAndActivityByTheirTables) {
    // Pairs of raw effect number and display position. The known effects take the positions 1 to
    // 7, once each, and do not follow the numeric order of the effects. Everything else gets 999,
    // which sorts behind them.
    const std::vector<std::pair<int, int32_t>> orders = {
        {0, 1}, {7, 2},   {1, 3},   {2, 4},    {3, 5},    {4, 6},
        {6, 7}, {5, 999}, {8, 999}, {10, 999}, {17, 999}, {-1, 999},
    };
    for (const auto& [effect, order] : orders) {
        ::Craft craft;
        craft.set_craft_effect_type(static_cast<::Craft_CraftEffectType>(effect));
        EXPECT_EQ(CraftingFactory::MappingOrderByEffectType(&craft), order) << "effect " << effect;
    }
    EXPECT_EQ(CraftingFactory::MappingOrderByEffectType(nullptr), 999);

    // Only 0 and 2 lead away from the greenhouse. Numbers outside the table, such as 3 and -4,
    // fall back to it, so an unexpected category still yields a usable activity.
    const std::vector<std::pair<int, CraftingFurnitureTypeEnum>> activities = {
        {0, CraftingFurnitureTypeEnum::FISHING},     {1, CraftingFurnitureTypeEnum::GREENHOUSE},
        {2, CraftingFurnitureTypeEnum::QUEST},       {3, CraftingFurnitureTypeEnum::GREENHOUSE},
        {-4, CraftingFurnitureTypeEnum::GREENHOUSE},
    };
    for (const auto& [category, expected] : activities) {
        EXPECT_EQ(CraftingFactory::ToCraftingFurnitureTypeEnum(static_cast<::Craft_CraftCategory>(category)),
                  expected)
            << category;
    }
}

TEST(CraftingFactoryTest, ListsKeepWireOrderAndLeaveOutLevelsWithoutUpgrade) {
    Response log;
    *log.mutable_craft_log()->add_craft_levels() = Level(1, 1, ::Craft::PLANT_POT);
    // This entry has an id but no upgrade. It is dropped without leaving a null in its place, so
    // level 3 moves up to index 1.
    log.mutable_craft_log()->add_craft_levels()->set_craft_level_id(2);
    *log.mutable_craft_log()->add_craft_levels() = Level(3, 2, ::Craft::QUEST_HP);
    const auto levels = CraftingFactory::ToCraftLogs(log);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->CraftingLevelFurnitureId, 1u);
    EXPECT_EQ(levels[1]->CraftingLevelFurnitureId, 3u);

    Response plant;
    *plant.mutable_craft_level_plant()->add_craft_levels() = Level(4, 1, ::Craft::PLANT_POT);
    EXPECT_EQ(CraftingFactory::ToCraftRooms(plant).size(), 1u);
    // A missing plant record is an error, not an empty list, even though the response does carry
    // levels in its craft log.
    EXPECT_THROW(CraftingFactory::ToCraftRooms(log), Networks::Factory::ConversionError);
}

TEST(CraftingFactoryTest, PrerequisiteChainsAreFollowedAndCutAtTheLimit) {
    // Built from the innermost prerequisite outwards, because Requiring copies the parent as it
    // stands: top must receive a middle that already holds root.
    const ::CraftLevel root = Level(1, 2, ::Craft::PLANT_POT);
    const ::CraftLevel middle = Requiring(Level(2, 1, ::Craft::PLANT_WATER), root);
    const ::CraftLevel top = Requiring(Level(3, 4, ::Craft::PLANT_PEST), middle);
    const auto level = Convert(top);
    const auto parent = level->CraftingData()->ParentCraftingLevelData;
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->CraftingLevelFurnitureId, 2u);
    const auto grandParent = parent->CraftingData()->ParentCraftingLevelData;
    ASSERT_TRUE(grandParent);
    EXPECT_EQ(grandParent->CraftingLevelFurnitureId, 1u);
    EXPECT_FALSE(grandParent->CraftingData()->ParentCraftingLevelData);

    // A prerequisite without its upgrade converts to none.
    ::CraftLevel craftless;
    craftless.set_craft_level_id(9);
    // The level itself still converts; only its link to the prerequisite stays null.
    EXPECT_FALSE(Convert(Requiring(Level(5, 1, ::Craft::PLANT_RARE), craftless))
                     ->CraftingData()
                     ->ParentCraftingLevelData);

    // A chain far deeper than the server nests is held to its first levels, without recursion.
    ::CraftLevel deep = Level(1000, 1, ::Craft::QUEST_HP);
    // Wraps the chain 100 times, so deep ends up as level 900, which needs 901, and so on down to
    // 1000: 101 levels in all. The ids rise by one per step inwards, which lets the last id
    // reached tell where the cut was made.
    for (uint64_t id = 999; id >= 900; --id) deep = Requiring(Level(id, 1, ::Craft::QUEST_HP), deep);
    auto link = Convert(deep);
    size_t depth = 0;
    uint64_t lastId = 0;
    // Counts the starting level too, so the limit covers the whole chain and not just the
    // prerequisites.
    while (link) {
        ++depth;
        lastId = link->CraftingLevelFurnitureId;
        link = link->CraftingData()->ParentCraftingLevelData;
    }
    EXPECT_EQ(depth, CraftingFactory::MAX_CRAFT_CHAIN);
    // With the first level at 900, a limit of n must end at 900 + n - 1. This proves that the
    // outer levels are kept and the innermost ones cut, which the depth alone would not show.
    EXPECT_EQ(lastId, 900u + CraftingFactory::MAX_CRAFT_CHAIN - 1);

    // An upgrade on its own follows its prerequisites the same way.
    const auto craft = CraftingFactory::ToCraftingData(&top.craft());
    ASSERT_TRUE(craft->ParentCraftingLevelData);
    EXPECT_EQ(craft->ParentCraftingLevelData->CraftingLevelFurnitureId, 2u);
}

TEST(CraftingLevelDataTest, LocksFollowThePrerequisiteOfTheSameEffect) {
    // Greenhouse upgrades needing pot level 3; a quest upgrade needing a quest level 3.
    const ::CraftLevel potLevel3 = Level(50, 3, ::Craft::PLANT_POT);
    const ::CraftLevel questLevel3 = Level(60, 3, ::Craft::QUEST_HP);
    // Water needs the pot at level 3 and pest needs it at level 2, so a single pot level can
    // unlock one and leave the other locked.
    auto water = Convert(Requiring(Level(1, 1, ::Craft::PLANT_WATER), potLevel3));
    auto pest = Convert(Requiring(Level(2, 1, ::Craft::PLANT_PEST), Level(51, 2, ::Craft::PLANT_POT)));
    auto quest = Convert(Requiring(Level(3, 1, ::Craft::QUEST_WEAPON), questLevel3));
    auto free = Convert(Level(4, 1, ::Craft::PLANT_RARE));
    // Locked by hand: conversion leaves levels unlocked, so an update that wrongly opened these
    // two would show.
    quest->IsLock.SetValue(true);
    free->IsLock.SetValue(true);
    // The null entry is deliberate: the update has to skip it.
    const std::vector<std::shared_ptr<CraftingLevelData>> shown = {water, pest, quest, free, nullptr};

    struct Case {
        int32_t potLevel;
        bool potBought;
        bool waterLocked;
        bool pestLocked;
    };
    const std::vector<Case> cases = {
        {2, false, true, true},    // pest needs 2: equal while still for sale stays locked
        {2, true, true, false},    // equal and bought unlocks
        {3, false, true, false},   // water needs 3: equal while for sale stays locked
        {3, true, false, false},   // bought: unlocked
        {4, false, false, false},  // past the requirement
        {1, true, true, true},
    };
    // A level opens when the pot is past the required level, or equal to it and bought; being
    // bought does not help below it. Water and pest keep their locks from one case to the next, so
    // the table also checks both directions: after pot 4 has opened both, pot 1 must lock them
    // again.
    for (const auto& c : cases) {
        // The pot's id 70 matches neither prerequisite id, 50 or 51. The match is made on the
        // effect type, PLANT_POT, and then the level numbers are compared.
        auto pot = Convert(Level(70, c.potLevel, ::Craft::PLANT_POT, c.potBought));
        pot->UpdateLockToOther(shown);
        EXPECT_EQ(water->IsLock.Value(), c.waterLocked) << "pot " << c.potLevel << " bought " << c.potBought;
        EXPECT_EQ(pest->IsLock.Value(), c.pestLocked) << "pot " << c.potLevel << " bought " << c.potBought;
        // Another group's prerequisite and a level without one are left alone.
        EXPECT_TRUE(quest->IsLock.Value());
        EXPECT_TRUE(free->IsLock.Value());
    }
}

TEST(CraftingLevelDataTest, UpdateCopiesTheNewerLevelAndFiresOnce) {
    auto held = Convert(Level(1, 2, ::Craft::PLANT_WATER));
    // Locked beforehand, because the newer level is unlocked and a copied lock would otherwise
    // look the same as a kept one.
    held->IsLock.SetValue(true);
    // Kept to compare the pointer afterwards: the update must leave the very same upgrade object
    // in place, although the newer level belongs to another one.
    const auto upgrade = held->CraftingData();
    ::CraftLevel newerWire = Level(2, 3, ::Craft::PLANT_PEST, true);
    newerWire.set_level_max(20);
    newerWire.set_craft_level_effect(2.5);
    newerWire.set_craft_level_effect2(7.0);
    newerWire.set_craft_level_token_amount(80);
    newerWire.set_craft_level_furni_path("pest-3");
    newerWire.set_craft_level_thumbnail_path("pest-3-icon");
    const auto newer = Convert(newerWire);

    int fired = 0;
    auto subscription = held->UpdateSubject.Subscribe([&fired](engine::rx::Unit) { ++fired; });
    // The values are written into the existing object, so whoever holds this pointer sees them
    // without fetching it again. One notification stands for the whole copy, not one per field.
    held->Update(*newer);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(held->CraftingLevelFurnitureId, 2u);
    EXPECT_EQ(held->CraftingFurnitureCurrentLevel, 3);
    EXPECT_DOUBLE_EQ(held->CraftingFurnitureLevelEffect, 2.5);
    EXPECT_DOUBLE_EQ(held->CraftingFurnitureLevel2Effect, 7.0);
    EXPECT_EQ(held->CraftingFurnitureCoinCost, 80);
    EXPECT_EQ(held->CraftingFurniturePath, "pest-3");
    EXPECT_EQ(held->CraftingFurnitureThumbnailPath, "pest-3-icon");
    EXPECT_FALSE(held->IsAllowToBuy);
    // The upgrade, the maximum and the lock stay.
    EXPECT_EQ(held->CraftingData(), upgrade);
    // The newer level carries a maximum of 20, which is ignored.
    EXPECT_EQ(held->CraftingFurnitureMaxLevel(), 10);
    EXPECT_TRUE(held->IsLock.Value());
}

TEST(CraftingBuyResultTest, OutcomeAloneOrTheBoughtLevel) {
    // A refusal is built from its error alone. The level is null and the token count is 0, which
    // here is just the default, so check ErrorType before reading either.
    const Domain::Environment::CraftingBuyResult refused(
        Networks::Factory::ErrorType::InsufficientCraftToken);
    EXPECT_EQ(refused.ErrorType, Networks::Factory::ErrorType::InsufficientCraftToken);
    EXPECT_FALSE(refused.CraftingLevelFurnitureData);
    EXPECT_EQ(refused.UserToken, 0);

    auto level = Convert(Level(1, 2, ::Craft::PLANT_WATER));
    const Domain::Environment::CraftingBuyResult bought(level, 35, nullptr);
    // This constructor takes no error and sets None, which is how a caller tells a purchase from a
    // refusal.
    EXPECT_EQ(bought.ErrorType, Networks::Factory::ErrorType::None);
    // Compares pointers: the result shares the level it was given and does not copy it.
    EXPECT_EQ(bought.CraftingLevelFurnitureData, level);
    EXPECT_EQ(bought.UserToken, 35);
    EXPECT_FALSE(bought.AvatarCraftingHaveReward);
}
