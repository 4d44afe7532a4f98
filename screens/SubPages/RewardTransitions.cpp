#include "screens/SubPages/RewardTransitions.h"

void RegisterRewardSubPages(std::string_view folder) {
    RegisterViewScreen<SubPageRewardCoinTransition, SubPageRewardGiftCashCoinCompleteView>(
        folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageRewardFurnitureOrAvatarTransition, SubPageRewardFurnitureOrAvatarView>(
        folder, {{}, 0, false, true});
}
