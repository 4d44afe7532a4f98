#pragma once
// Greenhouse pots, their plants, the pictures a growing plant shows, and the answer to a harvest.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <google/protobuf/timestamp.pb.h>

#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "protocol/protocol.pb.h"

// The state of a pot: UNABLE a placeholder no server pot has filled yet, NONE an empty pot (also every wire
// state other than GROW, PAUSE and DEAD).
enum class PotStateEnum : int32_t { UNABLE = -2, NONE = -1, GROW = 0, PAUSE = 1, DEAD = 2 };

class PlantModel {
public:
    // The name is trimmed of white space at both ends; every rarity but COMMON is alien.
    PlantModel(uint64_t uniqueId, std::string plantPath, std::string plantName, int32_t plantLogCount,
               google::protobuf::Timestamp endTime, ::RarityCategory plantRarityCategory);

    // The fully grown picture the log book shows: "_06" for an alien plant, else "_03".
    std::string PlantPathByMaxLevel() const;

    uint64_t UniqueID;
    std::string PlantPath;  // picture names are built from it
    std::string PlantName;
    int32_t PlantLogCount;  // how many the player has harvested
    ::RarityCategory PlantRarityCategory;
    bool IsAlienPlant;
    google::protobuf::Timestamp EndTime;
};

class PotModel {
public:
    // The dead-plant picture.
    static constexpr std::string_view PLANT_DIE_PICTURE = "PlantDie_01";

    // A placeholder for a pot position that no server pot has filled: UNABLE, all numbers 0, no plant.
    explicit PotModel(int32_t uniqueIdOfPot);
    PotModel(int32_t uniqueIdOfPot, ::PotStateEnum potStateEnum, int32_t potMinuteLeft, int32_t potWaterLevel,
             int32_t potPestCount, int32_t potGrowLevel, int32_t potGrowCoinReward,
             std::shared_ptr<PlantModel> currentPlant);

    // The picture name for the current growth level (the seed pictures below level 2 and past 10).
    std::string PlantPathByLevel() const;
    // The plant picture of that name.
    std::shared_ptr<engine::Sprite> CurrentPlantSpriteWithLevel() const;
    // The animated plant placed on the pot in the world.
    engine::Template CurrentPlantActionObjectWithLevel() const;
    // The animated plant of the pot window.
    engine::Template CurrentPlantUIObjectWithLevel() const;
    // The dead-plant picture.
    std::shared_ptr<engine::Sprite> CurrentPlantDie() const;

    int32_t UniqueIDOfPot;  // the pot index
    ::PotStateEnum PotStateEnum;
    int32_t PotMinuteLeft;
    int32_t PotWaterLevel;
    int32_t PotPestCount;
    int32_t PotGrowLevel;       // 1 to 10
    int32_t PotGrowCoinReward;  // coins paid when harvested now
    std::shared_ptr<PlantModel> CurrentPlant;

private:
    std::string _emptyPotPicture = "Seed_01";
    std::string _seededPotPicture = "Seed_02";
};

// The answer to harvesting or selling a pot.
struct PotHarvest {
    bool IsSuccess = false;
    bool IsFurnitureReward = false;
    std::shared_ptr<Domain::Environment::FurnitureData> FunriData;  // a furniture reward
    std::shared_ptr<Domain::Avatar::AvatarItem> AvatarItemData;     // an avatar item reward
    std::shared_ptr<::PotModel> PotModel;                           // the pot after the harvest
    int32_t PlantLogCount = 0;
    // Coins and tokens paid, and the new balances.
    int32_t GrowRewardCoin = 0;
    int32_t UserCoin = 0;
    int32_t GrowRewardToken = 0;
    int32_t UserToken = 0;
};
