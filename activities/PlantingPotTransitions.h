#pragma once
// The greenhouse pot windows: the seeds for an empty pot (by its index), the detail of a planted one, the
// fertiliser, harvest, no-fertiliser and temperature windows they open, the mayor's word on a first mystery
// plant, and the notice that coins or cash are short.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "activities/PlantingWindows.h"
#include "activities/SubPagePlantingHarvestDetailView.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "net/Domain/Plants/PotModel.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

class SubPagePlantingBuySeedsTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingBuySeedsView, int32_t> {
public:
    int32_t PotIndex() const { return Datum<0>(); }
};

class SubPagePlantingHarvestDetailTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingHarvestDetailView, std::shared_ptr<::PotModel>> {
public:
    const std::shared_ptr<::PotModel>& PotModel() const { return Datum<0>(); }
};

class SubPagePlantingFertiliserConfirmTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingFertiliserConfirmView,
                                     std::optional<engine::rx::Observer<engine::rx::Unit>>> {
protected:
    void Bind(SubPagePlantingFertiliserConfirmView& view) override {
        if (const auto& observer = Datum<0>()) view.Bind(*observer);
    }
};

class SubPagePlantingHarvestConfirmTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingHarvestConfirmView, std::shared_ptr<::PotModel>, bool> {};

class SubPagePlantingNoMoreFertiliserTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingNoMoreFertiliserView> {};

// Nothing opens it today; a button naming it shows it unbound.
class SubPagePlantingTemperatureSettingTransition final
    : public OpenerLoadsWindowScreen<SubPagePlantingTemperatureSettingView,
                                     std::shared_ptr<SubPagePlantingTemperatureSettingViewModel>> {};

class SubPageRichMainIntroMysteryBoxPlantTransition final
    : public WindowScreen<SubPageRichMainIntroMysteryBoxPlantView> {};

// The one window outside the catalogue: the missing amount (already held to 1 .. 2^31 - 1) and the currency.
class NotEnoughCurrencyNoticeTransition final
    : public WindowScreen<NotEnoughCurrencyNoticeView, std::optional<int32_t>, bool> {
protected:
    void Bind(NotEnoughCurrencyNoticeView& view) override {
        if (const auto& missing = Datum<0>()) view.Bind(*missing, Datum<1>());
    }
};
