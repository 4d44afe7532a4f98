#pragma once
// The idle-coin bonus answer.

#include "net/Domain/IdleCoin/IdleCoinReward.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class IdleCoinFactory {
public:
    static Domain::IdleCoin::IdleCoinReward ToIdleCoinReward(const Response& response);
};

}  // namespace Networks::Factory
