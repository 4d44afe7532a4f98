#pragma once
// The windows that follow a harvest and a crafting-log answer, with the data their openers hand in. The
// crafting ones are registered with the crafting windows (RegisterCraftingQuestSubPages).

#include <cstdint>
#include <memory>
#include <string_view>

#include "activities/CraftingWindows.h"
#include "activities/PlantingRewardWindows.h"
#include "activities/SubPageCraftingFurnitureViewModel.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "net/Domain/Plants/PotModel.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

template <class View>
using HarvestScreenOf = ScreenTransition<CommonSubPageTransition, View, ScreenLoad::Clears, PotHarvest>;
template <class View>
using CraftingScreenOf = ScreenTransition<CommonSubPageTransition, View, ScreenLoad::Clears,
                                          std::shared_ptr<SubPageCraftingFurnitureViewModel>>;

class SubPagePlantingMysteryBoxPlantShowingTransition final
    : public HarvestScreenOf<SubPagePlantingMysteryBoxPlantShowing> {
public:
    using HarvestScreenOf<SubPagePlantingMysteryBoxPlantShowing>::Datum;
};
class SubPagePlantingNewRewardShowTransition final
    : public HarvestScreenOf<SubPagePlantingNewRewardShowView> {
public:
    using HarvestScreenOf<SubPagePlantingNewRewardShowView>::Datum;
};
class SubPagePlantingRewardShowTransition final : public HarvestScreenOf<SubPagePlantingRewardShowView> {
public:
    using HarvestScreenOf<SubPagePlantingRewardShowView>::Datum;
};

// Tokens and coins, as shown.
using TokenRewardScreen = ScreenTransition<CommonSubPageTransition, SubPageCraftingFurnitureReceiverTokenView,
                                           ScreenLoad::Clears, int64_t, int64_t>;
class SubPageCraftingFurnitureReceiverTokenTransition final : public TokenRewardScreen {
public:
    using TokenRewardScreen::Datum;
};
// Coins, as shown: the payout window with no tokens.
using CoinRewardScreen = ScreenTransition<CommonSubPageTransition, SubPageCraftingFurnitureReceiverTokenView,
                                          ScreenLoad::Clears, int64_t>;
class SubPageCraftingFurnitureReceiverCoinOnlyTransition final : public CoinRewardScreen {
public:
    using CoinRewardScreen::Datum;

protected:
    void Bind(SubPageCraftingFurnitureReceiverTokenView& view) override { view.Bind(0, Datum<0>()); }
};

class SubPageCraftingFurnitureTransition final : public CraftingScreenOf<SubPageCraftingFurnitureView> {
public:
    using CraftingScreenOf<SubPageCraftingFurnitureView>::Datum;
};
class SubPageTutorialCraftingFurnitureTransition final
    : public CraftingScreenOf<SubPageTutorialCraftingFurnitureView> {
public:
    using CraftingScreenOf<SubPageTutorialCraftingFurnitureView>::Datum;
};
class SubPageTutorialCraftingQuestFurnitureTransition final
    : public CraftingScreenOf<SubPageTutorialCraftingQuestFurnitureView> {
public:
    using CraftingScreenOf<SubPageTutorialCraftingQuestFurnitureView>::Datum;
};
