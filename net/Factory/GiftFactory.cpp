/*
 * Gift records for the client are built from two answers: the gifts listed at login and the reply
 * to a claim. The login list is converted entry by entry through the single-gift method. A claim
 * first requires its payload, then fills the reward fields that match the item it carries, leaving
 * furniture and avatar items to their own factories.
 */
#include "net/Factory/GiftFactory.h"

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/FurnitureFactory.h"

namespace Networks::Factory {

std::vector<GiftSewers> GiftFactory::ToGiftSewersListFromLoginResponse(const Response::Login& login) {
    std::vector<GiftSewers> gifts;
    gifts.reserve(static_cast<size_t>(login.gifts_size()));
    for (const ::Gift& gift : login.gifts()) gifts.push_back(ToGiftSewers(gift));
    return gifts;
}

GiftSewers GiftFactory::ToGiftSewers(const ::Gift& gift) {
    return GiftSewers{gift.gift_id(), gift.gift_path(),
                      engine::Vector2(static_cast<float>(gift.gift_x()), static_cast<float>(gift.gift_y()))};
}

GiftSewerReward GiftFactory::ToGiftSewerReward(const Response& response) {
    Require(response.has_gift_claim(), "Response.gift_claim");
    const auto& claim = response.gift_claim();
    GiftSewerReward reward;
    reward.IsSuccess = claim.success();
    reward.UniqueID = claim.gift_id();
    // The item is a oneof, so one case at most applies and the reward fields of the others keep
    // their defaults. The success flag isn't consulted here, so it has to be read from the reward
    // itself.
    switch (claim.item_case()) {
        case Response::GiftClaim::kGiftCoin:
            reward.CoinReward = claim.gift_coin();
            reward.TextCoinReward = claim.gift_coin_title();
            reward.UserCoin = claim.user_coin();
            break;
        case Response::GiftClaim::kFurni:
            reward.FurnitureData = FurnitureFactory::ToFurnitureData(&claim.furni());
            break;
        case Response::GiftClaim::kAvatar:
            reward.AvatarItem = AvatarSetFactory::ConvertToAvatarItem(&claim.avatar());
            break;
        case Response::GiftClaim::ITEM_NOT_SET:
            break;
    }
    return reward;
}

}  // namespace Networks::Factory
