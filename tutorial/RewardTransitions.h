#pragma once
// The coin window a collected gift opens (the item window is a log-book reward window): handed the page's
// collect observer and the reward, it reports the gift's id there when it closes. Its load leaves the
// loading flag to the pop-up stack.

#include <cstdint>
#include <string_view>

#include "engine/rx/Observer.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "tutorial/RewardGiftCashCoinWindow.h"

class SubPageRewardCoinTransition final
    : public OpenerLoadsWindowScreen<SubPageRewardGiftCashCoinCompleteView, engine::rx::Observer<uint64_t>,
                                     GiftSewerReward> {};
