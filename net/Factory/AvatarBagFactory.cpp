/*
 * Turns the bag messages of server responses into AvatarBag entries, and an avatar update into a
 * skin and a list of items. The two list forms share ToList, which looks up each bag's trash price
 * and permission and hands them to ToEntry; the single-bag and home-clear forms call ToEntry
 * directly with trashing allowed. ToEntry chooses the conversion by the kind of item in the bag.
 * Bags that yield no entry are left out, so a list can be shorter than the message it came from.
 */
#include "net/Factory/AvatarBagFactory.h"

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/ShopItemsAvatarFactory.h"

namespace Networks::Factory {

namespace {

using AvatarBagPtr = AvatarBagFactory::AvatarBagPtr;

// One entry in the form of its item; none for an entry without an avatar or furniture item.
AvatarBagPtr ToEntry(const ::Bag& bag, int32_t trashCoin, bool trashAllow) {
    switch (bag.item_case()) {
        case ::Bag::kAvatar:
            // Skins and single items arrive in the same avatar message, so the item case alone
            // cannot tell them apart.
            if (AvatarSetFactory::IsSkinEntry(bag.avatar())) {
                return std::make_shared<Domain::Avatar::AvatarBag>(
                    bag.bag_id(), bag.bag_date_time(), bag.bag_qty(), trashCoin, trashAllow,
                    AvatarSetFactory::ConvertToAvatarSkin(&bag.avatar()));
            }
            return std::make_shared<Domain::Avatar::AvatarBag>(
                bag.bag_id(), bag.bag_date_time(), bag.bag_qty(), trashCoin, trashAllow,
                AvatarSetFactory::ConvertToAvatarItem(&bag.avatar()));
        case ::Bag::kFurni: {
            auto shopItem = bag.has_shop() ? ShopItemsAvatarFactory::ToShopItemsAvatar(bag.shop()) : nullptr;
            // An offer that sells nothing is no offer: the home editor would buy through a null one.
            const bool soldInShop = shopItem != nullptr;
            // The flag is worked out before this call because the order of evaluating arguments is
            // not fixed, and the move could empty shopItem first.
            return std::make_shared<Domain::Avatar::AvatarBag>(
                bag.bag_id(), bag.bag_date_time(), bag.bag_qty(), trashCoin, trashAllow,
                FurnitureFactory::ToFurnitureData(&bag.furni()), soldInShop, std::move(shopItem));
        }
        case ::Bag::ITEM_NOT_SET:
            break;
    }
    return nullptr;
}

std::vector<AvatarBagPtr> ToList(const Response& response, bool furnitureOnly) {
    Require(response.has_bag_list(), "Response.bag_list");
    const auto& list = response.bag_list();
    std::vector<AvatarBagPtr> entries;
    for (const ::Bag& bag : list.bags()) {
        // The server sends both maps with every bag id; an entry it left out is kept without a trash offer
        // rather than losing the whole bag.
        const auto coins = list.trash_coins().find(bag.bag_id());
        const auto flags = list.trash_flags().find(bag.bag_id());
        // The maps are looked up independently: a bag with a price of 5 but no flag gets trashCoin
        // 5 and trashAllow false.
        const int32_t trashCoin = coins != list.trash_coins().end() ? coins->second : 0;
        const bool trashAllow = flags != list.trash_flags().end() && flags->second;
        if (furnitureOnly && bag.item_case() != ::Bag::kFurni) continue;
        if (auto entry = ToEntry(bag, trashCoin, trashAllow)) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

Domain::Avatar::AvatarUserUpdate AvatarBagFactory::ToAvatarUserUpdate(const Response& response) {
    Require(response.has_user_avatar_update(), "Response.user_avatar_update");
    const auto& update = response.user_avatar_update();
    Domain::Avatar::AvatarUserUpdate result;
    result.UserUniqueId = update.user_id();
    for (const ::Avatar& entry : update.avatars()) {
        if (AvatarSetFactory::IsSkinEntry(entry)) {
            if (!result.Skins) result.Skins = AvatarSetFactory::ConvertToAvatarSkin(&entry);  // the first one
        } else {
            // Items keep the order of the message, and repeated ones are kept.
            result.Items.push_back(AvatarSetFactory::ConvertToAvatarItem(&entry));
        }
    }
    return result;
}

}  // namespace Networks::Factory

namespace Networks::Factory {

std::vector<AvatarBagPtr> AvatarBagFactory::ToListAvatarBag(const Response& response) {
    return ToList(response, false);
}

// Selects by the furniture case alone; nothing here tells fish from other furniture.
std::vector<AvatarBagPtr> AvatarBagFactory::ToListFishBag(const Response& response) {
    return ToList(response, true);
}

// Gives null for a null bag and also for one without an item, so callers must check the result.
AvatarBagPtr AvatarBagFactory::ToAvatarBag(const ::Bag* bag, int32_t trashCoin) {
    return bag ? ToEntry(*bag, trashCoin, true) : nullptr;
}

std::vector<AvatarBagPtr> AvatarBagFactory::ToUnEquipListAvatarBag(const Response& response) {
    Require(response.has_home_clear(), "Response.home_clear");
    std::vector<AvatarBagPtr> entries;
    for (const ::Bag& bag : response.home_clear().bags()) {
        // This form consults no trash maps: each entry gets price 0 and may be trashed, which can
        // differ from what ToList gives for the same bag.
        if (auto entry = ToEntry(bag, 0, true)) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace Networks::Factory
