// The loading overlays as the shell builds them, drawn on an upright phone: the short one's veil dims the
// whole screen, the long page shows every tip whole. QM_RENDER_DUMP=<folder> keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/ShellScene.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "net/EventCenter.h"
#include "shell/navigation/SceneDirector.h"
#include "tests/support/PixelScene.h"

namespace {

// Builds the real shell scene behind a light grey pixel camera. Tests read the drawn result either
// from captured pixels or from the text layout.
class ShellLoadingOverlaysTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 720, kHeight = 1280;
    void SetUp() override {
        EventCenter::ResetForTests();
        // This flag is static and outlives the scene, so TearDown sets it back to false.
        SceneDirector::NoNeedRestartGame = true;
        // The background of 0.9 comes out at about 230 of 255. The veil check asks for a red value
        // below 200, so an undimmed pixel fails it.
        testsupport::AddPixelCamera(scene, kWidth, kHeight, {0.9f, 0.9f, 0.9f, 1});
        ShellSceneAssets assets;
        assets.pageFolder = "Test/ShellLoadingPages";
        shell = BuildShellScene(scene, std::move(assets));
        Frames(3);
    }
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        EventCenter::ResetForTests();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60);
    }
    std::shared_ptr<engine::Texture2D> Shot(const char* file) {
        // Text and layout changes must be settled before the offscreen renderer draws, or the
        // picture would show the previous state.
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*frame, std::string(dir) + "/" + file);
        return frame;
    }

    engine::Scene scene;
    ShellObjects shell;
};

TEST_F(ShellLoadingOverlaysTest, TheShortVeilDimsTheWholeScreenAndTheLongPageShowsEveryTipWhole) {
    LoadingShortTransition::StartLoading(true);
    Frames(3);
    auto frame = Shot("loading-short.png");
    // Two opposite corners and a point near the top edge: a veil smaller than the screen would
    // leave at least one of them bright.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{kWidth - 3, kHeight - 3}, std::pair{kWidth / 2, 100}})
        EXPECT_LT(testsupport::PixelAt(*frame, x, y).r, 200) << x << "," << y;
    LoadingShortTransition::EndLoading();
    Frames(3);

    auto& asset = *shell.router->_loadingLongs.front();
    // The asset is a reference into the router's own list, so the title has to be set before
    // loading starts with it.
    asset._config.TitleText = "Loading";
    ASSERT_NE(LoadingLongTransition::StartLoading(asset), nullptr);
    Frames(3);
    Shot("loading-long.png");
    auto* view = LoadingLongTransition::LoadingPage()->GetComponentInChildren<LoadingLongView>();
    ASSERT_NE(view, nullptr);
    // Puts each tip into the one text field in turn and lays it out again. A tip that wraps to
    // three lines with room for two has a visible count of 2 against 3 and fails under its own
    // wording.
    for (const std::string& tip : asset._listTipString) {
        view->_tipsText->SetText(tip);
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto& layout = view->_tipsText->layout();
        EXPECT_EQ(layout.visibleLineCount(), static_cast<int>(layout.lines().size())) << tip;
    }
    LoadingLongTransition::EndLoading();
    Frames(3);
}

}  // namespace
