#include "screens/SubPages/PlantingPotTransitions.h"

#include "engine/core/Scene.h"

void RegisterPlantingPotSubPages(std::string_view folder) {
    const engine::Template empty("PlantingPotWindow", [](engine::GameObject&) {});
    RegisterScreen<SubPagePlantingBuySeedsTransition>(folder, {empty, 0, false, true});
    RegisterScreen<SubPagePlantingHarvestDetailTransition>(folder, {empty, 0, false, true});
}
