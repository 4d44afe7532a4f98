#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingTransitions.h"

void RegisterFishingSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreen<SubPageFishingDetailTransition, SubPageFishingDetailView>(folder, asset);
    RegisterViewScreen<SubPageFishingHelpTransition, SubPageFishingHelpView>(folder, asset);
    RegisterViewScreen<SubPageFishingBuyBaitTransition, SubPageFishingBuyBaitView>(folder, asset);
    RegisterViewScreen<SubPageFishermanIntroTransition, SubPageFishermanIntroView>(folder, asset);
    RegisterViewScreen<SubPageFishingIdleFishermanTransition, SubPageFishingIdleFishermanView>(folder, asset);
    RegisterViewScreen<SubPageRushOngoingTransition, SubPageRushOngoingView>(folder, asset);
    RegisterViewScreen<SubPageFishingLoseShowTransition, SubPageFishingLoseShowView>(folder, asset);
    RegisterViewScreen<SubPageFishingNewRewardShowTransition, SubPageFishingNewRewardShowView>(folder, asset);
    RegisterViewScreen<SubPageFishingRewardShowTransition, SubPageFishingRewardShowView>(folder, asset);
    RegisterViewScreen<SubPageFishingCompleteCoinTransition, SubPageFishingCompleteCoinView>(folder, asset);
    RegisterFishingConsumableSubPages(folder);
}
