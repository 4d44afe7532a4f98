#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/TutorialPlantingTransitions.h"

void RegisterTutorialPlantingSubPages(std::string_view folder) {
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreens<SubPageTutorialPlantingHarvestDetailTransition,
                        SubPageTutorialPlantingBuySeedsTransition,
                        SubPageTutorialPlantingHarvestDetailForFertTransition,
                        SubPageTutorialPlantingHarvestConfirmTransition>(folder, window);
}
