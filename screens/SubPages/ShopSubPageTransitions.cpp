#include "screens/SubPages/SubPageRegistrations.h"

#include "shop/ShopBuyPages.h"
#include "shop/ShopDonePages.h"
#include "shop/ShopSubPageTransitions.h"

void RegisterShopSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreen<SubPageShoppingWindowTransition, SubPageShoppingWindowView>(folder, window);
    RegisterViewScreen<SubPageFurnitureShoppingWindowTransition, SubPageFurnitureShoppingWindowView>(folder,
                                                                                                     window);
    RegisterViewScreen<SubPagePartItemWithoutColorTransition, SubPagePartItemWithoutColorView>(folder,
                                                                                               window);
    RegisterViewScreen<SubPagePartItemWithoutColorDoneTransition, SubPagePartItemWithoutColorViewDone>(
        folder, window);
    RegisterViewScreen<SubPageSetItemDetailTransition, SubPageSetItemDetailView>(folder, window);
    RegisterViewScreen<SubPageSetItemDetailDoneTransition, SubPageSetItemDetailViewDone>(folder, window);
    RegisterViewScreen<SubPageFurnitureItemShopWithoutColorTransition,
                       SubPageFurnitureItemShopWithoutColorView>(folder, window);
    RegisterViewScreen<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition,
                       SubPageFurnitureItemNoLongerSoldView>(folder, window);
    RegisterViewScreen<SubPageFurnitureFishNoLongerSoldTransition, SubPageFurnitureItemNoLongerSoldView>(
        folder, window);
    RegisterViewScreen<SubPageFurnitureShopItemWithoutColorDoneTransition,
                       SubPageFurnitureShopItemWithoutColorDoneView>(folder, window);
}
