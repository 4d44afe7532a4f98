/*
 * Turns the shop list into offers and a purchase answer into a result. ToListShopItemsAvatar sends
 * the shops one at a time through ToShopItemsAvatar, which picks the converter by the kind of item
 * and returns none for an empty entry, so the list can be shorter than the payload's.
 * ToShopBuyResult fills either the new balance or an error, not both.
 */
#include "net/Factory/ShopItemsAvatarFactory.h"

#include <optional>
#include <utility>

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/ErrorFactory.h"
#include "net/Factory/FurnitureFactory.h"

namespace Networks::Factory {

using Domain::Shopping::ShopItemsAvatar;

std::vector<ShopItemsAvatarFactory::OfferPtr> ShopItemsAvatarFactory::ToListShopItemsAvatar(
    const Response& response) {
    Require(response.has_shop_list(), "Response.shop_list");
    std::vector<OfferPtr> offers;
    for (const ::Shop& shop : response.shop_list().shops()) {
        // An offer that sells nothing cannot be shown or bought.
        if (auto offer = ToShopItemsAvatar(shop)) offers.push_back(std::move(offer));
    }
    return offers;
}

ShopItemsAvatarFactory::OfferPtr ShopItemsAvatarFactory::ToShopItemsAvatar(const ::Shop& shop) {
    // Stays empty when the shop sends no end time, which keeps a missing date apart from one at 0
    // seconds.
    std::optional<google::protobuf::Timestamp> end;
    if (shop.has_shop_end_date_time()) end = shop.shop_end_date_time();
    const bool cash = shop.shop_currency_type() == ::CASH;
    const int64_t price = shop.shop_currency_amount();
    switch (shop.item_case()) {
        case ::Shop::kFurni:
            return std::make_shared<ShopItemsAvatar>(shop.shop_id(), std::move(end), cash, price,
                                                     shop.shop_new(),
                                                     FurnitureFactory::ToFurnitureData(&shop.furni()));
        case ::Shop::kSetOfAvatar:
            return std::make_shared<ShopItemsAvatar>(shop.shop_id(), std::move(end), cash, price,
                                                     shop.shop_new(),
                                                     AvatarSetFactory::ToAvatarSet(shop.set_of_avatar()));
        case ::Shop::kAvatar:
            // One wire field carries both skins and worn items, so the entry itself has to be
            // asked which of the two it is before a converter is chosen.
            if (AvatarSetFactory::IsSkinEntry(shop.avatar())) {
                return std::make_shared<ShopItemsAvatar>(
                    shop.shop_id(), std::move(end), cash, price, shop.shop_new(),
                    AvatarSetFactory::ConvertToAvatarSkin(&shop.avatar()));
            }
            return std::make_shared<ShopItemsAvatar>(shop.shop_id(), std::move(end), cash, price,
                                                     shop.shop_new(),
                                                     AvatarSetFactory::ConvertToAvatarItem(&shop.avatar()));
        // Named instead of a default, so a compiler that checks enum switches can point out an
        // item kind added to the protocol later.
        case ::Shop::ITEM_NOT_SET:
            break;
    }
    return nullptr;
}

Domain::Shopping::ShopBuyResult ShopItemsAvatarFactory::ToShopBuyResult(const Response& response) {
    Require(response.has_shop_buy(), "Response.shop_buy");
    const auto& buy = response.shop_buy();
    Domain::Shopping::ShopBuyResult result;
    // A success returns from this block with ErrorType untouched. The balance is read on this path
    // alone, so a refusal keeps the starting balance.
    if (buy.success()) {
        result.CurrencyPostBalance = buy.currency_post_balance();
        result.IsCash = buy.shop_currency_type() == ::CASH;
        return result;
    }
    result.ErrorType = ErrorFactory::ConvertToErrorType(buy.error());
    // The buying pages take None for a success and would apply the balance: a refusal must never read so.
    if (result.ErrorType == ErrorType::None) result.ErrorType = ErrorType::Unexpected;
    return result;
}

std::vector<ShopItemsAvatarFactory::OfferPtr> ShopItemsAvatarFactory::ToListConsumeShopItemsAvatar(
    const Response& /*response*/) {
    return {};
}

}  // namespace Networks::Factory
