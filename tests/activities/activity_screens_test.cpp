// The planting and fishing screens: each is registered under its class name, opens its own view with
// the data its opener hands in, and one whose data were never set shows unbound but still closes.
#include <gtest/gtest.h>

#include <functional>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingConsumableTransitions.h"
#include "activities/FishingTransitions.h"
#include "activities/PlantingPotTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/TreasureRewardTransitions.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "tests/activities/ActivityFixture.h"

namespace {

using namespace testsupport;

class ActivityScreensTest : public ActivityFixture {
public:
    // The functions made by `Row` are not members of the fixture, so they run frames through this
    // public method.
    void Step(int frames) { Frames(frames); }

protected:
    // The base set-up comes first because it builds the world that the lines below fill. The
    // planting pot windows are registered by `ActivityFixture`, so just the fishing and treasure
    // ones are added here.
    void SetUp() override {
        ActivityFixture::SetUp();
        RegisterFishingSubPages(Folder);
        RegisterTreasureRewardSubPages(Folder);
        world->ListBait.emplace_back().set_bait_id(1);
        // Four pots, made from their indices 0 to 3 alone, with no plant given.
        for (int i = 0; i < 4; ++i) world->ListPotModels.push_back(std::make_shared<PotModel>(i));
    }
};

// Makes a function that opens `Screen` with the given data when it is called, not when the table
// is built. It returns true if the screen opened, its asset name equals its class name and its
// page carries a `View` after six frames. `Data` is deduced from the arguments, so a row must
// spell out exact types, such as `int32_t{1}` or a `std::optional`.
template <class Screen, class View, class... Data>
std::function<bool(ActivityScreensTest&)> Row(Data... data) {
    // The data are captured by value because the row's arguments are temporaries that are gone by
    // the time the function runs.
    return [=](ActivityScreensTest& test) {
        auto screen = Windows::Open<Screen>(data...);
        // The name is compared before any frame runs, so a screen under a wrong name fails its row
        // at once. This also covers an opening that returned nothing.
        if (!screen || screen->AssetName() != PopupTransition::SimpleTypeName<Screen>()) return false;
        // The page instance is looked up after these frames, as the window needs time to load and
        // show it.
        test.Step(6);
        auto* instance = screen->PageInstance();
        // The type of `instance` depends on `Screen`, so the `template` keyword is needed for the
        // call to parse. The pointer turns into the bool that the row reports.
        return instance && instance->template GetComponent<View>();
    };
}

TEST_F(ActivityScreensTest, EveryScreenOpensItsOwnView) {
    PotHarvest harvest;
    // The mystery reveal gets a harvest with no furniture record, while the harvest and new plant
    // rows get the full carrot piece.
    harvest.FunriData = nullptr;
    PotHarvest plant = CarrotPieceHarvest();
    ::Fish fish;
    fish.set_fish_log_count(2);
    // Both subjects are locals of the test and so outlive the table. The rows hand the screens
    // just an observer of them.
    engine::rx::Subject<engine::rx::Unit> confirm;
    engine::rx::Subject<FishingConsumablePtr> equip;
    // One bait record backs both the shop offer and the owned consumable below, so the two screens
    // describe the same item.
    auto worm = std::make_shared<Domain::Shopping::ConsumeData>(
        11, "Bait_Worm", "", "Worm", 5, Domain::Shopping::ConsumeTypeEnum::BAIT, nullptr);
    auto consumeOffer = Domain::Shopping::ShopItemsAvatar(1, std::nullopt, false, 20, false, worm)
                            .ToShopConsumeItemViewModel();
    auto consumable = std::make_shared<FishingConsumablesViewModel>(70, "Bait_Worm", 3, worm, 1);
    // Each row pairs a label for the failure trace with a function from `Row`. Building the table
    // opens no window; that happens one by one in the loop below.
    const std::pair<const char*, std::function<bool(ActivityScreensTest&)>> rows[] = {
        {"pot detail",
         Row<SubPagePlantingHarvestDetailTransition, SubPagePlantingHarvestDetailView>(PlantedPot(0, 4))},
        {"seeds", Row<SubPagePlantingBuySeedsTransition, SubPagePlantingBuySeedsView>(int32_t{1})},
        {"fertiliser", Row<SubPagePlantingFertiliserConfirmTransition, SubPagePlantingFertiliserConfirmView>(
                           std::optional(confirm.AsObserver()))},
        {"harvest confirm", Row<SubPagePlantingHarvestConfirmTransition, SubPagePlantingHarvestConfirmView>(
                                PlantedPot(0, 4), true)},
        {"no fertiliser",
         Row<SubPagePlantingNoMoreFertiliserTransition, SubPagePlantingNoMoreFertiliserView>()},
        {"temperature",
         Row<SubPagePlantingTemperatureSettingTransition, SubPagePlantingTemperatureSettingView>(
             std::make_shared<SubPagePlantingTemperatureSettingViewModel>(0.5f, false))},
        {"harvest", Row<SubPagePlantingRewardShowTransition, SubPagePlantingRewardShowView>(plant)},
        {"new plant", Row<SubPagePlantingNewRewardShowTransition, SubPagePlantingNewRewardShowView>(plant)},
        {"fertiliser or bait",
         Row<SubPagePlantingTreasureFerBaitRewardTransition, SubPagePlantingTreasureFerBaitRewardView>(
             std::optional(::Treasure{}), false)},
        {"coin payout", Row<SubPageFishingCompleteCoinTransition, SubPageFishingCompleteCoinView>(
                            std::optional(int32_t{30}))},
        {"mystery reveal",
         Row<SubPagePlantingMysteryBoxPlantShowingTransition, SubPagePlantingMysteryBoxPlantShowing>(
             harvest)},
        {"mayor",
         Row<SubPageRichMainIntroMysteryBoxPlantTransition, SubPageRichMainIntroMysteryBoxPlantView>()},
        {"treasure", Row<SubPagePlantingTreasureAvatarFurnituretRewardTransition,
                         SubPagePlantingTreasureAvatarFurnituretRewardView>(::Treasure{})},
        {"fishing detail", Row<SubPageFishingDetailTransition, SubPageFishingDetailView>()},
        {"fishing help", Row<SubPageFishingHelpTransition, SubPageFishingHelpView>()},
        {"baits", Row<SubPageFishingBuyBaitTransition, SubPageFishingBuyBaitView>()},
        {"fisherman", Row<SubPageFishermanIntroTransition, SubPageFishermanIntroView>()},
        {"idle fisherman", Row<SubPageFishingIdleFishermanTransition, SubPageFishingIdleFishermanView>()},
        {"rush", Row<SubPageRushOngoingTransition, SubPageRushOngoingView>(
                     std::optional(confirm.AsObserver()), int32_t{20})},
        {"lost", Row<SubPageFishingLoseShowTransition, SubPageFishingLoseShowView>()},
        {"caught",
         Row<SubPageFishingRewardShowTransition, SubPageFishingRewardShowView>(std::optional(fish))},
        {"new fish",
         Row<SubPageFishingNewRewardShowTransition, SubPageFishingNewRewardShowView>(std::optional(fish))},
        {"consumable slots",
         Row<SubPageFishingConsumeSlotSelectTransition, SubPageFishingConsumeSlotSelectView>()},
        {"consumables shop", Row<SubPageFishingConsumeShopTransition, SubPageFishingConsumeShopView>(
                                 std::optional(equip.AsObserver()))},
        {"consumable purchase",
         Row<SubPageFishingConsumeShopConfirmTransition, SubPageFishingConsumeShopConfirmView>(consumeOffer)},
        {"sea slot detail",
         Row<SubPageFishingConsumablesSelectTransition, SubPageFishingConsumablesSelectView>(consumable)},
        {"consumables bag", Row<SubPageFishingConsumeBagSelectTransition, SubPageFishingConsumeBagSelectView>(
                                std::make_shared<SubPageFishingConsumeBagSelectViewModel>())},
    };
    // A new screen needs a new row and a higher number here; a row that gets lost fails the test
    // before any window opens.
    ASSERT_EQ(std::size(rows), 27u) << "every planting and fishing screen has its row";
    for (const auto& [name, open] : rows) {
        SCOPED_TRACE(name);
        // A failed row does not end the test, so one run reports each screen that does not open.
        EXPECT_TRUE(open(*this));
        // Closing runs over several frames. Without the ten that follow, a window of this row
        // could still be up when the next one opens.
        controller->CloseAllStartAsRoutine();
        Frames(10);
    }
}

TEST_F(ActivityScreensTest, ScreensWhoseDataWereNeverSetShowUnboundAndStillClose) {
    struct Case {
        const char* name;
        // `Open` is called with no arguments, so the screen is never given data, which is a
        // different state from being given an empty value.
        std::function<void()> open;
    } cases[] = {
        {"temperature", [] { Windows::Open<SubPagePlantingTemperatureSettingTransition>(); }},
        {"fertiliser or bait", [] { Windows::Open<SubPagePlantingTreasureFerBaitRewardTransition>(); }},
        {"coin payout", [] { Windows::Open<SubPageFishingCompleteCoinTransition>(); }},
        {"consumables bag", [] { Windows::Open<SubPageFishingConsumeBagSelectTransition>(); }},
        {"consumables shop", [] { Windows::Open<SubPageFishingConsumeShopTransition>(); }},
        {"consumable purchase", [] { Windows::Open<SubPageFishingConsumeShopConfirmTransition>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        Frames(8);
        // Still being shown after eight frames proves that the unbound window does not close by
        // itself. The loop stops here on a failure, since `CloseTop` would have the wrong window
        // or none to close.
        ASSERT_EQ(Shown().size(), 1u);
        Windows::CloseTop();
        Frames(10);
        EXPECT_TRUE(Shown().empty());
    }
    // The never-set reward screens: data set to none is not never set, and closes by the window's own rule.
    Windows::Open<SubPageFishingRewardShowTransition>(std::optional<::Fish>());
    // There is no `CloseTop` here: a screen that was handed an empty fish must be gone after ten
    // frames on its own.
    Frames(10);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
