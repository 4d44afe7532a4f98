/*
 * Registers the harvest result windows, the mystery box, the new reward and the ordinary reward,
 * which share one asset value.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/PlantingRewardTransitions.h"

void RegisterPlantingRewardSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreens<SubPagePlantingMysteryBoxPlantShowingTransition,
                        SubPagePlantingNewRewardShowTransition, SubPagePlantingRewardShowTransition>(folder,
                                                                                                     asset);
}
