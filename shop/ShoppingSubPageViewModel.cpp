#include "shop/ShoppingSubPageViewModel.h"

#include <algorithm>

#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"

using Domain::Enums::ShopCollectionType;

ShoppingSubPageViewModel::ShoppingSubPageViewModel(std::vector<ItemPtr> avatarItems, SkinPtr avatarSkin,
                                                   ShopCollectionType collectionType)
    : _avatarItems(std::move(avatarItems)),
      _avatarSkin(std::move(avatarSkin)),
      _collectionType(collectionType) {
    EventCenter::AddListener(QMGameEvent::GAME_GET_SHOPPING_ITEMS, this,
                             &ShoppingSubPageViewModel::ListenerGetShopItems);
}

ShoppingSubPageViewModel::~ShoppingSubPageViewModel() {
    Dispose();
}

void ShoppingSubPageViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    EventCenter::RemoveListener(QMGameEvent::GAME_GET_SHOPPING_ITEMS, this,
                                &ShoppingSubPageViewModel::ListenerGetShopItems);
}

void ShoppingSubPageViewModel::FillItemsAndReloadUi(ShopCollectionType collection) {
    if (ShopItems.contains(collection)) {
        _reload.OnNext(collection);
        return;
    }
    _currentRequest = collection;
    _requested.push_back(collection);
    auto* socket = SocketHandler::Instance();
    if (!socket) return;
    if (collection == ShopCollectionType::SET) {
        socket->GetShopSets();
    } else {
        socket->GetShopItemsByCollection(collection);
    }
}

void ShoppingSubPageViewModel::ListenerGetShopItems(
    std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>> list) {
    std::erase(list, nullptr);
    ShopCollectionType key = _currentRequest;
    Offers offers;
    for (const auto& entry : list) {
        if (auto offer = entry->ToShopItemViewModel()) offers.push_back(std::move(offer));
    }
    if (!offers.empty()) {
        key = offers.front()->CollectionType();
        // Offers filed under another collection than asked for still answer the oldest request.
        if (auto it = std::ranges::find(_requested, key); it != _requested.end())
            _requested.erase(it);
        else if (!_requested.empty())
            _requested.pop_front();
    } else if (!_requested.empty()) {
        key = _requested.front();
        _requested.pop_front();
    }
    if (!ShopItems.contains(key)) ShopItems.emplace(key, std::move(offers));
    _reload.OnNext(key);
}

void ShoppingSubPageViewModel::TryEquipItem(const std::vector<ItemPtr>& items, const SkinPtr& skin) {
    _equip.OnNext({items, skin});
    for (const auto& item : items) {
        if (!item) continue;
        bool replaced = false;
        for (auto& worn : ListEquipItems) {
            if (worn && worn->ItemType() == item->ItemType()) {
                worn = item;
                replaced = true;
            }
        }
        if (!replaced) ListEquipItems.push_back(item);
    }
    if (skin) SkinEquip = skin;
}

void ShoppingSubPageViewModel::TryUnEquipItem(const std::vector<ItemPtr>& items, const SkinPtr& skin) {
    _unEquip.OnNext({items, skin});
    for (const auto& item : items) {
        if (!item) continue;
        auto it = std::ranges::find_if(ListEquipItems,
                                       [&](const ItemPtr& w) { return w && w->UniqueId == item->UniqueId; });
        if (it != ListEquipItems.end()) ListEquipItems.erase(it);
    }
    if (skin && SkinEquip && SkinEquip->UniqueId() == skin->UniqueId()) SkinEquip = nullptr;
}
