/*
 * Registers the coin window and the item window of a collected gift with one asset value.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/LogBookTransitions.h"
#include "tutorial/RewardTransitions.h"

void RegisterRewardSubPages(std::string_view folder) {
    RegisterViewScreens<SubPageRewardCoinTransition, SubPageRewardFurnitureOrAvatarTransition>(
        folder, {{}, 0, false, true});
}
