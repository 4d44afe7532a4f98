#pragma once
// Bait purchases and the fish log book.

#include <memory>

#include "net/Domain/Fishing/FishLog.h"
#include "net/Domain/Fishing/FishingBuyBaitResult.h"
#include "protocol/protocol.pb.h"

class FishingFactory {
public:
    // A fish_bait_buy answer; a purchase reported as made must carry its cast.
    static FishingBuyBaitResult ToFishingBuyBaitResult(const Response& response);
    // The fish book of a log_book payload: every fish in wire order and the claimed TRASH, COMMON and RARE
    // rewards.
    static std::shared_ptr<Domain::Fishing::FishLogResult> ToFishLogsResult(const Response& response);
};
