/*
 * Stores the description of a wearable item and decides when two items count as the same. The
 * slot, names and drawing flags behind getters stay fixed after construction, while the public
 * fields can still be changed by any holder of the shared item.
 */
#include "net/Domain/Avatar/AvatarItem.h"

#include <utility>

namespace Domain::Avatar {

AvatarItem::AvatarItem(int64_t uniqueId, Domain::Enums::ItemType itemType, std::string resourceName,
                       std::string itemName, int32_t count, bool isSinglePart, std::string storyDescription,
                       bool allowHair, std::string requestSkinResource, bool isBelowOfOtherPart,
                       bool isAnimationItem, bool isRare)
    : ItemCount(count),
      IsBelowOfOtherPart(isBelowOfOtherPart),
      UniqueId(uniqueId),
      IsRare(isRare),
      _itemType(itemType),
      _resourceName(std::move(resourceName)),
      _itemName(std::move(itemName)),
      _isSinglePart(isSinglePart),
      _storyDescription(std::move(storyDescription)),
      _isAnimationItem(isAnimationItem),
      _allowHair(allowHair),
      _requestSkinResource(std::move(requestSkinResource)) {}

// The id, display name and count are left out, so items with ids 7 and 9 match when slot and
// sprites agree.
bool AvatarItem::IsSame(const AvatarItem& a, const AvatarItem& b) {
    return a._itemType == b._itemType && a._resourceName == b._resourceName;
}

}  // namespace Domain::Avatar
