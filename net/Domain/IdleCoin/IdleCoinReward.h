#pragma once
// The bonus paid for staying online. The window shows IdleCoinPerInterval + Bonus as the coins received.

#include <cstdint>

namespace Domain::IdleCoin {

struct IdleCoinReward {
    int32_t IdleCoinSec = 0;
    int32_t IdleCoinPerInterval = 0;
    int32_t CumulativeMinutes = 0;
    int32_t Bonus = 0;
    // The new coin balance.
    int32_t UserCoin = 0;
};

}  // namespace Domain::IdleCoin
