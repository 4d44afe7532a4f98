// The windows with the most rows drawn off-screen on the game's landscape screen: each window, its title and
// its buttons lie whole inside the 1136 x 640 frame. With QM_TEST_PICTURES set, the frames are written there
// to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "activities/FishingConsumableTransitions.h"
#include "activities/FishingConsumables.h"
#include "activities/FishingTransitions.h"
#include "activities/FishingWindows.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/PlantingRewardWindows.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "tests/activities/ActivityFixture.h"
#include "tests/support/Photograph.h"

namespace {

using namespace testsupport;
constexpr int kWidth = 1136, kHeight = 640;  // the game's landscape screen

// A rectangle by two opposite corners, with x0 <= x1 and y0 <= y1 expected. Edges may touch: a box
// from 0 to 1136 still counts as inside a screen 1136 wide.
struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& other) const {
        return x0 >= other.x0 && y0 >= other.y0 && x1 <= other.x1 && y1 <= other.y1;
    }
};
// Lets a failed check print the corners, which shows on which side a part sticks out.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x0 << ", " << b.y0 << ") - (" << b.x1 << ", " << b.y1 << ")";
}

// Corners 0 and 2 lie diagonally opposite, which is enough for a rectangle that is not rotated.
// The cast is unchecked, so the transform passed in must really be a RectTransform.
Box ScreenBox(const engine::Transform& transform) {
    const auto corners = static_cast<const engine::RectTransform&>(transform).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

class TallWindowsRenderTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        RegisterFishingSubPages(Folder);
        RegisterFishingConsumableSubPages(Folder);
        RegisterPlantingRewardSubPages(Folder);
        // The screen gets the same size as the frame drawn, so the corners measured and the
        // picture share one scale.
        engine::Screen::SetSize(kWidth, kHeight);
    }
    // The qualified call reaches the free function and not this method again. A failed ASSERT
    // leaves only this helper, so the layout checks of the window still run.
    void Photograph(const std::string& name) {
        ASSERT_TRUE(testsupport::Photograph(scene, kWidth, kHeight, name));
    }
};

TEST_F(TallWindowsRenderTest, EachWindowItsTitleAndItsButtonsFitTheLandscapeScreen) {
    ::Fish fish;
    fish.set_fish_id(3);
    fish.set_fish_name("Carp");
    fish.set_fish_path("Fish_Carp");
    // The fish with a count of 1 goes to the new-fish window, and its copy with a count of 4 to
    // the window for a fish caught before.
    fish.set_fish_log_count(1);
    ::Fish again = fish;
    again.set_fish_log_count(4);
    PotHarvest plant = CarrotPieceHarvest();
    // Declared outside the cases because the shop is opened with an observer of it and stays open
    // while the checks run.
    engine::rx::Subject<FishingConsumablePtr> equip;

    struct Case {
        const char* picture;
        std::function<void()> open;
        std::vector<const char*> parts;  // under the window's panel, each to lie inside the screen
        // Optional step once the window is open. Cases that leave it out hold an empty function,
        // which the loop skips.
        std::function<void(engine::GameObject&)> fill = {};
    };
    // Three baits on offer, so the shop shows its cells.
    auto stock = [](engine::GameObject& window) {
        SubPageFishingConsumeShopView::Offers offers;
        for (uint64_t id : {11u, 12u, 13u}) {
            auto bait = std::make_shared<Domain::Shopping::ConsumeData>(
                id, "Bait_Worm", "Fish like it", "Worm " + std::to_string(id), 5,
                Domain::Shopping::ConsumeTypeEnum::BAIT, nullptr);
            offers.push_back(std::make_shared<Domain::Shopping::ShopItemsAvatar>(id, std::nullopt, false, 20,
                                                                                 false, bait));
        }
        // The offers are handed straight to the view's listener, so the shop fills without a
        // server answer.
        window.GetComponent<SubPageFishingConsumeShopView>()->ListenerGetShopItems({offers, {}});
    };
    const Case cases[] = {
        {"consumables-shop.png",
         [&] { Windows::Open<SubPageFishingConsumeShopTransition>(std::optional(equip.AsObserver())); },
         {"Content/Title", "ButtonClose", "Content/ListArea"},
         stock},
        {"consumables-bag.png",
         [] {
             Windows::Open<SubPageFishingConsumeBagSelectTransition>(
                 std::make_shared<SubPageFishingConsumeBagSelectViewModel>());
         },
         {"Content/Title", "ButtonClose", "Content/ListArea"}},
        {"fishing-at-sea.png",
         [] { Windows::Open<SubPageFishingDetailTransition>(); },
         {"Content/Title", "buttonClose", "Content/reelItInButton",
          "Content/FishingConsumablesGroup/FuelSlot"}},
        {"fishing-new-fish.png",
         [&] { Windows::Open<SubPageFishingNewRewardShowTransition>(std::optional(fish)); },
         {"Content/Title", "Content/Buttons/buttonShare", "Content/Buttons/buttonClose"}},
        {"fishing-caught.png",
         [&] { Windows::Open<SubPageFishingRewardShowTransition>(std::optional(again)); },
         {"Content/Title", "Content/Buttons/buttonShare", "Content/Buttons/buttonClose"}},
        {"planting-new-plant.png",
         [&] { Windows::Open<SubPagePlantingNewRewardShowTransition>(plant); },
         {"Content/Title", "Content/Buttons/buttonShare", "Content/Buttons/buttonClose"}},
        {"planting-harvest.png",
         [&] { Windows::Open<SubPagePlantingRewardShowTransition>(plant); },
         {"Content/Title", "Content/Buttons/buttonShare", "Content/Buttons/buttonClose"}},
    };
    const Box screen{0, 0, kWidth, kHeight};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        c.open();
        Frames(8);
        // Exactly one popup may be open, so the last in the list is surely the window of this
        // case.
        ASSERT_EQ(controller->PopupList().size(), 1u);
        auto* window = controller->PopupList().back().PopupTransition->PageInstance();
        ASSERT_NE(window, nullptr);
        if (c.fill) {
            c.fill(*window);
            Frames(2);
        }
        // The picture is taken before the checks, so a window that fails them can still be looked
        // at.
        Photograph(c.picture);
        const auto* panel = window->transform()->Find("Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(ScreenBox(*panel).Inside(screen)) << ScreenBox(*panel);
        // A text line shorter than its letters is not drawn at all: every line of the window has room.
        const Box panelBox = ScreenBox(*panel);
        // Screen pixels per layout unit, taken from the panel's width. A panel 800 units wide that
        // covers 400 pixels gives 0.5, so a text of size 30 needs 15 pixels of height.
        const float scale =
            (panelBox.x1 - panelBox.x0) / static_cast<const engine::RectTransform*>(panel)->rect().width;
        for (const auto* text : window->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty()) continue;
            const Box box = ScreenBox(*text->transform());
            // Half a pixel is allowed for rounding: where 15 pixels are needed, a box of 14.5
            // still passes.
            EXPECT_GE(box.y1 - box.y0 + 0.5f, text->fontSize() * scale)
                << text->gameObject()->Name() << " " << text->text();
        }
        for (const char* part : c.parts) {
            // Paths start at the panel, not at the window. A renamed or moved part ends the test
            // here with its path in the message.
            const auto* found = panel->Find(part);
            ASSERT_NE(found, nullptr) << part;
            EXPECT_TRUE(ScreenBox(*found).Inside(screen)) << part << " " << ScreenBox(*found);
        }
        // The next case counts on finding its own window alone, so this one is closed and given
        // frames to go.
        controller->CloseAllImmediately();
        Frames(4);
    }
}

}  // namespace
