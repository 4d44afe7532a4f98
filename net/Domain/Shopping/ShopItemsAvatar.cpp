/*
 * Wraps one thing for sale, whether an avatar item, skin, set, piece of furniture or consumable,
 * with its price and end time, and converts it to the view models of the shop windows. Each
 * payload constructor delegates the common fields to the first one and then stores its payload in
 * the matching member. The conversions look at which payload is present, so callers should pick
 * the one that suits the entry.
 */
#include "net/Domain/Shopping/ShopItemsAvatar.h"

#include <string>
#include <utility>
#include <vector>

namespace Domain::Shopping {

// Sets the common fields and leaves the payload members unassigned; the other constructors pass
// through here.
ShopItemsAvatar::ShopItemsAvatar(uint64_t shopUniqueId, ShopItemEnum type, EndTimeType endTime, bool isCash,
                                 int64_t priceValue, bool isNew, bool isRare)
    : ShopUniqueId(shopUniqueId),
      ShopItemType(type),
      EndTime(std::move(endTime)),
      IsCash(isCash),
      PriceValue(priceValue),
      IsNew(isNew),
      IsRare(isRare) {}

// IsRare is copied from the item while the delegated call's arguments are evaluated, before the
// body moves the pointer away. A null item gives a non-rare entry with no payload.
ShopItemsAvatar::ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue,
                                 bool isNew, std::shared_ptr<Domain::Avatar::AvatarItem> item)
    : ShopItemsAvatar(shopUniqueId, ShopItemEnum::AVATAR, std::move(endTime), isCash, priceValue, isNew,
                      item && item->IsRare) {
    AvatarItem = std::move(item);
}

ShopItemsAvatar::ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue,
                                 bool isNew, std::shared_ptr<Domain::Avatar::AvatarSkin> skin)
    : ShopItemsAvatar(shopUniqueId, ShopItemEnum::SKIN, std::move(endTime), isCash, priceValue, isNew,
                      skin && skin->IsRare) {
    AvatarSkin = std::move(skin);
}

// The set arrives by value, so its IsRare needs no null check, and AvatarSet is filled even when
// the set holds no items.
ShopItemsAvatar::ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue,
                                 bool isNew, Domain::Avatar::AvatarSet set)
    : ShopItemsAvatar(shopUniqueId, ShopItemEnum::AVATARSET, std::move(endTime), isCash, priceValue, isNew,
                      set.IsRare) {
    AvatarSet = std::move(set);
}

ShopItemsAvatar::ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue,
                                 bool isNew, std::shared_ptr<Domain::Environment::FurnitureData> furniture)
    : ShopItemsAvatar(shopUniqueId, ShopItemEnum::FURNITURE, std::move(endTime), isCash, priceValue, isNew,
                      furniture && furniture->IsRare) {
    FurnitureItem = std::move(furniture);
}

ShopItemsAvatar::ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue,
                                 bool isNew, std::shared_ptr<ConsumeData> consume)
    : ShopItemsAvatar(shopUniqueId, ShopItemEnum::FURNITURE, std::move(endTime), isCash, priceValue, isNew,
                      consume && consume->IsRare()) {
    ConsumeItem = std::move(consume);
}

std::shared_ptr<ShopItemViewModel> ShopItemsAvatar::ToShopItemViewModel() const {
    std::string name;
    std::string description;
    std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>> items;
    std::shared_ptr<Domain::Avatar::AvatarSkin> skin;
    // The payload constructors fill at most one of the three members tested here. Should several
    // be set, the later blocks win for name and description, a single item is added to the set's
    // items, and AvatarSkin replaces the set's skin.
    if (AvatarSet) {
        name = AvatarSet->ItemName;
        description = AvatarSet->StoryDescription;
        // Copies the list, so adding to it or moving it below leaves the stored set unchanged.
        items = AvatarSet->Items;
        skin = AvatarSet->Skins;
    }
    if (AvatarItem) {
        name = AvatarItem->ItemName();
        description = AvatarItem->StoryDescription();
        items.push_back(AvatarItem);
    }
    if (AvatarSkin) {
        skin = AvatarSkin;
        name = AvatarSkin->SkinName();
        description = AvatarSkin->StoryDescription();
    }
    // An entry with none of the three payloads still gives a view model, with empty name and
    // description, no items and no skin.
    return std::make_shared<ShopItemViewModel>(
        ShopUniqueId, std::move(name), IsNew, IsCash, PriceValue, std::move(items), std::move(skin), EndTime,
        false, ShopItemType == ShopItemEnum::AVATARSET, std::move(description), IsRare);
}

std::shared_ptr<ShopFurnitureItemViewModel> ShopItemsAvatar::ToShopFurnitureItemViewModel() const {
    // The type alone is not enough: a consumable entry also has type FURNITURE but no
    // FurnitureItem, and the pointer test keeps the name and description calls from dereferencing
    // null. Such an entry gets empty texts and a null furniture pointer.
    const bool furniture = ShopItemType == ShopItemEnum::FURNITURE && FurnitureItem;
    return std::make_shared<ShopFurnitureItemViewModel>(
        ShopUniqueId, furniture ? FurnitureItem->FurnitureName() : std::string(), IsNew, IsCash, PriceValue,
        FurnitureItem, EndTime, false, furniture ? FurnitureItem->FurnitureDescription() : std::string());
}

std::shared_ptr<ShopConsumeItemViewModel> ShopItemsAvatar::ToShopConsumeItemViewModel() const {
    // Unlike the two conversions above, this one returns null when its payload is absent, so
    // callers must check the result.
    if (!ConsumeItem) return nullptr;
    return std::make_shared<ShopConsumeItemViewModel>(
        ShopUniqueId, ConsumeItem->UniqueId, ConsumeItem->ConsumePath(), ConsumeItem->StoryDescription(),
        ConsumeItem->ConsumeName(), IsNew, IsCash, PriceValue, EndTime,
        ConsumeTypeMethods::ToShopCollectType(ConsumeItem->ConsumeType()), ConsumeItem);
}

}  // namespace Domain::Shopping
