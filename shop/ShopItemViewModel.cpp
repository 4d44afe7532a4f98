#include "shop/ShopItemViewModel.h"

#include "net/SocketHandler.h"

namespace {

void BuyFromShop(uint64_t shopUniqueId, int32_t amount) {
    if (auto* socket = SocketHandler::Instance()) socket->BuyItemFromShop(shopUniqueId, amount);
}

}  // namespace

void ShopItemViewModel::BuyItem(int32_t amount) const {
    BuyFromShop(ShopUniqueId, amount);
}

void ShopFurnitureItemViewModel::BuyItem(int32_t amount) const {
    BuyFromShop(ShopUniqueId, amount);
}
