#pragma once
// One bag entry: an item, a skin, a piece of furniture or a consumable, with how many are held. Making an
// entry writes the amount into the held object's shared ItemCount, so every view bound to it sees the count.

#include <cstdint>
#include <memory>

#include <google/protobuf/timestamp.pb.h>

#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Domain/Shopping/ConsumeData.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"

namespace Domain::Avatar {

class AvatarBag {
public:
    using Time = google::protobuf::Timestamp;

    AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin, bool trashAllow,
              std::shared_ptr<Domain::Avatar::AvatarItem> item);
    AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin, bool trashAllow,
              std::shared_ptr<Domain::Avatar::AvatarSkin> skin);
    // `shopItem` is the offer that still sells it, or none.
    AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin, bool trashAllow,
              std::shared_ptr<Domain::Environment::FurnitureData> furniture, bool soldInShop,
              std::shared_ptr<Domain::Shopping::ShopItemsAvatar> shopItem);
    // A consumable may always be trashed; no count is written.
    AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin,
              std::shared_ptr<Domain::Shopping::ConsumeData> consume);

    // Coins paid back for each unit trashed.
    int32_t TrashCoin() const { return _trashCoin; }
    bool TrashAllow() const { return _trashAllow; }
    // The furniture is still sold: ShopItem is its offer.
    bool SoldInShop() const { return _soldInShop; }
    const std::shared_ptr<Domain::Shopping::ShopItemsAvatar>& ShopItem() const { return _shopItem; }

    uint64_t UniqueId;
    Time StartTime;
    int32_t BagAmount;
    bool IsSkin = false;
    bool IsFurniture = false;
    std::shared_ptr<Domain::Avatar::AvatarItem> AvatarItem;
    std::shared_ptr<Domain::Avatar::AvatarSkin> AvatarSkin;
    std::shared_ptr<Domain::Environment::FurnitureData> FurnitureItem;
    std::shared_ptr<Domain::Shopping::ConsumeData> ConsumeItem;

private:
    int32_t _trashCoin;
    bool _trashAllow;
    bool _soldInShop = false;
    std::shared_ptr<Domain::Shopping::ShopItemsAvatar> _shopItem;
};

}  // namespace Domain::Avatar
