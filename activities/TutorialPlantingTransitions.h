#pragma once
// The greenhouse tutorial's pot windows: the seeds of one of the four pots (by its index), the watering
// pot the fifth step's highlight opens, the fertiliser pot and the sale's confirmation. They simulate the
// pot and send nothing.

#include <cstdint>
#include <string_view>

#include "activities/TutorialPlantingWindows.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

// Its load leaves the loading flag to the opener.
class SubPageTutorialPlantingHarvestDetailTransition final
    : public OpenerLoadsWindowScreen<SubPageTutorialPlantingHarvestDetailView> {};

class SubPageTutorialPlantingBuySeedsTransition final
    : public WindowScreen<SubPageTutorialPlantingBuySeedsView, int32_t> {
public:
    int32_t PotIndex() const { return Datum<0>(); }
};

class SubPageTutorialPlantingHarvestConfirmTransition final
    : public WindowScreen<SubPageTutorialPlantingHarvestConfirmView> {};

// Its load leaves the loading flag to the opener; registered with the tutorial's other pot windows
// (RegisterTutorialPlantingSubPages).
class SubPageTutorialPlantingHarvestDetailForFertTransition final
    : public OpenerLoadsWindowScreen<SubPageTutorialPlantingHarvestDetailForFertView> {};
