// The window stack as the shell builds it: a finger on the dimming around a numbered pop-up answers
// "close", a finger on the pop-up itself does not.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "net/EventCenter.h"
#include "shell/ShellScene.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/startup/SceneDirector.h"

namespace {

constexpr std::string_view Pages = "Test/ShellFilterPages";

class ShellPopupFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        // The shell stays on no page: only its window stack matters here.
        SceneDirector::NoNeedRestartGame = true;
        RegisterCommonPopups();
        scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        ShellSceneAssets assets;
        assets.pageFolder = std::string(Pages);
        shell = BuildShellScene(scene, std::move(assets));
        Frames(2);
    }
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::CommonPopups,
                                                                   TransitionLoader::PopupAssetName(row.id)));
        EventCenter::ResetForTests();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60);
    }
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
    shell.popups->ObservableCommonPopupSelectButton(6).Subscribe(
        [&](CommonPopup::SelectType answer) { answers.push_back(answer); }, [](std::exception_ptr) {},
        [&] { completed = true; });
    Frames(3);
    ASSERT_EQ(shell.popups->PopupList().size(), 1u);
    ASSERT_TRUE(shell.popups->BlackFilter->gameObject()->activeInHierarchy());

    const auto* panel = static_cast<const engine::RectTransform*>(
        shell.popups->CurrentPopupTransition()->PageInstance()->transform()->Find("Panel"));
    ASSERT_NE(panel, nullptr);
    const auto corners = panel->GetWorldCorners();
    // Inside the panel, clear of its buttons: the top left corner, under the title.
    TapAt({corners[0].x + 6, corners[2].y - 6});
    EXPECT_TRUE(answers.empty());

    TapAt({2, 2});
    EXPECT_EQ(answers, std::vector{CommonPopup::SelectType::Close});
    EXPECT_TRUE(completed);
}

}  // namespace
