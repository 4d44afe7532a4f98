#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingConsumableTransitions.h"
#include "shop/WardrobeSubPageTransitions.h"

void RegisterFishingConsumableSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreen<SubPageFishingConsumeSlotSelectTransition, SubPageFishingConsumeSlotSelectView>(folder,
                                                                                                       asset);
    RegisterViewScreen<SubPageFishingConsumeShopTransition, SubPageFishingConsumeShopView>(folder, asset);
    RegisterViewScreen<SubPageFishingConsumeShopConfirmTransition, SubPageFishingConsumeShopConfirmView>(
        folder, asset);
    RegisterViewScreen<SubPageFishingConsumablesSelectTransition, SubPageFishingConsumablesSelectView>(folder,
                                                                                                       asset);
    RegisterViewScreen<SubPageFishingConsumeBagSelectTransition, SubPageFishingConsumeBagSelectView>(folder,
                                                                                                     asset);
    RegisterViewScreen<SubPageTrashingConsumeTransition, SubPageTrashingConsumeView>(folder, asset);
}
