#pragma once
// The two windows a collected gift opens: coins or cash, or an avatar item or furniture. Each is handed the
// page's collect observer and the reward and reports the gift's id there: the coin window when it closes,
// the item window when its collect button is pressed. Their load leaves the loading flag to the pop-up
// stack.

#include <cstdint>
#include <string_view>

#include "activities/LogBookRewardWindows.h"
#include "engine/rx/Observer.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "tutorial/RewardGiftCashCoinWindow.h"

using RewardGiftScreen = ScreenTransition<CommonSubPageTransition, SubPageRewardGiftCashCoinCompleteView,
                                          ScreenLoad::None, engine::rx::Observer<uint64_t>, GiftSewerReward>;

class SubPageRewardCoinTransition final : public RewardGiftScreen {
public:
    using RewardGiftScreen::Datum;
};

class SubPageRewardFurnitureOrAvatarTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageRewardFurnitureOrAvatarView, ScreenLoad::None,
                              engine::rx::Observer<uint64_t>, GiftSewerReward> {
public:
    using ScreenTransition::Datum;
};

// Registers both with their window templates.
void RegisterRewardSubPages(std::string_view folder = ScreenFolders::SubPages);
