// The colour picker driven through the event system: the colours reported for points of its field and
// slider, and the face that moves the picker only while it may be dragged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;
using testsupport::UiScene;

namespace {

// A picker of 200 by 100 in the middle of a 400 by 300 screen: its face spans x 100..300 and y 100..200,
// the field x 112..236 and y 112..188, the slider x 260..288 and y 112..188.
struct ColorPickerTest : ::testing::Test {
    UiScene ui;
    ui::ColorPicker* picker = nullptr;
    std::vector<Color> reported;

    void SetUp() override {
        Canvas* canvas = ui.AddCanvas("Canvas");
        picker = build::ColorPicker(*canvas->gameObject(), "Picker")
                     .Size(200, 100)
                     .Fill(Color::Black())
                     .component();
        picker->OnColorChangedAsObservable().Subscribe([this](Color c) { reported.push_back(c); });
        ui.Frame();
    }
    static Vector2 FieldAt(float hue, float saturation) { return {112 + hue * 124, 112 + saturation * 76}; }
    static Vector2 SliderAt(float value) { return {274, 112 + value * 76}; }
    Vector3 Where() const { return picker->transform()->position(); }
};

void ExpectColour(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-3);
    EXPECT_NEAR(got.g, want.g, 1e-3);
    EXPECT_NEAR(got.b, want.b, 1e-3);
}

TEST_F(ColorPickerTest, PointsOfTheFieldAndSliderReportTheirColours) {
    struct Case {
        const char* name;
        Vector2 at;
        Color want;
    } cases[] = {
        {"red, full", FieldAt(0, 1), {1, 0, 0}},
        {"cyan, a quarter saturated", FieldAt(0.5f, 0.25f), {0.75f, 1, 1}},
        {"half brightness keeps hue and saturation", SliderAt(0.5f), {0.375f, 0.5f, 0.5f}},
        {"a sixth round: yellow, at half brightness", FieldAt(1.0f / 6, 1), {0.5f, 0.5f, 0}},
        {"no brightness is black", SliderAt(0), {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        ui.Tap(c.at);
        ASSERT_EQ(reported.size(), 1u);
        ExpectColour(reported.back(), c.want);
        ExpectColour(picker->color(), c.want);
    }
    // The same point again picks nothing new.
    reported.clear();
    ui.Tap(SliderAt(0));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ColorPickerTest, DraggingPastTheFieldHoldsToItsEdgeAndNeverMovesThePicker) {
    ui.Tap(SliderAt(1));
    const Vector3 before = Where();
    reported.clear();
    ui.input.Press(FieldAt(0.5f, 0.5f));
    ui.Frame();
    ui.input.MoveTo({380, 40});
    ui.Frame();
    ui.input.Release();
    ui.Frame();
    ASSERT_EQ(reported.size(), 2u);
    // Hue 1 is red again; saturation 0 leaves white.
    ExpectColour(reported.back(), {1, 1, 1});
    EXPECT_FLOAT_EQ(picker->hue(), 1);
    EXPECT_FLOAT_EQ(picker->saturation(), 0);
    EXPECT_EQ(Where().x, before.x);
    EXPECT_EQ(Where().y, before.y);
}

TEST_F(ColorPickerTest, TheFaceMovesThePickerOnlyWhileItMayBeDragged) {
    auto dragFace = [&] {
        ui.input.Press({104, 150});
        ui.Frame();
        ui.input.MoveTo({124, 140});
        ui.Frame();
        ui.input.MoveTo({144, 130});
        ui.Frame();
        ui.input.Release();
        ui.Frame();
    };
    const Vector3 start = Where();
    picker->draggable = false;
    dragFace();
    EXPECT_EQ(Where().x, start.x);
    EXPECT_EQ(Where().y, start.y);
    EXPECT_TRUE(reported.empty());

    picker->draggable = true;
    dragFace();
    // The drag starts past the threshold, so it moves by what the pointer moved once dragging.
    EXPECT_GT(Where().x, start.x);
    EXPECT_LT(Where().y, start.y);
    EXPECT_NEAR(Where().x - start.x, -(Where().y - start.y) * 2, 1e-3);
    EXPECT_TRUE(reported.empty());
}

TEST(ColorPickerHsvTest, ColoursGoRoundTripThroughHueSaturationAndBrightness) {
    for (Color c :
         {Color{1, 0, 0}, Color{0.2f, 0.4f, 0.6f}, Color{0.9f, 0.9f, 0.1f}, Color{0.5f, 0.5f, 0.5f}}) {
        float h = 0, s = 0, v = 0;
        ui::ColorPicker::ToHsv(c, h, s, v);
        ExpectColour(ui::ColorPicker::FromHsv(h, s, v), c);
    }
}

}  // namespace
