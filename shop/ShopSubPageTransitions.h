/*
 * Ties each shop screen to its view class, its load mode and the type of model passed to it, all
 * through ScreenTransition's template arguments. The two shop windows use ScreenLoad::Clears and
 * the offer pages ScreenLoad::None. The classes add no code of their own, so their behaviour comes
 * from the base.
 */
#pragma once
// The shops' screens: the two shops, handed their view models by the opener, and the buy and purchase-done
// pages, each handed the offer it shows.

#include <memory>
#include <string_view>

#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "shop/ShopBuyPages.h"
#include "shop/ShopDonePages.h"
#include "shop/ShoppingSubPageViewModel.h"
#include "shop/SubPageFurnitureShoppingViewModel.h"
#include "shop/SubPageFurnitureShoppingWindowView.h"
#include "shop/SubPageShoppingWindowView.h"

class SubPageShoppingWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageShoppingWindowView, ScreenLoad::Clears,
                              std::shared_ptr<ShoppingSubPageViewModel>> {
public:
    using ScreenTransition::Datum;
};

class SubPageFurnitureShoppingWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFurnitureShoppingWindowView, ScreenLoad::Clears,
                              std::shared_ptr<SubPageFurnitureShoppingViewModel>> {
public:
    using ScreenTransition::Datum;
};

// Fixes what the offer pages have in common, so each names just its view and its offer type. The
// offer travels as a shared pointer, the type the done pages' Bind takes.
template <class View, class Offer>
using ShopOfferScreen =
    ScreenTransition<CommonSubPageTransition, View, ScreenLoad::None, std::shared_ptr<Offer>>;

class SubPagePartItemWithoutColorTransition final
    : public ShopOfferScreen<SubPagePartItemWithoutColorView, ShopItemViewModel> {};
// Takes the same model type as the buy page, so the offer just bought can be handed on as it is.
class SubPagePartItemWithoutColorDoneTransition final
    : public ShopOfferScreen<SubPagePartItemWithoutColorViewDone, ShopItemViewModel> {};
class SubPageSetItemDetailTransition final
    : public ShopOfferScreen<SubPageSetItemDetailView, ShopItemViewModel> {};
class SubPageSetItemDetailDoneTransition final
    : public ShopOfferScreen<SubPageSetItemDetailViewDone, ShopItemViewModel> {};
// The furniture buy page in its three looks: on sale, no longer sold, and no longer sold from the greenhouse.
class SubPageFurnitureItemShopWithoutColorTransition final
    : public ShopOfferScreen<SubPageFurnitureItemShopWithoutColorView, ShopFurnitureItemViewModel> {};
// Same view and model as the class above, so both have the very same base type; only the class
// itself tells the two screens apart.
class SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition final
    : public ShopOfferScreen<SubPageFurnitureItemShopWithoutColorView, ShopFurnitureItemViewModel> {};
class SubPageFurnitureFishNoLongerSoldTransition final
    : public ShopOfferScreen<SubPageFurnitureItemShopWithoutColorView, ShopFurnitureItemViewModel> {};
// Needs the furniture model: this view's Bind reads Furniture, which avatar offers do not have.
class SubPageFurnitureShopItemWithoutColorDoneTransition final
    : public ShopOfferScreen<SubPageFurnitureShopItemWithoutColorDoneView, ShopFurnitureItemViewModel> {};
