#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

void RegisterCraftingQuestSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreen<SubPageCraftingFurnitureTransition, SubPageCraftingFurnitureView>(folder, asset);
    RegisterViewScreen<SubPageCraftingFurnitureConfirmTransition, SubPageCraftingFurnitureConfirmView>(folder,
                                                                                                       asset);
    RegisterViewScreen<SubPageCraftingFurnitureReceiverTokenTransition,
                       SubPageCraftingFurnitureReceiverTokenView>(folder, asset);
    RegisterViewScreen<SubPageCraftingFurnitureReceiverCoinOnlyTransition,
                       SubPageCraftingFurnitureReceiverTokenView>(folder, asset);
    RegisterViewScreen<SubPageNeedMoreCraftTokenTransition, SubPageNeedMoreCraftTokenView>(folder, asset);
    RegisterViewScreen<SubPageRewardUpgradeTransition, SubPageRewardUpgradeView>(folder, asset);
    RegisterViewScreen<SubPageQuestDetailTransition, SubPageQuestDetailView>(folder, asset);
    RegisterViewScreen<SubPageQuestHelpTransition, SubPageQuestHelpView>(folder, asset);
    RegisterViewScreen<SubPageQuestNeedDoTutorialTransition, SubPageQuestNeedDoTutorialView>(folder, asset);
    RegisterViewScreen<SubPageQuestCompleteCoinTransition, SubPageQuestCompleteCoinView>(folder, asset);
    RegisterViewScreen<SubPageQuestRewardTokenTransition, SubPageQuestRewardTokenView>(folder, asset);
    RegisterViewScreen<SubPageQuestCompleteAvatarRewardTransition, SubPageQuestCompleteAvatarRewardView>(
        folder, asset);
    RegisterViewScreen<SubPageTutorialCraftingFurnitureTransition, SubPageTutorialCraftingFurnitureView>(
        folder, asset);
    RegisterViewScreen<SubPageTutorialCraftingQuestFurnitureTransition,
                       SubPageTutorialCraftingQuestFurnitureView>(folder, asset);
    RegisterViewScreen<SubPageTutorialQuestDetailTransition, SubPageTutorialQuestDetailView>(folder, asset);
    RegisterViewScreen<SubPageTutorialQuestDetailCompleteTransition, SubPageTutorialQuestDetailCompleteView>(
        folder, asset);
    RegisterViewScreen<SubPageTutorialQuestFertRewardTransition, SubPageTutorialQuestFertRewardView>(folder,
                                                                                                     asset);
}
