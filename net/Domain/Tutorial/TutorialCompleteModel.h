#pragma once
// The answer to finishing a tutorial: which tutorials the player has now finished, all three at once, and
// the basic tutorial's reward.

#include <cstdint>

namespace Domain::Tutorial {

struct TutorialCompleteModel {
    bool UserTutorialBasic = false;
    bool UserTutorialQuest = false;
    bool UserTutorialFish = false;
    int32_t CoinAmount = 0;
    // The new coin balance.
    int32_t UserCoin = 0;
};

}  // namespace Domain::Tutorial
