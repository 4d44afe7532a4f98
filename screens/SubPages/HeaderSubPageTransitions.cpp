/*
 * Registers the windows reached from the header, with one asset value for the navigator, the girl
 * and the two reward windows.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/CraftingQuestTransitions.h"
#include "homes/HomeSubPageTransitions.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "world/GameController.h"

void RegisterHeaderSubPages(std::string_view folder) {
    RegisterViewScreens<SubPageNavigatorSelectTransition, SubPageRedHoodedGirlTransition,
                        SubPageTutorialDetailRewardTransition, SubPageIdleCoinRewardTransition>(
        folder, {{}, 0, false, true});
}
