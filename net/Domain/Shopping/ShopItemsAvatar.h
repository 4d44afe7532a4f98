#pragma once
// One shop offer and the answer to buying with in-game currency. An offer holds exactly one sold object:
// an item, a skin, a set, a piece of furniture or a consumable.

#include <cstdint>
#include <memory>
#include <optional>

#include <google/protobuf/timestamp.pb.h>

#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Domain/Shopping/ConsumeData.h"
#include "net/Factory/ErrorType.h"
#include "shop/ShopItemViewModel.h"

namespace Domain::Shopping {

enum class ShopItemEnum : int32_t { AVATAR = 0, SKIN = 1, FURNITURE = 2, AVATARSET = 3, CONSUME = 4 };

class ShopItemsAvatar {
public:
    using EndTimeType = std::optional<google::protobuf::Timestamp>;

    ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue, bool isNew,
                    std::shared_ptr<Domain::Avatar::AvatarItem> item);
    ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue, bool isNew,
                    std::shared_ptr<Domain::Avatar::AvatarSkin> skin);
    ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue, bool isNew,
                    Domain::Avatar::AvatarSet set);
    ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue, bool isNew,
                    std::shared_ptr<Domain::Environment::FurnitureData> furniture);
    // Consumable offers are filed with the furniture offers.
    ShopItemsAvatar(uint64_t shopUniqueId, EndTimeType endTime, bool isCash, int64_t priceValue, bool isNew,
                    std::shared_ptr<ConsumeData> consume);

    // For item, skin and set offers.
    std::shared_ptr<ShopItemViewModel> ToShopItemViewModel() const;
    // For furniture offers; name and description stay empty for any other.
    std::shared_ptr<ShopFurnitureItemViewModel> ToShopFurnitureItemViewModel() const;
    // For consumable offers; none for any other.
    std::shared_ptr<ShopConsumeItemViewModel> ToShopConsumeItemViewModel() const;

    uint64_t ShopUniqueId;
    ShopItemEnum ShopItemType;
    // As received; none when the offer carried no end record.
    EndTimeType EndTime;
    bool IsCash;
    int64_t PriceValue;
    bool IsNew;
    bool IsRare;
    std::optional<Domain::Avatar::AvatarSet> AvatarSet;
    std::shared_ptr<Domain::Avatar::AvatarItem> AvatarItem;
    std::shared_ptr<Domain::Avatar::AvatarSkin> AvatarSkin;
    std::shared_ptr<Domain::Environment::FurnitureData> FurnitureItem;
    std::shared_ptr<ConsumeData> ConsumeItem;

private:
    // What every kind of offer shares; the public forms add what is sold.
    ShopItemsAvatar(uint64_t shopUniqueId, ShopItemEnum type, EndTimeType endTime, bool isCash,
                    int64_t priceValue, bool isNew, bool isRare);
};

// The answer to a purchase. A refusal is never None; its balance is 0 and not to be applied.
struct ShopBuyResult {
    Networks::Factory::ErrorType ErrorType = Networks::Factory::ErrorType::None;
    // The new balance of the currency paid with.
    int32_t CurrencyPostBalance = 0;
    bool IsCash = false;
};

}  // namespace Domain::Shopping
