#include "screens/SubPages/RewardTransitions.h"

#include "engine/core/Scene.h"

void RegisterRewardSubPages(std::string_view folder) {
    // The views build their own widgets.
    const engine::Template window(
        "RewardGiftWindow", [](engine::GameObject& root) { root.AddComponent<RewardGiftWindowView>(); });
    RegisterScreen<SubPageRewardCoinTransition>(folder, {window, 0, false, true});
    RegisterViewScreen<SubPageRewardFurnitureOrAvatarTransition, SubPageRewardFurnitureOrAvatarView>(
        folder, {{}, 0, false, true});
}
