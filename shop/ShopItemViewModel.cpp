/*
 * Sends the purchase request for an offer and works out which shop collection an offer belongs to.
 * Avatar offers are sorted by a fixed order of checks, furniture offers by reusing the item type's
 * number.
 */
#include "shop/ShopItemViewModel.h"

#include "net/SocketHandler.h"

namespace {

using Domain::Enums::ItemType;
using Domain::Enums::ShopCollectionType;

void BuyFromShop(uint64_t shopUniqueId, int32_t amount) {
    if (shopUniqueId == 0) return;  // the no-longer-sold stand-ins have nothing to buy
    // Without a socket handler no request goes out; the amount is passed on as given.
    if (auto* socket = SocketHandler::Instance()) socket->BuyItemFromShop(shopUniqueId, amount);
}

}  // namespace

void ShopOffer::BuyItem(int32_t amount) const {
    BuyFromShop(ShopUniqueId, amount);
}

ShopCollectionType ShopItemViewModel::CollectionType() const {
    // Tested before the items, since a set carries items too and would otherwise be filed under
    // its first one, a hat-first set under HAT for example.
    if (IsSet) return ShopCollectionType::SET;
    if (AvatarSkin) return ShopCollectionType::BODY;
    if (AvatarItem.empty() || !AvatarItem.front()) return ShopCollectionType::EYE;
    switch (AvatarItem.front()->ItemType()) {
        case ItemType::Eye:
        case ItemType::Mouth:
            return ShopCollectionType::EYE;
        case ItemType::Accessories:
            return ShopCollectionType::ACCESSORIES;
        case ItemType::Cloth:
            return ShopCollectionType::CLOTH;
        case ItemType::Pants:
            return ShopCollectionType::PANTS;
        case ItemType::Shoe:
            return ShopCollectionType::SHOE;
        case ItemType::Weapon:
            return ShopCollectionType::WEAPON;
        case ItemType::Wing:
            return ShopCollectionType::WING;
        case ItemType::Hat:
            return ShopCollectionType::HAT;
        case ItemType::Hair:
            return ShopCollectionType::HAIR;
        default:
            return ShopCollectionType::BODY;
    }
}

ShopCollectionType ShopFurnitureItemViewModel::CollectionType() const {
    if (!Furniture) return ShopCollectionType::NONE;
    const auto number = static_cast<int32_t>(Furniture->ItemType());
    // Relies on both enums sharing these numbers: type 11 becomes collection 11, while 33 falls in
    // the gap and gives NONE.
    if ((number >= 11 && number <= 32) || number == 34) return static_cast<ShopCollectionType>(number);
    return ShopCollectionType::NONE;
}
