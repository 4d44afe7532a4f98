// The pot window drawn off-screen at level 5 with two pests: the growth and water bars are filled as far as
// their amounts say, and four flies show.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "foundation/StoredSettings.h"
#include "tests/activities/ActivityFixture.h"
#include "tests/support/Photograph.h"
#include "tests/support/PixelScene.h"

namespace {

using namespace testsupport;
constexpr int kWidth = 1136, kHeight = 640;  // the game's landscape screen

// A rectangle in whole screen pixels. x1 and y1 lie just past the last pixel, so x1 - x0 is the
// width.
struct Box {
    int x0, y0, x1, y1;
};

// Corners 0 and 2 of the transform are opposite ones and so describe the whole rectangle. Adding
// 0.5 before the cut to int rounds to the nearest pixel, as coordinates on the screen are not
// negative.
Box ScreenBox(const engine::Component& widget) {
    const auto corners = static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners();
    return {static_cast<int>(corners[0].x + 0.5f), static_cast<int>(corners[0].y + 0.5f),
            static_cast<int>(corners[2].x + 0.5f), static_cast<int>(corners[2].y + 0.5f)};
}

// Compares a drawn pixel with a colour whose channels run from 0 to 1. A channel of 0.5 becomes
// 128, so with the default tolerance 104 to 152 pass. Alpha is not compared.
bool Near(engine::Color32 pixel, engine::Color colour, int tolerance = 24) {
    auto close = [tolerance](int a, float b) {
        return std::abs(a - static_cast<int>(b * 255 + 0.5f)) <= tolerance;
    };
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

// The columns of the bar's middle row that show its colour.
int FilledColumns(const engine::Texture2D& frame, Box box, engine::Color colour) {
    const int y = (box.y0 + box.y1) / 2;
    int filled = 0;
    for (int x = box.x0; x < box.x1; ++x)
        if (Near(PixelAt(frame, x, y), colour)) ++filled;
    return filled;
}

class PotWindowRenderTest : public ActivityFixture {};

// Level 5 of 10 must fill half the growth bar, water 6500 of 10000 must fill 0.65 of the water
// bar, and two pests must show as four flies. The picture itself is measured, so a fill amount
// that is set but not drawn would fail.
TEST_F(PotWindowRenderTest, TheBarsAreFilledAsFarAsTheirAmountsAndFourFliesShow) {
    // Set before the window opens and equal to the photograph's size, so that widget corners can
    // be used as pixel positions in the frame.
    engine::Screen::SetSize(kWidth, kHeight);
    Utilities::StoredSettings::FirstTimeMysteryPlant.Set(1);
    for (int i = 0; i < 4; ++i) world->ListPotModels.push_back(std::make_shared<PotModel>(i));
    auto pot = PlantedPot(1, 5, 6500, 2);
    world->ListPotModels[1] = pot;
    auto* view = OpenView<SubPagePlantingHarvestDetailView, SubPagePlantingHarvestDetailTransition>(pot);
    ASSERT_NE(view, nullptr);
    Run(1.0f);  // the flies come one by one
    ASSERT_EQ(view->VisibleFlies(), 4);

    const auto frame = testsupport::Photograph(scene, kWidth, kHeight, "pot-window.png");
    ASSERT_TRUE(frame);

    const Box growth = ScreenBox(*view->imageOfProgressBarFill);
    const Box water = ScreenBox(*view->imageOfWaterBarFill);
    const int growthWidth = growth.x1 - growth.x0, waterWidth = water.x1 - water.x0;
    // Guards the next check: with a bar of no width, zero filled columns would match half of zero.
    ASSERT_GT(growthWidth, 50);
    // The width is the whole bar's, not the filled part's. Three columns of slack allow for
    // rounding and blended edges.
    EXPECT_NEAR(FilledColumns(*frame, growth, view->imageOfProgressBarFill->color()), growthWidth * 0.5, 3);
    EXPECT_NEAR(FilledColumns(*frame, water, view->imageOfWaterBarFill->color()), waterWidth * 0.65, 3);

    int drawn = 0;
    // Visits the hidden flies too. A fly counts when the pixel at its centre is nearly the dark
    // grey of 0.15, which is 38 of 255, give or take 12.
    for (const auto& fly : view->insectObjects) {
        const Box box = ScreenBox(*fly->GetComponent<engine::ui::Image>());
        if (Near(PixelAt(*frame, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2), {0.15f, 0.15f, 0.15f}, 12))
            ++drawn;
    }
    EXPECT_EQ(drawn, 4);
}

}  // namespace
