#pragma once
// The windows that follow a harvest and a crafting-log answer. They keep the data their openers hand in;
// their views come with the planting and crafting windows, and until then nothing is bound.

#include <cstdint>
#include <memory>

#include "activities/SubPageCraftingFurnitureViewModel.h"
#include "net/Domain/Plants/PotModel.h"
#include "screens/ScreenTransition.h"

using HarvestScreen = ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, PotHarvest>;
using CraftingScreen = ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears,
                                        std::shared_ptr<SubPageCraftingFurnitureViewModel>>;

class SubPagePlantingMysteryBoxPlantShowingTransition final : public HarvestScreen {
public:
    using HarvestScreen::Datum;
};
class SubPagePlantingNewRewardShowTransition final : public HarvestScreen {
public:
    using HarvestScreen::Datum;
};
class SubPagePlantingRewardShowTransition final : public HarvestScreen {
public:
    using HarvestScreen::Datum;
};

// Tokens and coins, as shown.
using TokenRewardScreen =
    ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, int32_t, int32_t>;
class SubPageCraftingFurnitureReceiverTokenTransition final : public TokenRewardScreen {
public:
    using TokenRewardScreen::Datum;
};
// Coins, as shown.
using CoinRewardScreen = ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, int32_t>;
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
