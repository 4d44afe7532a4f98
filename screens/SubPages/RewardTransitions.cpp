#include "screens/SubPages/RewardTransitions.h"

#include "engine/core/Scene.h"

void RegisterRewardSubPages(std::string_view folder) {
    // One template for both: the view builds its own widgets.
    const engine::Template window(
        "RewardGiftWindow", [](engine::GameObject& root) { root.AddComponent<RewardGiftWindowView>(); });
    RegisterScreen<SubPageRewardCoinTransition>(folder, {window, 0, false, true});
    RegisterScreen<SubPageRewardFurnitureOrAvatarTransition>(folder, {window, 0, false, true});
}
