/*
 * Opens the planting reward windows with hand-built harvests and treasures, and checks the texts
 * they show, when one window hands over to the next and which data is kept. Furniture and Harvest
 * build the input, OpenView opens a transition with it, Frames and Run move the game forward, and
 * Shown lists the names of the open windows. Where a test moves on to an unrelated window, it
 * first closes the earlier one and lets ten frames pass, because a leftover window would still
 * appear in Shown.
 */
#include <gtest/gtest.h>

#include "activities/ActivityTexts.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/TreasureRewardTransitions.h"
#include "engine/graphics/Animator.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "tests/activities/ActivityFixture.h"

namespace {

using namespace testsupport;
using Domain::Enums::FurnitureItemType;

// Just the name and the two flags vary between cases. The type stays PLANT even for the lamp, so a
// window that tells a greenhouse plant from other furniture has to go by fromGreenhouse. The fixed
// description "A fine piece" comes back in the expected text of the lamp case.
std::shared_ptr<Domain::Environment::FurnitureData> Furniture(std::string name, bool fromGreenhouse,
                                                              bool rare) {
    return std::make_shared<Domain::Environment::FurnitureData>(
        1, std::move(name), "plants/Carrot_03", false, "A fine piece", engine::Vector2Int{1, 1},
        Domain::Enums::FurnitureAction::None, 0, "plants/Carrot_03", FurnitureItemType::PLANT, false, 0, 0, 0,
        nullptr, fromGreenhouse, rare);
}

// Builds a successful harvest of pot 0 at level 10 with half its water and no pests. Passing a
// null furniture gives a harvest that succeeded but has nothing to show.
PotHarvest Harvest(::RarityCategory category, std::shared_ptr<Domain::Environment::FurnitureData> furniture,
                   int32_t logCount) {
    PotHarvest harvest;
    harvest.IsSuccess = true;
    // This must be read before the move on the next line, since a moved-from shared_ptr is null
    // and the flag would then be false for a real reward.
    harvest.IsFurnitureReward = furniture != nullptr;
    harvest.FunriData = std::move(furniture);
    harvest.PotModel = PlantedPot(0, 10, 5000, 0, PotStateEnum::GROW, 10, category);
    harvest.PlantLogCount = logCount;
    return harvest;
}

class PlantingRewardsTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // Registered on top of the base fixture's set-up, so that the treasure windows can be
        // opened by the last test here.
        RegisterTreasureRewardSubPages(Folder);
    }
};

// The pot's category and the furniture's rare flag are set separately. The lamp comes from a
// COMMON pot yet is expected to be marked, so in that window the mark follows the furniture's flag
// and not the pot's category. A common reward keeps its colour tags with nothing between them,
// which is why the first expected text ends in an empty tag pair.
TEST_F(PlantingRewardsTest, HarvestWindowsNameTheRewardAndMarkTheRareOnes) {
    struct Case {
        const char* name;
        bool first;
        PotHarvest harvest;
        std::string title, text, description;
    };
    const Case cases[] = {
        {"returning, common", false, Harvest(::COMMON, Furniture("Carrot", true, false), 3), "HARVEST",
         "You have harvested\n<color=#5fff28>Carrot</color> <color=#FF72A4></color>", ""},
        {"returning, alien", false, Harvest(::RARE, Furniture("Moon Lily", true, true), 3), "HARVEST",
         "You have harvested\n<color=#5fff28>Moon Lily</color> <color=#FF72A4>(Rare)</color>", ""},
        {"first, greenhouse plant", true, Harvest(::RARE, Furniture("Moon Lily", true, true), 1),
         "NEW PLANT FOUND", "Moon Lily", "You have found new \nPlant <color=#FF72A4>(Rare)</color>"},
        {"first, other furniture", true, Harvest(::COMMON, Furniture("Lamp", false, true), 1),
         "NEW RARE FOUND", "Lamp", "A fine piece <color=#FF72A4>(Rare)</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two windows are different types with PlantingRewardWindow as their base. Casting one
        // branch gives the conditional a common pointer type, and the checks below need just the
        // base's fields.
        PlantingRewardWindow* view =
            c.first ? static_cast<PlantingRewardWindow*>(
                          OpenView<SubPagePlantingNewRewardShowView, SubPagePlantingNewRewardShowTransition>(
                              c.harvest))
                    : OpenView<SubPagePlantingRewardShowView, SubPagePlantingRewardShowTransition>(c.harvest);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textTitle->text(), c.title);
        EXPECT_EQ(view->textName->text(), c.text);
        // A window may come without a description label. The table's empty description is compared
        // only where the label exists.
        if (view->textDescription) {
            EXPECT_EQ(view->textDescription->text(), c.description);
        }
        view->buttonClose->Click();
        // Closing takes some frames. Checking that nothing is left also keeps one case's window
        // from being mistaken for the next one's.
        Frames(10);
        EXPECT_TRUE(Shown().empty());
    }
    // A harvest with nothing to show closes at once.
    OpenView<SubPagePlantingRewardShowView, SubPagePlantingRewardShowTransition>(
        Harvest(::COMMON, nullptr, 3));
    Frames(10);
    EXPECT_TRUE(Shown().empty());
}

// Tests both ways out of the reveal with the same harvest: first the animation's own last event,
// then the timer that takes over when the animator is off. Either way the new-reward window must
// replace the reveal, not lie on top of it, so Shown is compared as a whole list.
TEST_F(PlantingRewardsTest, TheRevealHandsOverAtItsAnimationsEndOrAfterTwelveSeconds) {
    auto harvest = Harvest(::MYSTERY, Furniture("Crystal Rose", true, true), 1);
    auto* reveal =
        OpenView<SubPagePlantingMysteryBoxPlantShowing, SubPagePlantingMysteryBoxPlantShowingTransition>(
            harvest);
    ASSERT_NE(reveal, nullptr);
    // The window's own animator plays the reveal; its last event hands over, long before the back-up.
    auto* support =
        reveal->gameObject()->GetComponentInChildren<PlantingMysteryBoxPlantAnimatorSupportView>();
    ASSERT_NE(support, nullptr);
    auto* animator = support->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("MysteryBoxPlantReveal"));
    // The two checks bracket the hand-over: at 2.5 s the reveal is still alone, and after 3.5 s
    // plus 12 frames the next window has taken its place. That is far below 12 s, so the timer
    // cannot have caused it.
    Run(2.5f);
    EXPECT_FALSE(reveal->Completed());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePlantingMysteryBoxPlantShowingTransition"}));
    Run(1.0f);
    Frames(12);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePlantingNewRewardShowTransition"}));
    controller->CloseAllStartAsRoutine();
    Frames(10);

    // Without its animation (a reveal whose animator is switched off) the back-up hands over after 12 s.
    reveal = OpenView<SubPagePlantingMysteryBoxPlantShowing, SubPagePlantingMysteryBoxPlantShowingTransition>(
        harvest);
    ASSERT_NE(reveal, nullptr);
    // A disabled animator no longer advances, so its last event never fires and the timer is the
    // one thing left to end the reveal.
    reveal->gameObject()->GetComponentInChildren<engine::Animator>()->SetEnabled(false);
    // The reveal must still be up at 11.5 s and be gone after 11.5 + 0.7 = 12.2 s, which pins the
    // timer to the 12 s mark.
    Run(11.5f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePlantingMysteryBoxPlantShowingTransition"}));
    Run(0.7f);
    Frames(10);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePlantingNewRewardShowTransition"}));
    // The harvest has to travel along with the hand-over, so the plant's name must show up in the
    // second window.
    auto* shown = controller->CurrentPopupTransition()->GetPopupInstance<SubPagePlantingNewRewardShowView>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textName->text(), "Crystal Rose");
}

// Opening a transition that is already open must not stack a second window, but its stored data
// must be replaced by the newer harvest. The test looks at the stored data and makes no claim
// about the text on the open window.
TEST_F(PlantingRewardsTest, AHarvestAnswerWhileItsWindowIsOpenKeepsTheNewDataInTheAsset) {
    auto screen = controller->GetTransition<SubPagePlantingRewardShowTransition>();
    ASSERT_TRUE(screen);
    OpenView<SubPagePlantingRewardShowView, SubPagePlantingRewardShowTransition>(
        Harvest(::COMMON, Furniture("Carrot", true, false), 3));
    // Opened through Windows directly, since no new view is expected from this call.
    Windows::Open<SubPagePlantingRewardShowTransition>(
        Harvest(::COMMON, Furniture("Turnip", true, false), 3));
    Frames(10);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePlantingRewardShowTransition"}))
        << "no second window";
    // Datum<0> is the first argument the transition was opened with. The pointer is asserted first
    // because the next line dereferences it.
    ASSERT_TRUE(screen->Datum<0>().FunriData);
    EXPECT_EQ(screen->Datum<0>().FunriData->FurnitureName(), "Turnip");
}

TEST_F(PlantingRewardsTest, TreasuresShowWhatTheyHold) {
    ::Treasure furni;
    furni.set_treasure_type(::Treasure::ITEM);
    furni.mutable_furni()->set_furni_name("Old chest");
    furni.mutable_furni()->set_furni_description("Found under a tree");
    // Calling the mutable accessor is enough to mark the category as present in the protobuf
    // message, with its fields left at their defaults.
    furni.mutable_furni()->mutable_category();
    auto* view = OpenView<SubPagePlantingTreasureAvatarFurnituretRewardView,
                          SubPagePlantingTreasureAvatarFurnituretRewardTransition>(furni);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textName->text(), "Old chest");
    EXPECT_EQ(view->textDescription->text(), "Found under a tree");
    controller->CloseAllStartAsRoutine();
    Frames(10);

    // The treasure below carries nothing but its type. The 30 in the expected description comes
    // from this world value, so it has to be set before the window opens.
    world->PotFertilizerMinute = 30;
    ::Treasure fertiliser;
    fertiliser.set_treasure_type(::Treasure::FERTILIZER);
    auto* fer =
        OpenView<SubPagePlantingTreasureFerBaitRewardView, SubPagePlantingTreasureFerBaitRewardTransition>(
            std::optional(fertiliser), false);
    ASSERT_NE(fer, nullptr);
    EXPECT_EQ(fer->textTitle->text(), "PLANT FERTILIZER");
    EXPECT_EQ(fer->textDescription->text(),
              "Each dose of this fertilizer speeds up plant grow by <color=#5fff28>30</color> minutes");
}

}  // namespace
