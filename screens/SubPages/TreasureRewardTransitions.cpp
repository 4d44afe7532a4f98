#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/TreasureRewardTransitions.h"

void RegisterTreasureRewardSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreens<SubPagePlantingTreasureAvatarFurnituretRewardTransition,
                        SubPagePlantingTreasureFerBaitRewardTransition>(folder, asset);
    // The harvest windows come with the treasures: both are what the greenhouse and the forest give.
    RegisterPlantingRewardSubPages(folder);
}
