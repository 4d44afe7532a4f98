#pragma once
// Gifts lying on the landing page and the answer to picking one up.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Environment/FurnitureData.h"

// A gift in the world. Its object stands at (x / 100, y / 100), y not negated.
struct GiftSewers {
    uint64_t UniqueID = 0;
    // The gift's object template.
    std::string GiftPath;
    // Pixels as sent, y down.
    engine::Vector2 GiftPoistion;
};

// What picking up a gift gave: coins, an avatar item or a piece of furniture.
struct GiftSewerReward {
    bool IsCoinReward() const { return CoinReward > 0; }

    bool IsSuccess = false;
    uint64_t UniqueID = 0;
    std::shared_ptr<Domain::Avatar::AvatarItem> AvatarItem;
    std::shared_ptr<Domain::Environment::FurnitureData> FurnitureData;
    // 0 for an item reward.
    int32_t CoinReward = 0;
    // Title of a coin reward; empty for an item reward.
    std::string TextCoinReward;
    bool IsCashReward = false;
    // The new coin balance; 0 for an item reward.
    int32_t UserCoin = 0;
};
