/*
 * Registers the fishing windows, from the detail and help pages to the fisherman's and the catch
 * results, and then hands over to the consumables' registration.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingTransitions.h"

void RegisterFishingSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreens<SubPageFishingDetailTransition, SubPageFishingHelpTransition,
                        SubPageFishingBuyBaitTransition, SubPageFishermanIntroTransition,
                        SubPageFishingIdleFishermanTransition, SubPageRushOngoingTransition,
                        SubPageFishingLoseShowTransition, SubPageFishingNewRewardShowTransition,
                        SubPageFishingRewardShowTransition, SubPageFishingCompleteCoinTransition>(folder,
                                                                                                  asset);
    // The caller's folder is passed on, so a folder other than the default holds for both groups.
    RegisterFishingConsumableSubPages(folder);
}
