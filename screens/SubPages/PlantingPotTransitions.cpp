#include "screens/SubPages/PlantingPotTransitions.h"

#include "engine/core/Scene.h"

void RegisterPlantingPotSubPages(std::string_view folder) {
    const engine::Template window("PlantingPotWindow", [](engine::GameObject&) {});
    RegisterScreen<SubPagePlantingBuySeedsTransition>(folder, {window, 0, false, true});
    RegisterScreen<SubPagePlantingHarvestDetailTransition>(folder, {window, 0, false, true});
}
