#pragma once
// The avatar shop's view model: the look the shop dresses on (the player's items and skin), the offers of
// each collection fetched once per window, and what is being tried on. It listens for the shop lists while
// it lives; the window disposes it when it goes.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/rx/Subject.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"
#include "shop/ShopItemViewModel.h"
#include "shop/ShopOffersByCollection.h"

class IShoppingSubPageViewModel {
public:
    using ItemPtr = IAvatarViewModel::ItemPtr;
    using SkinPtr = IAvatarViewModel::SkinPtr;
    using TryOn = std::pair<std::vector<ItemPtr>, SkinPtr>;
    using Offers = std::vector<std::shared_ptr<ShopItemViewModel>>;

    virtual ~IShoppingSubPageViewModel() = default;
    virtual void FillItemsAndReloadUi(Domain::Enums::ShopCollectionType collection) = 0;
    virtual void TryEquipItem(const std::vector<ItemPtr>& items, const SkinPtr& skin) = 0;
    virtual void TryUnEquipItem(const std::vector<ItemPtr>& items, const SkinPtr& skin) = 0;
    virtual void Dispose() = 0;
};

class ShoppingSubPageViewModel : public IShoppingSubPageViewModel,
                                 public ShopOffersByCollection<ShopItemViewModel> {
public:
    using Offers = IShoppingSubPageViewModel::Offers;

    ShoppingSubPageViewModel(std::vector<ItemPtr> avatarItems, SkinPtr avatarSkin,
                             Domain::Enums::ShopCollectionType collectionType);

    // Stored: emitted at once. Otherwise asked for (sets through their own request).
    void FillItemsAndReloadUi(Domain::Enums::ShopCollectionType collection) override;
    void TryEquipItem(const std::vector<ItemPtr>& items, const SkinPtr& skin) override;
    void TryUnEquipItem(const std::vector<ItemPtr>& items, const SkinPtr& skin) override;
    void Dispose() override;

    // An answer's offers name the collection they fill; an empty one answers the oldest request waiting.
    void ListenerGetShopItems(Answer list) override;

    const std::vector<ItemPtr>& AvatarItems() const { return _avatarItems; }
    const std::vector<ItemPtr>& AvatarItemList() const { return _avatarItems; }
    const SkinPtr& AvatarSkin() const { return _avatarSkin; }
    Domain::Enums::ShopCollectionType CollectionType() const { return _collectionType; }
    Domain::Enums::ShopCollectionType CollectionDefault() const { return _collectionType; }

    std::vector<ItemPtr> ListEquipItems;
    SkinPtr SkinEquip;
    uint64_t ShopSetSelectUniqueId = 0;

    engine::rx::Observable<TryOn> EquipItemsObservable() const { return _equip.AsObservable(); }
    engine::rx::Observable<TryOn> UnEquipItemsObservable() const { return _unEquip.AsObservable(); }

private:
    std::vector<ItemPtr> _avatarItems;
    SkinPtr _avatarSkin;
    Domain::Enums::ShopCollectionType _collectionType;
    engine::rx::Subject<TryOn> _equip;
    engine::rx::Subject<TryOn> _unEquip;
};
