#pragma once
// What a buy answer does whatever was bought: a purchase sets the balance it was paid from (cash spent is
// logged) and closes the confirming window; a refusal for want of coins or cash shows what is missing, and
// an offer gone stale opens the expired popup.

#include <cstdint>
#include <string>

#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"

namespace ShopBuyAnswer {

inline constexpr int ExpiredPopup = 12;

// The purchase as the spend log records it when cash paid.
struct Spend {
    std::string name;
    uint64_t shopId = 0;
    Domain::Enums::ItemObjectType kind{};
    double amount = 0;
};

// What is missing of `price` with `balance` in hand, by the buying window's own rule.
using Shortage = int64_t (*)(int64_t price, int64_t balance);

// True when the purchase went through.
bool Settle(const Domain::Shopping::ShopBuyResult& result, const Spend& spend, int64_t price,
            Shortage shortage);

}  // namespace ShopBuyAnswer
