#pragma once
// The furniture shop's view model: the offers of each collection fetched once per window, and the piece
// being previewed. It listens for the shop lists while it lives; the window disposes it when it goes.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/rx/Subject.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"
#include "shop/ShopItemViewModel.h"
#include "shop/ShopOffersByCollection.h"

class ISubPageFurnitureShoppingViewModel {
public:
    using FurniturePtr = std::shared_ptr<Domain::Environment::FurnitureData>;
    using Offers = std::vector<std::shared_ptr<ShopFurnitureItemViewModel>>;

    virtual ~ISubPageFurnitureShoppingViewModel() = default;
    virtual void FillItemsAndReloadUi(Domain::Enums::ShopCollectionType collection) = 0;
    virtual void ClickShowItem(FurniturePtr furniture) = 0;
    virtual void Dispose() = 0;
};

class SubPageFurnitureShoppingViewModel : public ISubPageFurnitureShoppingViewModel,
                                          public ShopOffersByCollection<ShopFurnitureItemViewModel> {
public:
    using Offers = ISubPageFurnitureShoppingViewModel::Offers;

    void FillItemsAndReloadUi(Domain::Enums::ShopCollectionType collection) override;
    // None clears the preview.
    void ClickShowItem(FurniturePtr furniture) override;
    void Dispose() override;

    // The offers carry no collection of their own here (the new offers mix them), so an answer belongs to
    // the oldest request still waiting: answers come back in the order the requests left.
    void ListenerGetShopItems(Answer list) override;

    uint64_t ShopSelectUniqueId = 0;

    engine::rx::Observable<FurniturePtr> ClickShowItemsObservable() const { return _show.AsObservable(); }

private:
    engine::rx::Subject<FurniturePtr> _show;
};
