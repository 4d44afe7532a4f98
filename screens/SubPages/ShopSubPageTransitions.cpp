#include "screens/SubPages/ShopSubPageTransitions.h"

#include "screens/SubPages/PendingWindow.h"

void RegisterShopSubPages(std::string_view folder) {
    RegisterPendingScreen<SubPageShoppingWindowTransition>(folder);
    RegisterPendingScreen<SubPageFurnitureShoppingWindowTransition>(folder);
}
