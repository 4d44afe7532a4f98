#pragma once
// The windows that follow a harvest and a crafting-log answer. They keep the data their openers hand in;
// the harvest windows and the coins of a sale have their views, the crafting ones come with the crafting
// windows.

#include <cstdint>
#include <memory>
#include <string_view>

#include "activities/PlantingRewardWindows.h"
#include "activities/SubPageCraftingFurnitureViewModel.h"
#include "net/Domain/Plants/PotModel.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"

template <class View>
using HarvestScreenOf = ScreenTransition<CommonSubPageTransition, View, ScreenLoad::Clears, PotHarvest>;
using CraftingScreen = ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears,
                                        std::shared_ptr<SubPageCraftingFurnitureViewModel>>;

class SubPagePlantingMysteryBoxPlantShowingTransition final : public HarvestScreenOf<SubPagePlantingMysteryBoxPlantShowing> {
public:
    using HarvestScreenOf<SubPagePlantingMysteryBoxPlantShowing>::Datum;
};
class SubPagePlantingNewRewardShowTransition final : public HarvestScreenOf<SubPagePlantingNewRewardShowView> {
public:
    using HarvestScreenOf<SubPagePlantingNewRewardShowView>::Datum;
};
class SubPagePlantingRewardShowTransition final : public HarvestScreenOf<SubPagePlantingRewardShowView> {
public:
    using HarvestScreenOf<SubPagePlantingRewardShowView>::Datum;
};

// Tokens and coins, as shown.
using TokenRewardScreen =
    ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, int32_t, int32_t>;
class SubPageCraftingFurnitureReceiverTokenTransition final : public TokenRewardScreen {
public:
    using TokenRewardScreen::Datum;
};
// Coins, as shown.
using CoinRewardScreen =
    ScreenTransition<CommonSubPageTransition, SubPageCraftingFurnitureReceiverCoinOnlyView, ScreenLoad::Clears, int32_t>;
class SubPageCraftingFurnitureReceiverCoinOnlyTransition final : public CoinRewardScreen {
public:
    using CoinRewardScreen::Datum;
};

class SubPageCraftingFurnitureTransition final : public CraftingScreen {
public:
    using CraftingScreen::Datum;
};
class SubPageTutorialCraftingFurnitureTransition final : public CraftingScreen {
public:
    using CraftingScreen::Datum;
};
class SubPageTutorialCraftingQuestFurnitureTransition final : public CraftingScreen {
public:
    using CraftingScreen::Datum;
};

// Registers the three harvest windows and the coins of a sale with their views.
void RegisterPlantingRewardSubPages(std::string_view folder = ScreenFolders::SubPages);
