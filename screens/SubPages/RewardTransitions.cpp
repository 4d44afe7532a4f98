#include "screens/SubPages/RewardTransitions.h"

#include "engine/core/Scene.h"

void RegisterRewardSubPages(std::string_view folder) {
    const engine::Template window("RewardGiftWindow", &RewardGiftWindowView::Build);
    RegisterScreen<SubPageRewardCoinTransition>(folder, {window, 0, false, true});
    RegisterScreen<SubPageRewardFurnitureOrAvatarTransition>(folder, {window, 0, false, true});
}
