// The consumables' slot window and the tutorial's watering pot drawn off-screen: the open slots, the locked
// one and the pot's controls lie inside the window, side by side without overlapping. With QM_TEST_PICTURES
// set, the frames are written there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingConsumables.h"
#include "activities/TutorialPlantingTransitions.h"
#include "activities/TutorialPlantingWindows.h"
#include "characters/UserCharacterController.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "tests/activities/ActivityFixture.h"
#include "tests/support/Photograph.h"
#include "tests/support/PixelScene.h"

namespace {

using namespace testsupport;
// The screen size, the picture size and the outer box of the checks all use these numbers, so they
// have to change together.
constexpr int kWidth = 720, kHeight = 1280;

// A rectangle given by its lower corner (x0, y0) and upper corner (x1, y1). Both tests below rely
// on x0 <= x1 and y0 <= y1.
struct Box {
    float x0, y0, x1, y1;
    // Edges count as inside, so a window that fills the screen exactly still passes.
    bool Inside(const Box& other) const {
        return x0 >= other.x0 && y0 >= other.y0 && x1 <= other.x1 && y1 <= other.y1;
    }
    // Shared edges do not count as overlap: boxes from 0 to 100 and from 100 to 200 pass, because
    // 100 < 100 is false.
    bool Overlaps(const Box& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
};

// Two opposite corners are enough for a box that is not rotated. The coordinates are compared with
// the screen in pixels without any conversion. The cast is unchecked, so the object must have a
// `RectTransform`.
Box ScreenBox(const engine::GameObject& object) {
    const auto corners = static_cast<const engine::RectTransform*>(object.transform())->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

class ConsumableWindowsRenderTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        RegisterFishingConsumableSubPages(Folder);
        RegisterTutorialPlantingSubPages(Folder);
        // The size is set before any window opens, so the layout is made for this screen.
        engine::Screen::SetSize(kWidth, kHeight);
    }
    void Photograph(const std::string& name) {
        // A failed assertion here leaves just this helper, and the calling test goes on to its box
        // checks.
        ASSERT_TRUE(testsupport::Photograph(scene, kWidth, kHeight, name));
    }
};

TEST_F(ConsumableWindowsRenderTest, TheSlotsSitSideBySideInsideTheWindow) {
    auto* own = scene.CreateObject("Avatar")->AddComponent<UserCharacterController>();
    world->UserCharacterController = own;
    Domain::UserProfile::User user;
    auto line = std::make_shared<Domain::Environment::CraftingData>(
        3, "Fishing Bag", "", Domain::Environment::CraftingFurnitureTypeEnum::FISHING,
        static_cast<::Craft_CraftEffectType>(0), 0, nullptr);
    // The bag is at level 2 with an effect of 2. The test expects slots 0 and 1 to be open and
    // slot 2 to be locked.
    user.CraftFishingBag =
        std::make_shared<Domain::Environment::CraftingLevelData>(9, 2, 2.0, 0, 0, "", "", line, false, 5);
    // The character is given the user after the bag has been filled in, so the window finds the
    // bag's level when it opens.
    own->SetPositionSpawn(user, false);
    auto* window = OpenView<SubPageFishingConsumeSlotSelectView, SubPageFishingConsumeSlotSelectTransition>();
    ASSERT_NE(window, nullptr);
    Photograph("consumable-slots.png");
    const Box screen{0, 0, kWidth, kHeight};
    const Box first = ScreenBox(*window->listBagSlotViews[0]->gameObject());
    const Box second = ScreenBox(*window->listBagSlotViews[1]->gameObject());
    const Box locked = ScreenBox(*window->listBagSlotViews[2]->gameObject());
    for (const Box& box : {first, second, locked}) {
        EXPECT_TRUE(box.Inside(screen));
        // A slot collapsed to nothing would lie inside the screen and overlap no other, so a least
        // width is needed for the other checks to mean anything.
        EXPECT_GT(box.x1 - box.x0, 100);
    }
    EXPECT_FALSE(first.Overlaps(second));
    EXPECT_FALSE(second.Overlaps(locked));
    EXPECT_LT(first.x0, second.x0);
}

TEST_F(ConsumableWindowsRenderTest, TheTutorialPotShowsItsControlsInsideTheWindow) {
    auto* pot =
        OpenView<SubPageTutorialPlantingHarvestDetailView, SubPageTutorialPlantingHarvestDetailTransition>();
    ASSERT_NE(pot, nullptr);
    Photograph("tutorial-pot.png");
    const Box screen{0, 0, kWidth, kHeight};
    const Box water = ScreenBox(*pot->wateringButton->gameObject());
    const Box spray = ScreenBox(*pot->sprayPestButton->gameObject());
    const Box harvest = ScreenBox(*pot->buttonHarvest->gameObject());
    for (const Box& box : {water, spray, harvest}) EXPECT_TRUE(box.Inside(screen));
    EXPECT_FALSE(water.Overlaps(spray));
    EXPECT_FALSE(spray.Overlaps(harvest));
}

}  // namespace
