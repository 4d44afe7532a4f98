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
using HarvestScreenOf = WindowScreen<View, PotHarvest>;
template <class View>
using CraftingScreenOf = WindowScreen<View, std::shared_ptr<SubPageCraftingFurnitureViewModel>>;

class SubPagePlantingMysteryBoxPlantShowingTransition final
    : public HarvestScreenOf<SubPagePlantingMysteryBoxPlantShowing> {};
class SubPagePlantingNewRewardShowTransition final
    : public HarvestScreenOf<SubPagePlantingNewRewardShowView> {};
class SubPagePlantingRewardShowTransition final : public HarvestScreenOf<SubPagePlantingRewardShowView> {};

// Tokens and coins, as shown.
class SubPageCraftingFurnitureReceiverTokenTransition final
    : public WindowScreen<SubPageCraftingFurnitureReceiverTokenView, int64_t, int64_t> {};
// Coins, as shown: the payout window with no tokens.
class SubPageCraftingFurnitureReceiverCoinOnlyTransition final
    : public WindowScreen<SubPageCraftingFurnitureReceiverTokenView, int64_t> {
protected:
    void Bind(SubPageCraftingFurnitureReceiverTokenView& view) override { view.Bind(0, Datum<0>()); }
};

class SubPageCraftingFurnitureTransition final : public CraftingScreenOf<SubPageCraftingFurnitureView> {};
class SubPageTutorialCraftingFurnitureTransition final
    : public CraftingScreenOf<SubPageTutorialCraftingFurnitureView> {};
class SubPageTutorialCraftingQuestFurnitureTransition final
    : public CraftingScreenOf<SubPageTutorialCraftingQuestFurnitureView> {};
