#include "screens/SubPages/SubPageRegistrations.h"

#include "activities/LogBookTransitions.h"
#include "tutorial/RewardTransitions.h"

void RegisterRewardSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageRewardCoinTransition, SubPageRewardGiftCashCoinCompleteView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageRewardFurnitureOrAvatarTransition, SubPageRewardFurnitureOrAvatarView>(
        folder, {{}, 0, false, true});
}
