// The zoom controls as the editor's view builds them: the buttons step the slider and stop at its ends,
// the slider's track runs from the farthest view at its left to the closest at its right, and every value
// reaches the edit camera. Pressed through the pointer, as a player presses them.

#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "homes/HomeEditorView.h"
#include "tests/homes/HomeEditorFixture.h"

namespace hometest {
namespace {

class ZoomControlsTest : public HomeEditorTest {
protected:
    void BeforeBind() override { HomeEditorView::Build(*editor, *scene.CreateObject("HomeUi")); }
    // A point inside a widget's rectangle on the screen: `along` of the way from its left edge, mid-height.
    static engine::Vector2 On(const engine::Component& widget, float along = 0.5f) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(widget.transform());
        const engine::Rect r = engine::ui::RectTransformUtility::ScreenRect(*rect, nullptr);
        return {r.x + r.width * along, r.y + r.height * 0.5f};
    }
    void Press(engine::Vector2 at) {
        input.Press(at);
        Step(1);
        input.ReleaseAt(at);
        Step(1);
    }

    engine::ui::ScriptedInput input;
};

TEST_F(ZoomControlsTest, TheButtonsAndTheSliderSetTheEditCamerasSize) {
    auto* play = scene.CreateObject("PlayCamera")->AddComponent<engine::Camera>();
    play->orthographicSize = 3.3f;
    world->CameraForPlayMode = play;
    editor->ShowEditUi();
    Step(1);
    ASSERT_TRUE(editor->zoomSlider && editor->zoomInButton && editor->zoomOutButton);
    auto& slider = *editor->zoomSlider;
    EXPECT_FLOAT_EQ(slider.value(), 1.5f);
    EXPECT_NEAR(camera->orthographicSize, 3.3f, 1e-5);

    Press(On(*editor->zoomInButton));
    EXPECT_NEAR(slider.value(), 1.45f, 1e-5);
    EXPECT_NEAR(camera->orthographicSize, 3.19f, 1e-5);
    Press(On(*editor->zoomOutButton));
    Press(On(*editor->zoomOutButton));
    EXPECT_NEAR(slider.value(), 1.55f, 1e-5);
    EXPECT_NEAR(camera->orthographicSize, 3.41f, 1e-5);

    // The track's left end is the farthest view, its right end the closest.
    Press(On(slider, 0.02f));
    EXPECT_GT(slider.value(), slider.maxValue() - 0.1f);
    EXPECT_NEAR(camera->orthographicSize, slider.value() * TilemapController::ZOOM_FACTOR, 1e-5);
    Press(On(*editor->zoomOutButton));
    EXPECT_LE(slider.value(), slider.maxValue()) << "not above the maximum";
    Press(On(slider, 0.98f));
    EXPECT_LT(slider.value(), slider.minValue() + 0.1f);
    EXPECT_NEAR(camera->orthographicSize, slider.value() * TilemapController::ZOOM_FACTOR, 1e-5);
    slider.SetValue(slider.minValue());
    Press(On(*editor->zoomInButton));
    EXPECT_FLOAT_EQ(slider.value(), slider.minValue()) << "not below the minimum";
    EXPECT_NEAR(camera->orthographicSize, slider.minValue() * TilemapController::ZOOM_FACTOR, 1e-5);
}

}  // namespace
}  // namespace hometest
