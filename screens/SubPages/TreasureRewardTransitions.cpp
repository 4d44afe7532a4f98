#include "screens/SubPages/TreasureRewardTransitions.h"

#include "engine/core/GameObject.h"
#include "screens/SubPages/HeaderSubPageTransitions.h"
#include "world/effects/CombatTexts.h"

void RegisterTreasureRewardSubPages(std::string_view folder) {
    RegisterStandInScreen<SubPagePlantingTreasureAvatarFurnituretRewardTransition>(folder,
                                                                                 LootDropTexts.treasureReward);
}
