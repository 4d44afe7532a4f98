#pragma once
// The fishing screens: the detail window while the fisherman fishes, the rush confirmation, the three
// result windows, the coin payout and the header's help window. The fisherman's own windows are declared
// with their opener (CharacterSubPageTransitions.h); all are registered with the fishing windows.

#include <cstdint>
#include <optional>
#include <string_view>

#include "activities/FishingWindows.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

// Takes nothing and keeps nothing.
class SubPageFishingDetailTransition final : public WindowScreen<SubPageFishingDetailView> {};

class SubPageRushOngoingTransition final
    : public WindowScreen<SubPageRushOngoingView, std::optional<engine::rx::Observer<engine::rx::Unit>>,
                          int32_t> {
protected:
    void Bind(SubPageRushOngoingView& view) override {
        if (const auto& yes = Datum<0>()) view.Bind(*yes, Datum<1>());
    }
};

class SubPageFishingLoseShowTransition final : public WindowScreen<SubPageFishingLoseShowView> {};

// The fish, or none: a window bound with none closes itself; one never given a fish shows unbound.
template <class View>
class FishScreen : public WindowScreen<View, std::optional<std::optional<::Fish>>> {
public:
    using Base = WindowScreen<View, std::optional<std::optional<::Fish>>>;
    void BindData(std::optional<::Fish> fish) {
        Base::BindData(std::optional<std::optional<::Fish>>(std::move(fish)));
    }
    const std::optional<std::optional<::Fish>>& FishDatum() const { return Base::template Datum<0>(); }

protected:
    void Bind(View& view) override {
        if (const auto& fish = FishDatum()) view.Bind(*fish);
    }
};
class SubPageFishingRewardShowTransition final : public FishScreen<SubPageFishingRewardShowView> {};
class SubPageFishingNewRewardShowTransition final : public FishScreen<SubPageFishingNewRewardShowView> {};

// Nothing opens it today; a button naming it shows it unbound.
class SubPageFishingCompleteCoinTransition final
    : public WindowScreen<SubPageFishingCompleteCoinView, std::optional<int32_t>> {
protected:
    void Bind(SubPageFishingCompleteCoinView& view) override {
        if (const auto& coins = Datum<0>()) view.Bind(*coins);
    }
};

class SubPageFishingHelpTransition final : public WindowScreen<SubPageFishingHelpView> {};
