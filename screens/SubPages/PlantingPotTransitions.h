#pragma once
// The two windows a tap on a greenhouse pot opens: the seeds for an empty pot (by its index) and the
// harvest detail of a planted one. They keep what their opener hands in; their views come with the planting
// windows, and until then the window is empty.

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
    int32_t PotIndex() const { return Datum<0>(); }
};

class SubPagePlantingHarvestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears, std::shared_ptr<::PotModel>> {
public:
    using ScreenTransition::Datum;
    const std::shared_ptr<::PotModel>& PotModel() const { return Datum<0>(); }
};

// Registers both with an empty window.
void RegisterPlantingPotSubPages(std::string_view folder = ScreenFolders::SubPages);
