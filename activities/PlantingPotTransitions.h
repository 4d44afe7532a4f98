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
    : public ScreenTransition<CommonSubPageTransition, SubPagePlantingBuySeedsView, ScreenLoad::None,
                              int32_t> {
public:
    using ScreenTransition::Datum;
    int32_t PotIndex() const { return Datum<0>(); }
};

class SubPagePlantingHarvestDetailTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPagePlantingHarvestDetailView, ScreenLoad::None,
                              std::shared_ptr<::PotModel>> {
public:
    using ScreenTransition::Datum;
    const std::shared_ptr<::PotModel>& PotModel() const { return Datum<0>(); }
};

class SubPagePlantingFertiliserConfirmTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPagePlantingFertiliserConfirmView, ScreenLoad::None,
                              std::optional<engine::rx::Observer<engine::rx::Unit>>> {
protected:
    void Bind(SubPagePlantingFertiliserConfirmView& view) override {
        if (const auto& observer = Datum<0>()) view.Bind(*observer);
    }
};

class SubPagePlantingHarvestConfirmTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPagePlantingHarvestConfirmView, ScreenLoad::None,
                              std::shared_ptr<::PotModel>, bool> {
public:
    using ScreenTransition::Datum;
};

class SubPagePlantingNoMoreFertiliserTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPagePlantingNoMoreFertiliserView,
                              ScreenLoad::None> {};

// Nothing opens it today; a button naming it shows it unbound.
class SubPagePlantingTemperatureSettingTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPagePlantingTemperatureSettingView,
                              ScreenLoad::None, std::shared_ptr<SubPagePlantingTemperatureSettingViewModel>> {
};

class SubPageRichMainIntroMysteryBoxPlantTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageRichMainIntroMysteryBoxPlantView,
                              ScreenLoad::Clears> {};

// The one window outside the catalogue: the missing amount (already held to 1 .. 2^31 - 1) and the currency.
class NotEnoughCurrencyNoticeTransition final
    : public ScreenTransition<CommonSubPageTransition, NotEnoughCurrencyNoticeView, ScreenLoad::Clears,
                              std::optional<int32_t>, bool> {
protected:
    void Bind(NotEnoughCurrencyNoticeView& view) override {
        if (const auto& missing = Datum<0>()) view.Bind(*missing, Datum<1>());
    }
};
