/*
 * Opens the shop's detail and browsing screens from a table of rows and checks that they bind to
 * the offers or view models built at the top of the test. A row names a transition type and a view
 * type and carries the object to bind. The done transitions are then checked by their asset names
 * alone, without being opened.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopOffers.h"

namespace {

using namespace shoptest;

class ShopScreensTest : public testsupport::ShopFixture {};

// Each shop screen loads as its row says and binds its view with the offer (or view model) handed in.
TEST_F(ShopScreensTest, TheShopScreensLoadAndBindByTheirRows) {
    auto set = Offer(1, {Item(ItemType::Hat)}, nullptr, true);
    auto part = Offer(2, {Item(ItemType::Hat)});
    auto furniture = FurnitureOffer(3, Furniture(FurnitureItemType::SEATING));
    // The window's view model starts with an empty list of worn items, as this test looks at
    // loading and binding and not at try-on.
    auto shop = std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr,
                                                           Domain::Enums::ShopCollectionType::SET);
    // The three rows that take the furniture offer expect the same view class, so what differs
    // between them is the transition.
    ExpectRowsLoadAndBind({
        RowOf<SubPageSetItemDetailTransition, SubPageSetItemDetailView>(set),
        RowOf<SubPagePartItemWithoutColorTransition, SubPagePartItemWithoutColorView>(part),
        RowOf<SubPageFurnitureItemShopWithoutColorTransition, SubPageFurnitureItemShopWithoutColorView>(
            furniture),
        RowOf<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition,
              SubPageFurnitureItemShopWithoutColorView>(furniture),
        RowOf<SubPageFurnitureFishNoLongerSoldTransition, SubPageFurnitureItemShopWithoutColorView>(
            furniture),
        RowOf<SubPageShoppingWindowTransition, SubPageShoppingWindowView>(shop, true),
        RowOf<SubPageFurnitureShoppingWindowTransition, SubPageFurnitureShoppingWindowView>(
            std::make_shared<SubPageFurnitureShoppingViewModel>(), true),
    });
    // A fatal failure inside a helper returns from the helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    // The done pages are registered under their own names (their binding is shown by the buy pages' tests).
    EXPECT_EQ(controller->GetTransition<SubPageSetItemDetailDoneTransition>()->AssetName(),
              "SubPageSetItemDetailDoneTransition");
    EXPECT_EQ(controller->GetTransition<SubPagePartItemWithoutColorDoneTransition>()->AssetName(),
              "SubPagePartItemWithoutColorDoneTransition");
    EXPECT_EQ(controller->GetTransition<SubPageFurnitureShopItemWithoutColorDoneTransition>()->AssetName(),
              "SubPageFurnitureShopItemWithoutColorDoneTransition");
}

}  // namespace
