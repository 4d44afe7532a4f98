#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/LogBookTransitions.h"

void RegisterLogBookSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreen<SubPageAllBookLogsTransition, SubPageAllBookLogsView>(folder, asset);
    RegisterViewScreen<SubPageFishingBookLogsTransition, SubPageFishingBookLogsView>(folder, asset);
    RegisterViewScreen<SubPagePlantingBookLogsTransition, SubPagePlantingBookLogsView>(folder, asset);
    RegisterViewScreen<SubPageLogBookRewardSetTransition, SubPageLogBookRewardSetView>(folder, asset);
    RegisterViewScreen<SubPageFishingCategoryRewardTransition, SubPageFishingCategoryRewardView>(folder,
                                                                                                 asset);
}
