#include "screens/SubPages/TutorialPlantingTransitions.h"

#include "engine/core/Scene.h"

void RegisterTutorialPlantingSubPages(std::string_view folder) {
    const engine::Template window("TutorialPlantingWindow", [](engine::GameObject&) {});
    RegisterScreen<SubPageTutorialPlantingHarvestDetailTransition>(folder, {window, 0, false, true});
    RegisterScreen<SubPageTutorialPlantingBuySeedsTransition>(folder, {window, 0, false, true});
}
