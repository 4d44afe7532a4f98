// The window stack as the shell builds it: a finger on the dimming around a numbered pop-up answers
// "close", a finger on the pop-up itself does not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/ShellScene.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "net/EventCenter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/CommonPopupTable.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PixelScene.h"

namespace {

constexpr std::string_view Pages = "Test/ShellFilterPages";

// Runs the shell's own popup stack with scripted touches. The scene, the input and the shell live
// as long as one test, while the popup registrations are shared and need undoing.
class ShellPopupFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        // The shell stays on no page: only its window stack matters here.
        SceneDirector::NoNeedRestartGame = true;
        // The numbered pop-ups have to be registered before one is requested, since the stack
        // finds them by resource path.
        RegisterCommonPopups();
        // Taps reach the interface through an event system, so one is added to the scene by hand.
        scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        ShellSceneAssets assets;
        assets.pageFolder = std::string(Pages);
        shell = BuildShellScene(scene, std::move(assets));
        Frames(2);
    }
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        // Goes through the same table as the registration and rebuilds each path from the row's
        // number, so rows added later are removed as well.
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::CommonPopups,
                                                                   TransitionLoader::PopupAssetName(row.id)));
        EventCenter::ResetForTests();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60);
    }
    // Press and release fall into separate frames, so the interface sees a finger go down and then
    // come up at the same point. The last frame delivers the answer before the caller looks at it.
    void TapAt(engine::Vector2 at) {
        input.Press(at);
        Frames(1);
        input.ReleaseAt(at);
        Frames(1);
    }

    engine::Scene scene;
    engine::ui::ScriptedInput input;
    ShellObjects shell;
};

TEST_F(ShellPopupFilterTest, AFingerOnTheDimmingAnswersCloseAndOneOnTheWindowDoesNot) {
    std::vector<CommonPopup::SelectType> answers;
    bool completed = false;
    // No separate call opens the window: asking for the answer of pop-up 6 and subscribing is
    // enough to bring it up within the next frames.
    shell.popups->ObservableCommonPopupSelectButton(6).Subscribe(
        [&](CommonPopup::SelectType answer) { answers.push_back(answer); }, [](std::exception_ptr) {},
        [&] { completed = true; });
    Frames(3);
    ASSERT_EQ(shell.popups->PopupList().size(), 1u);
    ASSERT_TRUE(shell.popups->BlackFilter->gameObject()->activeInHierarchy());

    // The panel is found by its child name. A missing child stays null through the cast, and the
    // assertion below stops the test before it is used.
    const auto* panel = static_cast<const engine::RectTransform*>(
        shell.popups->CurrentPopupTransition()->PageInstance()->transform()->Find("Panel"));
    ASSERT_NE(panel, nullptr);
    // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards. Six units
    // in from the left edge and down from the top edge therefore lies inside the panel.
    const auto corners = panel->GetWorldCorners();
    // Inside the panel, clear of its buttons: the top left corner, under the title.
    TapAt({corners[0].x + 6, corners[2].y - 6});
    EXPECT_TRUE(answers.empty());

    // Two pixels in from the screen's corner is outside the panel, so this tap lands on the
    // dimming.
    TapAt({2, 2});
    // Compares the whole list, so a second answer from the same tap would fail as well as a wrong
    // one. The subscription must also complete once answered.
    EXPECT_EQ(answers, std::vector{CommonPopup::SelectType::Close});
    EXPECT_TRUE(completed);
}

// The dimming lies over the whole screen under the window, on a phone held upright and on a landscape
// screen; the window's texts stay inside its panel, uncut. QM_RENDER_DUMP=<folder> keeps the pictures.
TEST_F(ShellPopupFilterTest, TheDimmingCoversTheScreenAndTheWindowKeepsItsPartsInside) {
    struct Screen {
        int width, height, popup;
        const char* file;
    };
    // A confirmation upright, a one-button message on the landscape screen.
    for (const Screen& screen :
         {Screen{720, 1280, 30, "shell-popup-30.png"}, Screen{1136, 640, 6, "shell-popup-6-wide.png"}}) {
        SCOPED_TRACE(screen.file);
        // Each pass gets a camera of its own screen size. It is destroyed at the end of the pass,
        // so the next size does not render through the old one.
        auto* camera = testsupport::AddPixelCamera(scene, screen.width, screen.height, {0.9f, 0.9f, 0.9f, 1});
        shell.popups->ObservableCommonPopupSelectButton(screen.popup).Subscribe([](CommonPopup::SelectType) {
        });
        // Waits for exactly one window, which also requires that the pop-up of the previous pass
        // has left the stack.
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return shell.popups->PopupList().size() == 1; }));
        Frames(12);  // the filter's fade ends
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::sdl::OffscreenRenderer offscreen(screen.width, screen.height);
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*frame, std::string(dir) + "/" + screen.file);

        for (auto [x, y] : {std::pair{2, 2}, std::pair{screen.width - 3, 2}, std::pair{2, screen.height - 3},
                            std::pair{screen.width - 3, screen.height - 3}}) {
            // The camera's grey is about 230 of 255 and the limit is 190, so all four corners must
            // be clearly darker than the bare background.
            EXPECT_LT(testsupport::PixelAt(*frame, x, y).r, 190) << x << "," << y;
        }
        auto* view = shell.popups->CurrentPopupTransition()->GetPopupInstance<CommonPopup>();
        ASSERT_NE(view, nullptr);
        const auto box =
            static_cast<const engine::RectTransform*>(view->transform()->Find("Panel"))->GetWorldCorners();
        // The world corners are compared directly with the screen's width and height, so one
        // canvas unit has to equal one pixel here.
        EXPECT_GE(box[0].x, 0);
        EXPECT_LE(box[2].x, screen.width);
        EXPECT_GE(box[0].y, 0);
        EXPECT_LE(box[2].y, screen.height);
        // Every text below the view must lie inside the panel, with half a unit of tolerance for
        // rounding. A text that fits but drops lines is caught by the line count.
        for (auto* text : view->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
            const auto c = static_cast<const engine::RectTransform*>(text->transform())->GetWorldCorners();
            // Goes into the failure message alone, to tell which of the window's texts stuck out.
            const std::string name = text->gameObject()->Name() + " " + std::string(text->text());
            EXPECT_GE(c[0].x, box[0].x - 0.5f) << name;
            EXPECT_LE(c[2].x, box[2].x + 0.5f) << name;
            EXPECT_GE(c[0].y, box[0].y - 0.5f) << name;
            EXPECT_LE(c[2].y, box[2].y + 0.5f) << name;
            const auto& layout = text->layout();
            EXPECT_EQ(layout.visibleLineCount(), static_cast<int>(layout.lines().size())) << name;
        }
        // Closing first and stepping on lets the stack and its dimming settle. The camera goes
        // last, with one more frame for its removal before the next pass adds another.
        shell.popups->CloseAllImmediately();
        Frames(12);
        engine::Object::Destroy(camera->gameObject());
        Frames(1);
    }
}

}  // namespace
