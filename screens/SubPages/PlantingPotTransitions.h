#pragma once
// The two windows a tap on a greenhouse pot opens: the seed window for an empty pot (it keeps the pot's
// index) and the harvest detail window for a planted one (it keeps the pot). Their views come with the
// planting windows; until then nothing is bound.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/Domain/Plants/PotModel.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"

class SubPagePlantingBuySeedsTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, int32_t> {
public:
    using ScreenTransition::Datum;
};

class SubPagePlantingHarvestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, std::shared_ptr<PotModel>> {
public:
    using ScreenTransition::Datum;
};

// Registers both, each with an empty window until its view exists.
void RegisterPlantingPotSubPages(std::string_view folder = ScreenFolders::SubPages);
