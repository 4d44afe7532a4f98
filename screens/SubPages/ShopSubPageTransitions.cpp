/*
 * Registers the two shops, the item detail and purchase-done pages, and the notices for furniture
 * no longer sold. Most screens go through the list form; the notices name their view explicitly.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include "shop/ShopBuyPages.h"
#include "shop/ShopDonePages.h"
#include "shop/ShopSubPageTransitions.h"

void RegisterShopSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreens<SubPageShoppingWindowTransition, SubPageFurnitureShoppingWindowTransition,
                        SubPagePartItemWithoutColorTransition, SubPagePartItemWithoutColorDoneTransition,
                        SubPageSetItemDetailTransition, SubPageSetItemDetailDoneTransition,
                        SubPageFurnitureItemShopWithoutColorTransition>(folder, window);
    // Two different screens share this one view, so each is paired with it by hand; a change to
    // the view shows in both notices.
    RegisterViewScreen<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition,
                       SubPageFurnitureItemNoLongerSoldView>(folder, window);
    RegisterViewScreen<SubPageFurnitureFishNoLongerSoldTransition, SubPageFurnitureItemNoLongerSoldView>(
        folder, window);
    // No view is named here, unlike in the two calls above.
    RegisterViewScreen<SubPageFurnitureShopItemWithoutColorDoneTransition>(folder, window);
}
