#pragma once
// Shop offers and the answer to a purchase with in-game currency.

#include <memory>
#include <vector>

#include "net/Domain/Shopping/ShopItemsAvatar.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class ShopItemsAvatarFactory {
public:
    using OfferPtr = std::shared_ptr<Domain::Shopping::ShopItemsAvatar>;

    // One offer per shop entry of a shop_list payload that sells something, in wire order.
    static std::vector<OfferPtr> ToListShopItemsAvatar(const Response& response);
    // None for an offer without an item.
    static OfferPtr ToShopItemsAvatar(const ::Shop& shop);
    // A refusal is never None: one that names no reason reads as Unexpected. Its balance is 0.
    static Domain::Shopping::ShopBuyResult ToShopBuyResult(const Response& response);
    // No wire record carries consumables: always empty.
    static std::vector<OfferPtr> ToListConsumeShopItemsAvatar(const Response& response);
};

}  // namespace Networks::Factory
