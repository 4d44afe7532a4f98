// Bait purchases, both log books, pots, their pictures and harvests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/Factory/ConversionError.h"
#include "net/Factory/FishingFactory.h"
#include "net/Factory/PlantingFactory.h"
#include "shell/SpriteLoader.h"

using Networks::Factory::ConversionError;
using Networks::Factory::ErrorType;

namespace {

::Fish FishRecord(uint64_t id, int32_t count, ::RarityCategory category = ::COMMON) {
    ::Fish fish;
    fish.set_fish_id(id);
    fish.set_fish_name("fish " + std::to_string(id));
    fish.set_fish_path("fish_" + std::to_string(id));
    fish.set_fish_category(category);
    fish.set_fish_log_count(count);
    return fish;
}

::Plant PlantRecord(::RarityCategory category, std::string path = "Rose") {
    ::Plant plant;
    plant.set_plant_id(8);
    // The blanks, tab and newline around the name are there for the conversion to trim. The
    // expected "Red Rose" loses both ends but keeps its inner space.
    plant.set_plant_name("  Red Rose \t\n");
    plant.set_plant_path(std::move(path));
    plant.set_plant_category(category);
    plant.set_plant_log_count(2);
    plant.mutable_plant_end_date_time()->set_seconds(1800000000);
    plant.mutable_plant_end_date_time()->set_nanos(5);
    return plant;
}

::Pot PotRecord(int32_t level, const ::Plant* plant) {
    ::Pot pot;
    pot.set_pot_index(3);
    pot.set_pot_state(::Pot::GROW);
    pot.set_pot_minute_left(42);
    pot.set_pot_water(2000);
    pot.set_pot_pest(1);
    pot.set_grow_level(level);
    pot.set_grow_coin_reward(30);
    if (plant) *pot.mutable_plant() = *plant;
    return pot;
}

// Records the picture and template names a pot asks for.
struct RecordingLoader : SpriteLoader {
    // The recorder installs itself as the shared loader for as long as it lives, and the
    // destructor sets null so that no later call reaches a destroyed object. Two recorders must
    // not overlap, since the first to go would unregister the other.
    RecordingLoader() { SpriteLoader::SetInstance(this); }
    ~RecordingLoader() override { SpriteLoader::SetInstance(nullptr); }
    std::shared_ptr<engine::Sprite> LoadPlantThumbnail(std::string_view path) override {
        calls.push_back("sprite:" + std::string(path));
        return nullptr;
    }
    engine::Template LoadPlantUIObjectThumbnail(std::string_view path) override {
        calls.push_back("ui:" + std::string(path));
        return {};
    }
    engine::Template LoadPlantObjectOnPotThumbnail(std::string_view path) override {
        calls.push_back("pot:" + std::string(path));
        return {};
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(FishingFactoryTest, BaitPurchaseNamesItsBalanceAndCast) {
    Response response;
    auto& answer = *response.mutable_fish_bait_buy();
    answer.set_error(::NONE);
    answer.set_currency_post_balance(120);
    answer.set_currency_type(::CASH);
    answer.mutable_fish_cast()->set_fish_cast_id(5);
    const auto bought = FishingFactory::ToFishingBuyBaitResult(response);
    EXPECT_EQ(bought.Error, ErrorType::None);
    EXPECT_EQ(bought.CurrencyValue, 120);
    EXPECT_TRUE(bought.IsCash);
    ASSERT_TRUE(bought.FishCast);
    EXPECT_EQ(bought.FishCast->fish_cast_id(), 5u);

    answer.set_currency_type(static_cast<::CurrencyType>(7));  // anything but CASH is coin
    EXPECT_FALSE(FishingFactory::ToFishingBuyBaitResult(response).IsCash);

    // The error is still NONE, and a purchase that succeeded has to bring its cast, so this
    // throws. With an error set, the same missing cast is accepted and FishCast stays empty; look
    // at Error before using it.
    answer.clear_fish_cast();
    EXPECT_THROW(FishingFactory::ToFishingBuyBaitResult(response), ConversionError);
    answer.set_error(::INSUFFICIENT_CASH);
    const auto refused = FishingFactory::ToFishingBuyBaitResult(response);
    EXPECT_EQ(refused.Error, ErrorType::InsufficientCash);
    EXPECT_FALSE(refused.FishCast);
}

TEST(FishingFactoryTest, FishBookKeepsOrderOwnershipAndClaimedRewards) {
    Response response;
    auto& book = *response.mutable_log_book();
    book.set_user_id(5000);
    *book.add_fishes() = FishRecord(1, 0);
    *book.add_fishes() = FishRecord(2, 3, ::RARE);
    book.add_fish_rewards(::RARE);
    book.add_fish_rewards(::SEASONAL);
    const auto result = FishingFactory::ToFishLogsResult(response);
    EXPECT_EQ(result->UserOwnerID, 5000u);
    ASSERT_EQ(result->FishLogs().size(), 2u);
    EXPECT_EQ(result->FishLogs()[0]->Fish.fish_id(), 1u);
    // Ownership comes from the log count at the time the entry is made: 0 means not owned, 3 means
    // owned.
    EXPECT_FALSE(result->FishLogs()[0]->IsOwn());
    EXPECT_TRUE(result->FishLogs()[1]->IsOwn());
    EXPECT_FALSE(result->FishLogs()[1]->IsNew);
    EXPECT_TRUE(result->RewardRare);
    EXPECT_FALSE(result->RewardTrash);
    EXPECT_FALSE(result->RewardCommon);

    result->SetRewardTrashTo(true);
    result->SetRewardRareTo(false);
    EXPECT_TRUE(result->RewardTrash);
    EXPECT_FALSE(result->RewardRare);

    // A first catch is new; the entry keeps the ownership it was made with.
    auto& uncaught = *result->FishLogs()[0];
    // IsNew looks at the count held before the update. It goes from 0 to 1 here, hence new; the
    // other entry goes from 3 to 4 and is not. The fish itself is replaced, so its count reads 1
    // although IsOwn still says false.
    uncaught.UpdateToNew(FishRecord(1, 1));
    EXPECT_TRUE(uncaught.IsNew);
    EXPECT_FALSE(uncaught.IsOwn());
    EXPECT_EQ(uncaught.Fish.fish_log_count(), 1);
    auto& caught = *result->FishLogs()[1];
    caught.UpdateToNew(FishRecord(2, 4));
    EXPECT_FALSE(caught.IsNew);
}

TEST(PlantingFactoryTest, PlantBookReadsCommonAndRareRewardsOnly) {
    Response response;
    auto& book = *response.mutable_log_book();
    book.set_user_id(7);
    *book.add_plants() = PlantRecord(::COMMON);
    book.add_plant_rewards(::SEASONAL);
    // SEASONAL is in the answer, yet RewardSeasonal stays false after the conversion. In the plant
    // book that flag is raised through SetRewardSeasonalTo, as happens further down.
    const auto seasonalOnly = PlantingFactory::ToPlantLogsResult(response);
    EXPECT_FALSE(seasonalOnly->RewardCommon);
    EXPECT_FALSE(seasonalOnly->RewardRare);
    EXPECT_FALSE(seasonalOnly->RewardSeasonal);
    ASSERT_EQ(seasonalOnly->PlantLogs().size(), 1u);
    EXPECT_TRUE(seasonalOnly->PlantLogs()[0]->IsOwn());
    EXPECT_EQ(seasonalOnly->PlantLogs()[0]->Plant->PlantName, "Red Rose");

    book.add_plant_rewards(::COMMON);
    book.add_plant_rewards(::RARE);
    const auto claimed = PlantingFactory::ToPlantLogsResult(response);
    EXPECT_TRUE(claimed->RewardCommon);
    EXPECT_TRUE(claimed->RewardRare);
    claimed->SetRewardSeasonalTo(true);
    EXPECT_TRUE(claimed->RewardSeasonal);

    auto& entry = *claimed->PlantLogs()[0];
    // A null wire plant converts to an empty plant, which serves here as a replacement with no
    // harvests. The first update finds a count of 2 in the entry, so it is not new; the second
    // finds the empty plant left by the first, so it is. IsOwn keeps its answer from construction.
    entry.UpdateToNew(PlantingFactory::ToPlantModel(nullptr));
    EXPECT_FALSE(entry.IsNew);  // it had been harvested before
    entry.UpdateToNew(PlantingFactory::ToPlantModel(nullptr));
    EXPECT_TRUE(entry.IsNew);
    EXPECT_TRUE(entry.IsOwn());
}

TEST(PlantingFactoryTest, PotsAndTheirPlants) {
    const ::Plant rose = PlantRecord(::RARE);
    const ::Pot wire = PotRecord(6, &rose);
    const auto pot = PlantingFactory::ToPotModel(&wire);
    ASSERT_TRUE(pot);
    EXPECT_EQ(pot->UniqueIDOfPot, 3);
    EXPECT_EQ(pot->PotStateEnum, PotStateEnum::GROW);
    EXPECT_EQ(pot->PotMinuteLeft, 42);
    EXPECT_EQ(pot->PotWaterLevel, 2000);
    EXPECT_EQ(pot->PotPestCount, 1);
    EXPECT_EQ(pot->PotGrowLevel, 6);
    EXPECT_EQ(pot->PotGrowCoinReward, 30);
    const auto& plant = pot->CurrentPlant;
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->UniqueID, 8u);
    EXPECT_EQ(plant->PlantPath, "Rose");
    EXPECT_EQ(plant->PlantName, "Red Rose");
    EXPECT_EQ(plant->PlantLogCount, 2);
    EXPECT_EQ(plant->PlantRarityCategory, ::RARE);
    EXPECT_TRUE(plant->IsAlienPlant);
    EXPECT_EQ(plant->EndTime.seconds(), 1800000000);

    // The two conversions treat null differently: a null pot gives a null pointer, while a null
    // plant gives a usable model with id 0, empty texts, COMMON rarity and an end time of 1 second
    // rather than 0.
    EXPECT_FALSE(PlantingFactory::ToPotModel(nullptr));
    const auto empty = PlantingFactory::ToPlantModel(nullptr);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->UniqueID, 0u);
    EXPECT_EQ(empty->PlantPath, "");
    EXPECT_EQ(empty->PlantName, "");
    EXPECT_EQ(empty->PlantRarityCategory, ::COMMON);
    EXPECT_FALSE(empty->IsAlienPlant);
    EXPECT_EQ(empty->EndTime.seconds(), 1);
    // A pot from the wire without a plant still gets the empty plant, so CurrentPlant can be read
    // here without a null check. A PotModel built from an index alone is different: its
    // CurrentPlant is null and its state UNABLE.
    const ::Pot bare = PotRecord(1, nullptr);
    EXPECT_EQ(PlantingFactory::ToPotModel(&bare)->CurrentPlant->PlantPath, "");

    const PotModel placeholder(9);
    EXPECT_EQ(placeholder.UniqueIDOfPot, 9);
    EXPECT_EQ(placeholder.PotStateEnum, PotStateEnum::UNABLE);
    EXPECT_EQ(placeholder.PotGrowLevel, 0);
    EXPECT_FALSE(placeholder.CurrentPlant);

    google::protobuf::RepeatedPtrField<::Pot> pots;
    *pots.Add() = PotRecord(2, &rose);
    *pots.Add() = PotRecord(3, nullptr);
    pots.Mutable(1)->set_pot_index(3);
    const auto list = PlantingFactory::ToListPotAdd(pots);
    // Both pots carry index 3 and both come through, so equal indexes are not merged. The levels 2
    // and 3 tell the entries apart and show the order.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->PotGrowLevel, 2);
    EXPECT_EQ(list[1]->PotGrowLevel, 3);
}

TEST(PlantingFactoryTest, PotStatesOutsideTheirNamesAreEmpty) {
    const std::vector<std::pair<int, PotStateEnum>> cases = {
        {0, PotStateEnum::GROW}, {1, PotStateEnum::PAUSE}, {2, PotStateEnum::DEAD},
        {3, PotStateEnum::NONE}, {7, PotStateEnum::NONE},  {-2, PotStateEnum::NONE},
    };
    for (const auto& [wire, expected] : cases) {
        // The cast lets numbers outside the three mapped states, such as 7 or -2, reach the
        // conversion. They come out as NONE instead of throwing.
        EXPECT_EQ(PlantingFactory::ConvertToPotStateEnum(static_cast<::Pot_PotState>(wire)), expected)
            << wire;
    }
}

TEST(PotModelTest, PictureNamesByRarityAndLevel) {
    struct Case {
        ::RarityCategory rarity;
        int32_t level;
        std::string picture;
    };
    // A common plant shows a seed up to level 2, then suffix _01 for levels 3 to 5, _02 for 6 to 9
    // and _03 at 10. A rare one leaves the seed at level 2 and climbs to _06. A mystery plant
    // follows the common steps, except that it too has left the seed at level 2. Level 11, like -1
    // for a common plant, falls back to Seed_01.
    const std::vector<Case> cases = {
        {::COMMON, 0, "Seed_01"},   {::COMMON, 1, "Seed_01"},   {::COMMON, 2, "Seed_02"},
        {::COMMON, 3, "Rose_01"},   {::COMMON, 5, "Rose_01"},   {::COMMON, 6, "Rose_02"},
        {::COMMON, 7, "Rose_02"},   {::COMMON, 9, "Rose_02"},   {::COMMON, 10, "Rose_03"},
        {::COMMON, 11, "Seed_01"},  {::COMMON, -1, "Seed_01"},  {::RARE, 1, "Seed_01"},
        {::RARE, 2, "Rose_01"},     {::RARE, 4, "Rose_02"},     {::RARE, 7, "Rose_04"},
        {::RARE, 8, "Rose_05"},     {::RARE, 10, "Rose_06"},    {::RARE, 11, "Seed_01"},
        {::TRASH, 6, "Rose_04"},    {::SEASONAL, 9, "Rose_05"}, {::MYSTERY, 1, "Seed_01"},
        {::MYSTERY, 2, "Rose_01"},  {::MYSTERY, 5, "Rose_01"},  {::MYSTERY, 6, "Rose_02"},
        {::MYSTERY, 7, "Rose_02"},  {::MYSTERY, 9, "Rose_02"},  {::MYSTERY, 10, "Rose_03"},
        {::MYSTERY, 11, "Seed_01"},
    };
    for (const auto& c : cases) {
        const ::Plant plant = PlantRecord(c.rarity);
        const ::Pot wire = PotRecord(c.level, &plant);
        EXPECT_EQ(PlantingFactory::ToPotModel(&wire)->PlantPathByLevel(), c.picture)
            << "rarity " << c.rarity << " level " << c.level;
    }
    // Level 6 would pick a grown picture if there were a plant. With a null CurrentPlant there is
    // no path to build on, so the seed is returned.
    PotModel unplanted(0, PotStateEnum::GROW, 0, 0, 0, 6, 0, nullptr);
    EXPECT_EQ(unplanted.PlantPathByLevel(), "Seed_01");

    // The log book's grown picture counts a mystery plant as alien, unlike its pot pictures.
    EXPECT_EQ(PlantingFactory::ToPlantModel(nullptr)->PlantPathByMaxLevel(), "_03");
    const ::Plant mystery = PlantRecord(::MYSTERY);
    EXPECT_EQ(PlantingFactory::ToPlantModel(&mystery)->PlantPathByMaxLevel(), "Rose_06");
    // At full growth a mystery plant ends in _06 and a common one in _03. The empty plant gave a
    // bare "_03" because its path is empty and its rarity COMMON.
    const ::Plant common = PlantRecord(::COMMON);
    EXPECT_EQ(PlantingFactory::ToPlantModel(&common)->PlantPathByMaxLevel(), "Rose_03");
}

TEST(PotModelTest, LoadersAreAskedForThePictureOfTheLevel) {
    RecordingLoader loader;
    const ::Plant plant = PlantRecord(::RARE, "Tulip");
    const ::Pot wire = PotRecord(7, &plant);
    const auto pot = PlantingFactory::ToPotModel(&wire);
    pot->CurrentPlantSpriteWithLevel();
    pot->CurrentPlantActionObjectWithLevel();
    pot->CurrentPlantUIObjectWithLevel();
    // The picture of a dead plant has a fixed name: neither "Tulip" nor the level goes into it,
    // and it is loaded as a sprite.
    pot->CurrentPlantDie();
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"sprite:Tulip_04", "pot:Tulip_04", "ui:Tulip_04",
                                                      "sprite:PlantDie_01"}));
}

TEST(PlantingFactoryTest, HarvestsWithAndWithoutPotAndReward) {
    Response response;
    auto& answer = *response.mutable_pot_harvest();
    answer.set_success(true);
    answer.set_grow_coin_reward(30);
    answer.set_user_coin(500);
    answer.set_grow_token_reward(2);
    answer.set_user_craft_token(14);
    // With neither pot nor reward set, those parts stay empty and the log count is 0, but coins
    // and tokens are still read.
    const auto bare = PlantingFactory::ToPotHarvest(response);
    EXPECT_TRUE(bare.IsSuccess);
    EXPECT_FALSE(bare.PotModel);
    EXPECT_EQ(bare.PlantLogCount, 0);
    EXPECT_FALSE(bare.IsFurnitureReward);
    EXPECT_FALSE(bare.FunriData);
    EXPECT_FALSE(bare.AvatarItemData);
    EXPECT_EQ(bare.GrowRewardCoin, 30);
    EXPECT_EQ(bare.UserCoin, 500);
    EXPECT_EQ(bare.GrowRewardToken, 2);
    EXPECT_EQ(bare.UserToken, 14);

    const ::Plant plant = PlantRecord(::MYSTERY);
    *answer.mutable_pot() = PotRecord(10, &plant);
    auto& furni = *answer.mutable_furni();
    furni.set_furni_id(61);
    furni.mutable_category()->set_category_id(30);
    const auto withFurniture = PlantingFactory::ToPotHarvest(response);
    ASSERT_TRUE(withFurniture.PotModel);
    // The count is that of the plant in the pot, set to 2 by PlantRecord.
    EXPECT_EQ(withFurniture.PlantLogCount, 2);
    EXPECT_TRUE(withFurniture.IsFurnitureReward);
    ASSERT_TRUE(withFurniture.FunriData);
    EXPECT_EQ(withFurniture.FunriData->FurnitureId(), 61u);

    auto& avatar = *answer.mutable_avatar();  // replaces the furniture member
    avatar.set_avatar_id(12);
    avatar.mutable_category()->set_category_id(7);
    const auto withAvatar = PlantingFactory::ToPotHarvest(response);
    EXPECT_FALSE(withAvatar.IsFurnitureReward);
    EXPECT_FALSE(withAvatar.FunriData);
    ASSERT_TRUE(withAvatar.AvatarItemData);
    EXPECT_EQ(withAvatar.AvatarItemData->UniqueId, 12);

    // The pot, the coins and the avatar's id are still in the answer; the missing category alone
    // makes the whole harvest fail.
    answer.mutable_avatar()->clear_category();
    EXPECT_THROW(PlantingFactory::ToPotHarvest(response), ConversionError);
}
