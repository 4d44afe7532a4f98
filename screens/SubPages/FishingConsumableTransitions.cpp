/*
 * Registers the windows for picking, buying and trashing fishing consumables. It can be called by
 * itself, but RegisterFishingSubPages already ends with this call, so a caller normally needs only
 * one of the two.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingConsumableTransitions.h"
#include "shop/WardrobeSubPageTransitions.h"

void RegisterFishingConsumableSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreens<SubPageFishingConsumeSlotSelectTransition, SubPageFishingConsumeShopTransition,
                        SubPageFishingConsumeShopConfirmTransition, SubPageFishingConsumablesSelectTransition,
                        SubPageFishingConsumeBagSelectTransition, SubPageTrashingConsumeTransition>(folder,
                                                                                                    asset);
}
