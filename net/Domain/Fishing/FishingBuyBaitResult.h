#pragma once
// The answer to buying bait.

#include <cstdint>
#include <optional>

#include "net/Factory/ErrorType.h"
#include "protocol/protocol.pb.h"

struct FishingBuyBaitResult {
    Networks::Factory::ErrorType Error = Networks::Factory::ErrorType::None;
    // The new balance of the currency paid.
    int64_t CurrencyValue = 0;
    bool IsCash = false;
    // The cast the bait starts; always there when the purchase succeeded, none when a refusal carried none.
    std::optional<::FishCast> FishCast;
};
