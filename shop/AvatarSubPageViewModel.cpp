/*
 * Keeps the wardrobe's entries and signals when the grid has to reload. The constructor filters
 * the bag answer once, so _userAllItems holds no null and no empty entry, and the methods below
 * use its elements without a null check. Filtering and removal both end by emitting an item type
 * through _reload.
 */
#include "shop/AvatarSubPageViewModel.h"

#include <algorithm>

AvatarSubPageViewModel::AvatarSubPageViewModel(std::shared_ptr<IAvatarViewModel> avatarViewModel,
                                               const std::vector<BagPtr>& bags)
    : _avatarViewModel(std::move(avatarViewModel)) {
    for (const auto& bag : bags) {
        // An entry that holds neither an item nor a skin would give a box with nothing to show.
        if (!bag || bag->IsFurniture) continue;
        if (bag->IsSkin ? !bag->AvatarSkin : !bag->AvatarItem) continue;
        _userAllItems.push_back(bag);
    }
}

void AvatarSubPageViewModel::FilterItemAndReloadUi(Domain::Enums::ItemType itemType) {
    // Stored before it is emitted, so a subscriber that reads CurrentItemType already sees the new
    // filter.
    _currentItemType = itemType;
    _reload.OnNext(itemType);
}

void AvatarSubPageViewModel::FilterItemAndReloadUiAfterRemove(uint64_t bagId) {
    auto it = std::find_if(_userAllItems.begin(), _userAllItems.end(),
                           [bagId](const BagPtr& bag) { return bag->UniqueId == bagId; });
    // An unknown id removes nothing, yet the reload below still goes out.
    if (it != _userAllItems.end()) _userAllItems.erase(it);
    _reload.OnNext(_currentItemType);
}

IAvatarSubPageViewModel::BagPtr AvatarSubPageViewModel::GetBagIdOfItem(int64_t itemUniqueId) const {
    for (const auto& bag : _userAllItems) {
        if (!bag->IsSkin && bag->AvatarItem && bag->AvatarItem->UniqueId == itemUniqueId) return bag;
    }
    return nullptr;
}

IAvatarSubPageViewModel::BagPtr AvatarSubPageViewModel::GetBagIdOfSkin(int64_t skinUniqueId) const {
    for (const auto& bag : _userAllItems) {
        if (bag->IsSkin && bag->AvatarSkin && bag->AvatarSkin->UniqueId() == skinUniqueId) return bag;
    }
    return nullptr;
}
