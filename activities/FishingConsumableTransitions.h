#pragma once
// The fishing consumables' screens: the consumables shop and its purchase confirmation, the detail of a sea
// slot and the bag window; the trash page of one consumable is a wardrobe screen. The slot window the
// fisherman's tap opens is declared with its opener (CharacterSubPageTransitions.h) and registered here.

#include <memory>
#include <optional>
#include <string_view>

#include "activities/FishingConsumables.h"
#include "engine/rx/Observer.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

class SubPageFishingConsumeShopTransition final
    : public WindowScreen<SubPageFishingConsumeShopView,
                          std::optional<engine::rx::Observer<FishingConsumablePtr>>> {
protected:
    void Bind(SubPageFishingConsumeShopView& view) override {
        if (const auto& equip = Datum<0>()) view.Bind(*equip);
    }
};

class SubPageFishingConsumeShopConfirmTransition final
    : public WindowScreen<SubPageFishingConsumeShopConfirmView, std::shared_ptr<ShopConsumeItemViewModel>> {};

class SubPageFishingConsumablesSelectTransition final
    : public WindowScreen<SubPageFishingConsumablesSelectView, FishingConsumablePtr> {};

// Nothing opens it; a button naming it shows it unbound.
class SubPageFishingConsumeBagSelectTransition final
    : public WindowScreen<SubPageFishingConsumeBagSelectView,
                          std::shared_ptr<SubPageFishingConsumeBagSelectViewModel>> {};
