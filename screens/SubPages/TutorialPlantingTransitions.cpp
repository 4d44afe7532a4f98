#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/TutorialPlantingTransitions.h"

void RegisterTutorialPlantingSubPages(std::string_view folder) {
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreen<SubPageTutorialPlantingHarvestDetailTransition,
                       SubPageTutorialPlantingHarvestDetailView>(folder, window);
    RegisterViewScreen<SubPageTutorialPlantingBuySeedsTransition, SubPageTutorialPlantingBuySeedsView>(
        folder, window);
    RegisterViewScreen<SubPageTutorialPlantingHarvestDetailForFertTransition,
                       SubPageTutorialPlantingHarvestDetailForFertView>(folder, window);
    RegisterViewScreen<SubPageTutorialPlantingHarvestConfirmTransition,
                       SubPageTutorialPlantingHarvestConfirmView>(folder, window);
}
