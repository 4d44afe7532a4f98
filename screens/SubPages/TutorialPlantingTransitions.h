#pragma once
// The greenhouse tutorial's two pot windows: the pot detail its fifth step opens, and the seeds of one of
// the four pots (by its index). Their views come with the planting windows; until then the window is empty.

#include <cstdint>
#include <string_view>

#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"

class SubPageTutorialPlantingHarvestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};

class SubPageTutorialPlantingBuySeedsTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, int32_t> {
public:
    using ScreenTransition::Datum;
    int32_t PotIndex() const { return Datum<0>(); }
};

// Registers both with an empty window.
void RegisterTutorialPlantingSubPages(std::string_view folder = ScreenFolders::SubPages);
