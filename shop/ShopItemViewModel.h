#pragma once
// View models of one shop offer each, as the shop windows, the buy pages and the purchase-done pages read
// them: what an offer carries, the shop collection it is filed under, and the request that buys it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/timestamp.pb.h>

#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Domain/Shopping/ConsumeData.h"

using ShopEndTime = std::optional<google::protobuf::Timestamp>;

// What every offer of the avatar and furniture shops carries, and the request that buys it.
class ShopOffer {
public:
    ShopOffer(uint64_t shopUniqueId, std::string itemName, bool isNew, bool isCashPrice, int64_t priceValue,
              ShopEndTime endTime, bool isColorPicker, std::string storyDescription)
        : ShopUniqueId(shopUniqueId),
          ItemName(std::move(itemName)),
          IsNew(isNew),
          IsCashPrice(isCashPrice),
          PriceValue(priceValue),
          EndTime(std::move(endTime)),
          IsColorPicker(isColorPicker),
          StoryDescription(std::move(storyDescription)) {}

    // Asks the server for `amount` of this offer; the buy page handles the answer. An offer that is not
    // sold (shop id 0) sends nothing.
    void BuyItem(int32_t amount) const;

    uint64_t ShopUniqueId;
    std::string ItemName;
    engine::rx::ReactiveProperty<bool> IsNew;
    engine::rx::ReactiveProperty<bool> IsCashPrice;
    int64_t PriceValue;
    ShopEndTime EndTime;
    bool IsColorPicker;
    std::string StoryDescription;
};

// An avatar offer: a part, a skin or a set.
class ShopItemViewModel : public ShopOffer {
public:
    ShopItemViewModel(uint64_t shopUniqueId, std::string itemName, bool isNew, bool isCashPrice,
                      int64_t priceValue, std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>> avatarItem,
                      std::shared_ptr<Domain::Avatar::AvatarSkin> avatarSkin, ShopEndTime endTime,
                      bool isColorPicker, bool isSet, std::string storyDescription, bool isRare)
        : ShopOffer(shopUniqueId, std::move(itemName), isNew, isCashPrice, priceValue, std::move(endTime),
                    isColorPicker, std::move(storyDescription)),
          AvatarItem(std::move(avatarItem)),
          AvatarSkin(std::move(avatarSkin)),
          IsSet(isSet),
          IsRare(isRare) {}

    // SET for a set, BODY for a skin, EYE without an item, else by the first item's slot.
    Domain::Enums::ShopCollectionType CollectionType() const;

    // The set's items in set order, or the one item; empty for a skin.
    std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>> AvatarItem;
    std::shared_ptr<Domain::Avatar::AvatarSkin> AvatarSkin;
    bool IsSet;
    bool IsRare;
};

// A furniture offer.
class ShopFurnitureItemViewModel : public ShopOffer {
public:
    ShopFurnitureItemViewModel(uint64_t shopUniqueId, std::string itemName, bool isNew, bool isCashPrice,
                               int64_t priceValue,
                               std::shared_ptr<Domain::Environment::FurnitureData> furniture,
                               ShopEndTime endTime, bool isColorPicker, std::string storyDescription)
        : ShopOffer(shopUniqueId, std::move(itemName), isNew, isCashPrice, priceValue, std::move(endTime),
                    isColorPicker, std::move(storyDescription)),
          Furniture(std::move(furniture)) {}

    // The furniture's own number for 11 to 32 and 34; NONE for a house, another value or no furniture.
    Domain::Enums::ShopCollectionType CollectionType() const;

    std::shared_ptr<Domain::Environment::FurnitureData> Furniture;
};

// A fishing consumable offer; always drawn locked.
class ShopConsumeItemViewModel {
public:
    ShopConsumeItemViewModel(uint64_t shopUniqueId, uint64_t consumeId, std::string consumePath,
                             std::string storyDescription, std::string consumeName, bool isNew,
                             bool isCashPrice, int64_t priceValue, ShopEndTime endTime,
                             Domain::Enums::ShopCollectionType collectionType,
                             std::shared_ptr<Domain::Shopping::ConsumeData> consumeItemData)
        : ShopUniqueId(shopUniqueId),
          ConsumeId(consumeId),
          ConsumePath(std::move(consumePath)),
          StoryDescription(std::move(storyDescription)),
          ConsumeName(std::move(consumeName)),
          IsNew(isNew),
          IsCashPrice(isCashPrice),
          PriceValue(priceValue),
          EndTime(std::move(endTime)),
          CollectionType(collectionType),
          ConsumeItemData(std::move(consumeItemData)) {}

    uint64_t ShopUniqueId;
    uint64_t ConsumeId;
    std::string ConsumePath;
    std::string StoryDescription;
    std::string ConsumeName;
    engine::rx::ReactiveProperty<bool> IsNew;
    engine::rx::ReactiveProperty<bool> IsCashPrice;
    int64_t PriceValue;
    ShopEndTime EndTime;
    Domain::Enums::ShopCollectionType CollectionType;
    std::shared_ptr<Domain::Shopping::ConsumeData> ConsumeItemData;
    bool IsLock = true;
};
