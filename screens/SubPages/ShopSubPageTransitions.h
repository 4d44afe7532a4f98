#pragma once
// The two shops the game menu opens, each handed its view model by the opener. Their windows come with the
// shops; until then a stand-in window opens and closes at once.

#include <memory>
#include <string_view>

#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "shop/ShoppingSubPageViewModel.h"
#include "shop/SubPageFurnitureShoppingViewModel.h"

class SubPageShoppingWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears,
                              std::shared_ptr<ShoppingSubPageViewModel>> {
public:
    using ScreenTransition::Datum;
};

class SubPageFurnitureShoppingWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears,
                              std::shared_ptr<SubPageFurnitureShoppingViewModel>> {
public:
    using ScreenTransition::Datum;
};

void RegisterShopSubPages(std::string_view folder = ScreenFolders::SubPages);
