#pragma once
// One wearable item: its slot, its sprites and how it is drawn against the other parts. Shared by the bag,
// the wardrobe and the avatar views; the bag writes the held amount into ItemCount so every view sees it.

#include <cstdint>
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace Domain::Avatar {

class AvatarItem {
public:
    AvatarItem(int64_t uniqueId, Domain::Enums::ItemType itemType, std::string resourceName,
               std::string itemName, int32_t count, bool isSinglePart, std::string storyDescription,
               bool allowHair, std::string requestSkinResource, bool isBelowOfOtherPart, bool isAnimationItem,
               bool isRare);

    // The same slot and the same resource name (exact, case-sensitive).
    static bool IsSame(const AvatarItem& a, const AvatarItem& b);

    Domain::Enums::ItemType ItemType() const { return _itemType; }
    // Name of the item's sprites in the content bundles.
    const std::string& ResourceName() const { return _resourceName; }
    const std::string& ItemName() const { return _itemName; }
    // False for a bottom split into a left and a right piece that animate apart.
    bool IsSinglePart() const { return _isSinglePart; }
    const std::string& StoryDescription() const { return _storyDescription; }
    bool IsAnimationItem() const { return _isAnimationItem; }
    // False for a hat that resets the head.
    bool AllowHair() const { return _allowHair; }
    // The skin the drawing uses instead of the player's: "SkinWhite" for a head-resetting hat, else empty.
    const std::string& RequestSkinResource() const { return _requestSkinResource; }

    engine::rx::ReactiveProperty<int32_t> ItemCount;
    // A weapon drawn behind the wings; any other item drawn below the other parts rather than on top.
    bool IsBelowOfOtherPart;
    // The wire avatar id.
    int64_t UniqueId;
    bool IsRare;

private:
    Domain::Enums::ItemType _itemType;
    std::string _resourceName;
    std::string _itemName;
    bool _isSinglePart;
    std::string _storyDescription;
    bool _isAnimationItem;
    bool _allowHair;
    std::string _requestSkinResource;
};

}  // namespace Domain::Avatar
