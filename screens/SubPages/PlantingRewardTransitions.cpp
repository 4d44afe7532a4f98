#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/PlantingRewardTransitions.h"

void RegisterPlantingRewardSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreen<SubPagePlantingMysteryBoxPlantShowingTransition,
                       SubPagePlantingMysteryBoxPlantShowing>(folder, asset);
    RegisterViewScreen<SubPagePlantingNewRewardShowTransition, SubPagePlantingNewRewardShowView>(folder,
                                                                                                 asset);
    RegisterViewScreen<SubPagePlantingRewardShowTransition, SubPagePlantingRewardShowView>(folder, asset);
}
