/*
 * Builds a bag entry in one of four forms, the overload being picked by the kind of object held.
 * Each constructor fills at most one of the four object pointers and leaves the others null.
 * IsSkin and IsFurniture mark only those two kinds, so an item and a consumable are told apart by
 * which pointer is set. BagAmount is a plain number: changing it later does not reach the
 * ItemCount written here.
 */
#include "net/Domain/Avatar/AvatarBag.h"

#include <utility>

namespace Domain::Avatar {

AvatarBag::AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin, bool trashAllow,
                     std::shared_ptr<Domain::Avatar::AvatarItem> item)
    : UniqueId(uniqueId),
      StartTime(std::move(startTime)),
      BagAmount(bagAmount),
      AvatarItem(std::move(item)),
      _trashCoin(trashCoin),
      _trashAllow(trashAllow) {
    // Goes through the member because the parameter has been moved from and is null by now. A null
    // item still makes an entry, with the amount kept in BagAmount alone.
    if (AvatarItem) AvatarItem->ItemCount.SetValue(bagAmount);
}

AvatarBag::AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin, bool trashAllow,
                     std::shared_ptr<Domain::Avatar::AvatarSkin> skin)
    : UniqueId(uniqueId),
      StartTime(std::move(startTime)),
      BagAmount(bagAmount),
      IsSkin(true),
      AvatarSkin(std::move(skin)),
      _trashCoin(trashCoin),
      _trashAllow(trashAllow) {
    if (AvatarSkin) AvatarSkin->ItemCount.SetValue(bagAmount);
}

AvatarBag::AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin, bool trashAllow,
                     std::shared_ptr<Domain::Environment::FurnitureData> furniture, bool soldInShop,
                     std::shared_ptr<Domain::Shopping::ShopItemsAvatar> shopItem)
    : UniqueId(uniqueId),
      StartTime(std::move(startTime)),
      BagAmount(bagAmount),
      IsFurniture(true),
      FurnitureItem(std::move(furniture)),
      _trashCoin(trashCoin),
      _trashAllow(trashAllow),
      _soldInShop(soldInShop),
      _shopItem(std::move(shopItem)) {
    // Entries that hold the same FurnitureData share one count, so the last one made wins: after
    // entries of 3 and then 5 it reads 5.
    if (FurnitureItem) FurnitureItem->ItemCount.SetValue(bagAmount);
}

AvatarBag::AvatarBag(uint64_t uniqueId, Time startTime, int32_t bagAmount, int32_t trashCoin,
                     std::shared_ptr<Domain::Shopping::ConsumeData> consume)
    : UniqueId(uniqueId),
      StartTime(std::move(startTime)),
      BagAmount(bagAmount),
      ConsumeItem(std::move(consume)),
      _trashCoin(trashCoin),
      _trashAllow(true) {}

}  // namespace Domain::Avatar
