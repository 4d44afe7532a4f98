/*
 * Registers the log book pages and the reward windows that go with them, all from one list and one
 * asset value.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/LogBookTransitions.h"

void RegisterLogBookSubPages(std::string_view folder) {
    const ScreenAsset asset{{}, 0, false, true};
    RegisterViewScreens<SubPageAllBookLogsTransition, SubPageFishingBookLogsTransition,
                        SubPagePlantingBookLogsTransition, SubPageLogBookRewardSetTransition,
                        SubPageFishingCategoryRewardTransition>(folder, asset);
}
