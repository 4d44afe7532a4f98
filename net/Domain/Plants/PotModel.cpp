/*
 * Turns a pot's plant and growth level into a picture name, and that name into a loaded sprite or
 * template. The three level-based loaders share PlantPathByLevel, so a change to its level ranges
 * shows in the thumbnail, on the pot and in the pot window alike. Rarity chooses which numbered
 * pictures a plant runs through.
 */
#include "net/Domain/Plants/PotModel.h"

#include <utility>

#include "foundation/StringExtension.h"
#include "shell/SpriteLoader.h"

// IsAlienPlant is worked out once here, so changing PlantRarityCategory later does not update it.
PlantModel::PlantModel(uint64_t uniqueId, std::string plantPath, std::string plantName, int32_t plantLogCount,
                       google::protobuf::Timestamp endTime, ::RarityCategory plantRarityCategory)
    : UniqueID(uniqueId),
      PlantPath(std::move(plantPath)),
      PlantName(Utils::StringExtension::Trim(plantName)),
      PlantLogCount(plantLogCount),
      PlantRarityCategory(plantRarityCategory),
      IsAlienPlant(plantRarityCategory != ::COMMON),
      EndTime(std::move(endTime)) {}

std::string PlantModel::PlantPathByMaxLevel() const {
    return PlantPath + (IsAlienPlant ? "_06" : "_03");
}

PotModel::PotModel(int32_t uniqueIdOfPot)
    : PotModel(uniqueIdOfPot, ::PotStateEnum::UNABLE, 0, 0, 0, 0, 0, nullptr) {}

PotModel::PotModel(int32_t uniqueIdOfPot, ::PotStateEnum potStateEnum, int32_t potMinuteLeft,
                   int32_t potWaterLevel, int32_t potPestCount, int32_t potGrowLevel,
                   int32_t potGrowCoinReward, std::shared_ptr<PlantModel> currentPlant)
    : UniqueIDOfPot(uniqueIdOfPot),
      PotStateEnum(potStateEnum),
      PotMinuteLeft(potMinuteLeft),
      PotWaterLevel(potWaterLevel),
      PotPestCount(potPestCount),
      PotGrowLevel(potGrowLevel),
      PotGrowCoinReward(potGrowCoinReward),
      CurrentPlant(std::move(currentPlant)) {}

std::string PotModel::PlantPathByLevel() const {
    // A pot without a plant shows the empty picture at every level, and the lines below may then
    // use CurrentPlant freely.
    if (!CurrentPlant) return _emptyPotPicture;
    const std::string& path = CurrentPlant->PlantPath;
    const int32_t level = PotGrowLevel;
    // Has to come before the alien test: MYSTERY is not COMMON, so IsAlienPlant is true for it,
    // and level 6 would otherwise give "_04" instead of "_02".
    if (CurrentPlant->PlantRarityCategory == ::MYSTERY) {
        // A mystery plant shows only the three ordinary pictures, whatever its rarity makes it.
        if (level >= 2 && level <= 5) return path + "_01";
        if (level >= 6 && level <= 9) return path + "_02";
        if (level == 10) return path + "_03";
        return _emptyPotPicture;
    }
    const bool alien = CurrentPlant->IsAlienPlant;
    // An ordinary plant at level 2 still shows the shared seed picture, while an alien one already
    // has its own art.
    if (level == 2) return alien ? path + "_01" : _seededPotPicture;
    if (level >= 3 && level <= 5) return path + (alien ? "_02" : "_01");
    if (level == 6 || level == 7) return path + (alien ? "_04" : "_02");
    // Ordinary plants keep "_02" from level 6 to 9; alien ones change from "_04" to "_05" at level
    // 8.
    if (level == 8 || level == 9) return path + (alien ? "_05" : "_02");
    if (level == 10) return path + (alien ? "_06" : "_03");
    return _emptyPotPicture;
}

std::shared_ptr<engine::Sprite> PotModel::CurrentPlantSpriteWithLevel() const {
    return SpriteLoader::Instance().LoadPlantThumbnail(PlantPathByLevel());
}

engine::Template PotModel::CurrentPlantActionObjectWithLevel() const {
    return SpriteLoader::Instance().LoadPlantObjectOnPotThumbnail(PlantPathByLevel());
}

engine::Template PotModel::CurrentPlantUIObjectWithLevel() const {
    return SpriteLoader::Instance().LoadPlantUIObjectThumbnail(PlantPathByLevel());
}

// Uses one fixed picture for every plant, so it also works when CurrentPlant is null.
std::shared_ptr<engine::Sprite> PotModel::CurrentPlantDie() const {
    return SpriteLoader::Instance().LoadPlantThumbnail(PLANT_DIE_PICTURE);
}
