/*
 * Registers the crafting and quest windows together with their tutorial counterparts, in a single
 * list that shares one asset value. The call only fills the catalogue and opens nothing.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

void RegisterCraftingQuestSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    // The token and coin receiver windows belong to this list; RegisterPlantingRewardSubPages
    // names only the harvest windows. A new crafting or quest screen needs its own entry here to
    // be found under its class name.
    RegisterViewScreens<
        SubPageCraftingFurnitureTransition, SubPageCraftingFurnitureConfirmTransition,
        SubPageCraftingFurnitureReceiverTokenTransition, SubPageCraftingFurnitureReceiverCoinOnlyTransition,
        SubPageNeedMoreCraftTokenTransition, SubPageRewardUpgradeTransition, SubPageQuestDetailTransition,
        SubPageQuestHelpTransition, SubPageQuestNeedDoTutorialTransition, SubPageQuestCompleteCoinTransition,
        SubPageQuestRewardTokenTransition, SubPageQuestCompleteAvatarRewardTransition,
        SubPageTutorialCraftingFurnitureTransition, SubPageTutorialCraftingQuestFurnitureTransition,
        SubPageTutorialQuestDetailTransition, SubPageTutorialQuestDetailCompleteTransition,
        SubPageTutorialQuestFertRewardTransition>(folder, asset);
}
