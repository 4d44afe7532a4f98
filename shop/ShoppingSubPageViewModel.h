#pragma once
// The avatar shop's view model: the look the shop dresses on (the player's items and skin, copied in) and
// the collection it opens on. The shop's lists and purchases come with the shop window.

#include <memory>
#include <utility>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "net/Domain/Enums/ShopCollectionType.h"

class ShoppingSubPageViewModel {
public:
    ShoppingSubPageViewModel(std::vector<IAvatarViewModel::ItemPtr> avatarItems, IAvatarViewModel::SkinPtr avatarSkin,
                             Domain::Enums::ShopCollectionType collectionType)
        : _avatarItems(std::move(avatarItems)), _avatarSkin(std::move(avatarSkin)), _collectionType(collectionType) {}

    const std::vector<IAvatarViewModel::ItemPtr>& AvatarItems() const { return _avatarItems; }
    const IAvatarViewModel::SkinPtr& AvatarSkin() const { return _avatarSkin; }
    Domain::Enums::ShopCollectionType CollectionType() const { return _collectionType; }

private:
    std::vector<IAvatarViewModel::ItemPtr> _avatarItems;
    IAvatarViewModel::SkinPtr _avatarSkin;
    Domain::Enums::ShopCollectionType _collectionType;
};
