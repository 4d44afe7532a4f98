#include "shop/SubPageFurnitureShoppingViewModel.h"

#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"

using Domain::Enums::ShopCollectionType;

SubPageFurnitureShoppingViewModel::SubPageFurnitureShoppingViewModel() {
    EventCenter::AddListener(QMGameEvent::GAME_GET_SHOPPING_ITEMS, this,
                             &SubPageFurnitureShoppingViewModel::ListenerGetShopItems);
}

SubPageFurnitureShoppingViewModel::~SubPageFurnitureShoppingViewModel() {
    Dispose();
}

void SubPageFurnitureShoppingViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    EventCenter::RemoveListener(QMGameEvent::GAME_GET_SHOPPING_ITEMS, this,
                                &SubPageFurnitureShoppingViewModel::ListenerGetShopItems);
}

void SubPageFurnitureShoppingViewModel::FillItemsAndReloadUi(ShopCollectionType collection) {
    if (ShopItems.contains(collection)) {
        _reload.OnNext(collection);
        return;
    }
    _currentRequest = collection;
    _requested.push_back(collection);
    if (auto* socket = SocketHandler::Instance()) socket->GetFunritureShopItemsByCollection(collection);
}

void SubPageFurnitureShoppingViewModel::ListenerGetShopItems(
    std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>> list) {
    ShopCollectionType key = _currentRequest;
    if (!_requested.empty()) {
        key = _requested.front();
        _requested.pop_front();
    }
    if (!ShopItems.contains(key)) {
        Offers offers;
        for (const auto& entry : list) {
            if (!entry) continue;
            if (auto offer = entry->ToShopFurnitureItemViewModel()) offers.push_back(std::move(offer));
        }
        ShopItems.emplace(key, std::move(offers));
    }
    _reload.OnNext(key);
}

void SubPageFurnitureShoppingViewModel::ClickShowItem(FurniturePtr furniture) {
    _show.OnNext(furniture);
}
