#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CraftingQuestTransitions.h"
#include "homes/HomeSubPageTransitions.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "world/GameController.h"

void RegisterHeaderSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageNavigatorSelectTransition, SubPageNavigatorSelectView>(folder,
                                                                                     {{}, 0, false, true});
    RegisterViewScreen<SubPageRedHoodedGirlTransition, SubPageRedHoodedGirlView>(folder,
                                                                                 {{}, 0, false, true});
    RegisterViewScreen<SubPageTutorialDetailRewardTransition, SubPageTutorialDetailRewardView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageIdleCoinRewardTransition, SubPageIdleCoinRewardView>(folder,
                                                                                   {{}, 0, false, true});
}
