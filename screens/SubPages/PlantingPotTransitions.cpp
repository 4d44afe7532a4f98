#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/PlantingPotTransitions.h"
#include "shell/navigation/Windows.h"
#include "shop/NotEnoughCurrencyNotice.h"

void RegisterPlantingPotSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreen<SubPagePlantingBuySeedsTransition, SubPagePlantingBuySeedsView>(folder, asset);
    RegisterViewScreen<SubPagePlantingHarvestDetailTransition, SubPagePlantingHarvestDetailView>(folder,
                                                                                                 asset);
    RegisterViewScreen<SubPagePlantingFertiliserConfirmTransition, SubPagePlantingFertiliserConfirmView>(
        folder, asset);
    RegisterViewScreen<SubPagePlantingHarvestConfirmTransition, SubPagePlantingHarvestConfirmView>(folder,
                                                                                                   asset);
    RegisterViewScreen<SubPagePlantingNoMoreFertiliserTransition, SubPagePlantingNoMoreFertiliserView>(folder,
                                                                                                       asset);
    RegisterViewScreen<SubPagePlantingTemperatureSettingTransition, SubPagePlantingTemperatureSettingView>(
        folder, asset);
    RegisterViewScreen<SubPageRichMainIntroMysteryBoxPlantTransition,
                       SubPageRichMainIntroMysteryBoxPlantView>(folder, asset);
    RegisterViewScreen<NotEnoughCurrencyNoticeTransition, NotEnoughCurrencyNoticeView>(folder, asset);
    NotEnoughCurrencyNotice::OpenWindow() = [](int32_t missing, bool isCash) {
        Windows::Open<NotEnoughCurrencyNoticeTransition>(std::optional<int32_t>(missing), isCash);
    };
}
