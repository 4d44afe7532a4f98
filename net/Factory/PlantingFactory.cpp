/*
 * Turns wire pots, plants, harvest answers and log books into the client's models. A list goes pot
 * by pot through ToPotModel, which hands its plant to ToPlantModel; harvests and log books reuse
 * these converters, so a change there reaches those answers too. The methods hold no state. A
 * response without the payload a method reads fails in Require before anything is built, while an
 * absent pot or plant inside a harvest is an accepted case.
 */
#include "net/Factory/PlantingFactory.h"

#include <algorithm>

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/FurnitureFactory.h"

using Networks::Factory::Require;

std::vector<std::shared_ptr<PotModel>> PlantingFactory::ToListPotAdd(
    const google::protobuf::RepeatedPtrField<::Pot>& pots) {
    std::vector<std::shared_ptr<PotModel>> result;
    result.reserve(static_cast<size_t>(pots.size()));
    // The address of an element is not null, so the result has no empty entries and is as long as
    // pots.
    for (const ::Pot& pot : pots) result.push_back(ToPotModel(&pot));
    return result;
}

std::shared_ptr<PotModel> PlantingFactory::ToPotModel(const ::Pot* pot) {
    if (!pot) return nullptr;
    // has_plant() has to be asked, since plant() on a pot without one gives protobuf's default
    // message and would hide the absence from ToPlantModel.
    return std::make_shared<PotModel>(pot->pot_index(), ConvertToPotStateEnum(pot->pot_state()),
                                      pot->pot_minute_left(), pot->pot_water(), pot->pot_pest(),
                                      pot->grow_level(), pot->grow_coin_reward(),
                                      ToPlantModel(pot->has_plant() ? &pot->plant() : nullptr));
}

std::shared_ptr<PlantModel> PlantingFactory::ToPlantModel(const ::Plant* plant) {
    if (!plant) {
        // One second rather than 0, because 0 stands for no end: the empty plant thus reads as
        // ended long ago.
        google::protobuf::Timestamp oneSecondIn;
        oneSecondIn.set_seconds(1);
        return std::make_shared<PlantModel>(0, "", "", 0, oneSecondIn, ::COMMON);
    }
    // An absent end time reads as 0 seconds: no end.
    return std::make_shared<PlantModel>(plant->plant_id(), plant->plant_path(), plant->plant_name(),
                                        plant->plant_log_count(), plant->plant_end_date_time(),
                                        plant->plant_category());
}

::PotStateEnum PlantingFactory::ConvertToPotStateEnum(::Pot_PotState state) {
    switch (state) {
        case ::Pot::GROW:
            return ::PotStateEnum::GROW;
        case ::Pot::PAUSE:
            return ::PotStateEnum::PAUSE;
        case ::Pot::DEAD:
            return ::PotStateEnum::DEAD;
        default:
            return ::PotStateEnum::NONE;
    }
}

PotHarvest PlantingFactory::ToPotHarvest(const Response& response) {
    Require(response.has_pot_harvest(), "Response.pot_harvest");
    const auto& answer = response.pot_harvest();
    PotHarvest harvest;
    harvest.PotModel = ToPotModel(answer.has_pot() ? &answer.pot() : nullptr);
    // CurrentPlant is used without a check because ToPlantModel returns a model even for a pot
    // without a plant. Such a pot counts 0 logs, as does an answer without a pot.
    harvest.PlantLogCount = harvest.PotModel ? harvest.PotModel->CurrentPlant->PlantLogCount : 0;
    harvest.IsSuccess = answer.success();
    harvest.GrowRewardCoin = answer.grow_coin_reward();
    harvest.UserCoin = answer.user_coin();
    harvest.GrowRewardToken = answer.grow_token_reward();
    harvest.UserToken = answer.user_craft_token();
    // At most one reward is set in the oneof; without one, the reward fields keep the values
    // PotHarvest starts with.
    switch (answer.harvest_case()) {
        case ::Response_PotHarvest::kFurni:
            harvest.IsFurnitureReward = true;
            harvest.FunriData = Networks::Factory::FurnitureFactory::ToFurnitureData(&answer.furni());
            break;
        case ::Response_PotHarvest::kAvatar:
            harvest.AvatarItemData =
                Networks::Factory::AvatarSetFactory::ConvertToAvatarItem(&answer.avatar());
            break;
        default:
            break;
    }
    return harvest;
}

std::shared_ptr<Domain::Plants::PlantLogResult> PlantingFactory::ToPlantLogsResult(const Response& response) {
    Require(response.has_log_book(), "Response.log_book");
    const auto& book = response.log_book();
    std::vector<std::shared_ptr<Domain::Plants::PlantLog>> logs;
    logs.reserve(static_cast<size_t>(book.plants_size()));
    for (const ::Plant& plant : book.plants()) {
        logs.push_back(std::make_shared<Domain::Plants::PlantLog>(ToPlantModel(&plant), false));
    }
    // A reward counts as claimed when its category is in plant_rewards: a list holding just RARE
    // gives false for COMMON and true for RARE.
    const auto claimed = [&book](::RarityCategory category) {
        return std::find(book.plant_rewards().begin(), book.plant_rewards().end(), category) !=
               book.plant_rewards().end();
    };
    return std::make_shared<Domain::Plants::PlantLogResult>(std::move(logs), book.user_id(),
                                                            claimed(::COMMON), claimed(::RARE), false);
}
