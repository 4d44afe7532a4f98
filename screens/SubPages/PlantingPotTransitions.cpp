/*
 * Registers the pot windows and connects the currency shortage notice to the window that shows it.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/PlantingPotTransitions.h"
#include "shell/navigation/Windows.h"
#include "shop/NotEnoughCurrencyNotice.h"

void RegisterPlantingPotSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreens<SubPagePlantingBuySeedsTransition, SubPagePlantingHarvestDetailTransition,
                        SubPagePlantingFertiliserConfirmTransition, SubPagePlantingHarvestConfirmTransition,
                        SubPagePlantingNoMoreFertiliserTransition,
                        SubPagePlantingTemperatureSettingTransition,
                        SubPageRichMainIntroMysteryBoxPlantTransition, NotEnoughCurrencyNoticeTransition>(
        folder, asset);
    // Assigning the handler here lets the notice open its window without knowing the screen type.
    // The lambda captures nothing, so it can outlive this call; a shortage of 30 coins arrives as
    // (30, false) and is passed on in that order.
    NotEnoughCurrencyNotice::OpenWindow() = [](int32_t missing, bool isCash) {
        Windows::Open<NotEnoughCurrencyNoticeTransition>(std::optional<int32_t>(missing), isCash);
    };
}
