#include "screens/SubPages/TreasureRewardTransitions.h"

#include "engine/core/GameObject.h"
#include "screens/SubPages/HeaderSubPageTransitions.h"
#include "world/effects/CombatTexts.h"

void RegisterTreasureRewardSubPages(std::string_view folder) {
    using Screen = SubPagePlantingTreasureAvatarFurnituretRewardTransition;
    const engine::Template window(ScreenTemplateName<Screen>(), [](engine::GameObject& root) {
        root.AddComponent<StandInWindow>(LootDropTexts.treasureReward);
    });
    RegisterScreen<Screen>(folder, {window, 0, false, true});
}
