/*
 * Requests shop collections and tracks what the player tries on. FillItemsAndReloadUi sends at
 * most one request per call; the answer arrives later in ListenerGetShopItems, which files the
 * offers through Settle and Keep. Each try-on call emits on its subject before it changes
 * ListEquipItems or SkinEquip, so both still hold the old look at that moment.
 */
#include "shop/ShoppingSubPageViewModel.h"

#include <algorithm>

#include "net/SocketHandler.h"

using Domain::Enums::ShopCollectionType;

ShoppingSubPageViewModel::ShoppingSubPageViewModel(std::vector<ItemPtr> avatarItems, SkinPtr avatarSkin,
                                                   ShopCollectionType collectionType)
    : _avatarItems(std::move(avatarItems)),
      _avatarSkin(std::move(avatarSkin)),
      _collectionType(collectionType) {}

void ShoppingSubPageViewModel::Dispose() {
    StopListening();
}

void ShoppingSubPageViewModel::FillItemsAndReloadUi(ShopCollectionType collection) {
    if (!NeedsRequest(collection)) return;
    auto* socket = SocketHandler::Instance();
    if (!socket) return;
    if (collection == ShopCollectionType::SET) {
        socket->GetShopSets();
    } else {
        socket->GetShopItemsByCollection(collection);
    }
}

void ShoppingSubPageViewModel::ListenerGetShopItems(Answer list) {
    Offers offers;
    for (const auto& entry : list) {
        // Null entries and entries that yield no offer drop out here, so the front offer read
        // below is never null.
        if (!entry) continue;
        if (auto offer = entry->ToShopItemViewModel()) offers.push_back(std::move(offer));
    }
    // Offers filed under another collection than asked for still answer the oldest request.
    const auto key = Settle(offers.empty() ? std::nullopt : std::optional(offers.front()->CollectionType()));
    Keep(key, std::move(offers));
}

void ShoppingSubPageViewModel::TryEquipItem(const std::vector<ItemPtr>& items, const SkinPtr& skin) {
    _equip.OnNext({items, skin});
    for (const auto& item : items) {
        if (!item) continue;
        bool replaced = false;
        // A new item takes the list position of the worn one of its type, and a type not yet worn
        // is appended.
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
        // Matched by id, not by type: if hat 5 was replaced by hat 8, taking off hat 5 leaves hat
        // 8 on.
        auto it = std::ranges::find_if(ListEquipItems,
                                       [&](const ItemPtr& w) { return w && w->UniqueId == item->UniqueId; });
        if (it != ListEquipItems.end()) ListEquipItems.erase(it);
    }
    if (skin && SkinEquip && SkinEquip->UniqueId() == skin->UniqueId()) SkinEquip = nullptr;
}
