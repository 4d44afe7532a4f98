#pragma once
// The windows a treasure picked up in the forest opens: an avatar item or a piece of furniture, and a
// fertiliser or bait (which nothing opens today). Each keeps the treasure its opener hands in.

#include <optional>
#include <string_view>

#include "activities/PlantingRewardWindows.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

class SubPagePlantingTreasureAvatarFurnituretRewardTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingTreasureAvatarFurnituretRewardView, ::Treasure> {};

// The treasure and the tutorial flag; shown unbound when never given them.
class SubPagePlantingTreasureFerBaitRewardTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingTreasureFerBaitRewardView, std::optional<::Treasure>,
                                     bool> {
protected:
    void Bind(SubPagePlantingTreasureFerBaitRewardView& view) override {
        if (const auto& treasure = Datum<0>()) view.Bind(*treasure, Datum<1>());
    }
};
