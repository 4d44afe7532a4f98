/*
 * Asks the server for a furniture collection only when one is needed, turns the answer into offers
 * kept under its request's key, and passes the previewed piece to subscribers.
 */
#include "shop/SubPageFurnitureShoppingViewModel.h"

#include "net/SocketHandler.h"

using Domain::Enums::ShopCollectionType;

void SubPageFurnitureShoppingViewModel::Dispose() {
    StopListening();
}

void SubPageFurnitureShoppingViewModel::FillItemsAndReloadUi(ShopCollectionType collection) {
    if (!NeedsRequest(collection)) return;
    if (auto* socket = SocketHandler::Instance()) socket->GetFunritureShopItemsByCollection(collection);
}

void SubPageFurnitureShoppingViewModel::ListenerGetShopItems(Answer list) {
    const auto key = Settle(std::nullopt);
    Offers offers;
    for (const auto& entry : list) {
        // Null entries and those that yield no offer are dropped, so Keep can receive an empty
        // list.
        if (!entry) continue;
        if (auto offer = entry->ToShopFurnitureItemViewModel()) offers.push_back(std::move(offer));
    }
    Keep(key, std::move(offers));
}

void SubPageFurnitureShoppingViewModel::ClickShowItem(FurniturePtr furniture) {
    _show.OnNext(furniture);
}
