#pragma once
// Gifts of the login answer and the answer to claiming one.

#include <vector>

#include "net/Domain/Gift/GiftSewers.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class GiftFactory {
public:
    // One gift per login gift, in wire order; none gives an empty list.
    static std::vector<GiftSewers> ToGiftSewersListFromLoginResponse(const Response::Login& login);
    static GiftSewers ToGiftSewers(const ::Gift& gift);
    // A gift_claim payload, by its item: coins, furniture, an avatar item or nothing.
    static GiftSewerReward ToGiftSewerReward(const Response& response);
};

}  // namespace Networks::Factory
