#pragma once
// The two windows a collected gift opens: coins or cash, or an avatar item or furniture. Each is handed the
// page's collect observer and the reward, and reports the gift's id there when it closes.

#include <cstdint>
#include <string_view>

#include "engine/rx/Observer.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "screens/ScreenTransition.h"
#include "shell/startup/RewardGiftWindowView.h"
#include "shell/navigation/ScreenAssets.h"

using RewardGiftScreen = ScreenTransition<CommonSubPageTransition, RewardGiftWindowView, ScreenLoad::Clears,
                                          engine::rx::Observer<uint64_t>, GiftSewerReward>;

class SubPageRewardCoinTransition final : public RewardGiftScreen {
public:
    using RewardGiftScreen::Datum;
};

class SubPageRewardFurnitureOrAvatarTransition final : public RewardGiftScreen {
public:
    using RewardGiftScreen::Datum;
};

// Registers both with the window template.
void RegisterRewardSubPages(std::string_view folder = ScreenFolders::SubPages);
