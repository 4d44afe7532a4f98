// The gift's coin window as the landing page opens it: the line it shows, its button with the click sound,
// and the picture on an upright phone. QM_RENDER_DUMP=<folder> keeps the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "activities/LogBookTransitions.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/ButtonController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PixelScene.h"
#include "tests/support/PopupStackScene.h"
#include "tutorial/RewardTransitions.h"

namespace {

// Fixture for the coin gift window on a popup stack. PopupStackScene brings the scene, the popup
// controller, the resource folder and the frame and tap helpers; OpenCoins queues the window and
// Shown finds it again on the stack.
class RewardGiftWindowTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    // The size matches the camera and renderer of the picture test, so the layout and the captured
    // picture agree.
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        RegisterRewardSubPages(Folder);
        scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
    }
    void TearDown() override {
        // The registry is reached without the scene, so it is cleared by hand; the path must be
        // built from the folder the registration used.
        for (const char* name : {"SubPageRewardCoinTransition", "SubPageRewardFurnitureOrAvatarTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
    }
    // Gives the top window once it is active, else null. The empty check comes first because
    // back() on an empty list is undefined.
    SubPageRewardGiftCashCoinCompleteView* Shown() const {
        if (controller->PopupList().empty()) return nullptr;
        auto* view = controller->PopupList()
                         .back()
                         .PopupTransition->GetPopupInstance<SubPageRewardGiftCashCoinCompleteView>();
        return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
    }
    // Steps frames until Shown finds the window and gives null if it does not come, so callers
    // must assert on the result before using it.
    SubPageRewardGiftCashCoinCompleteView* OpenCoins(int coins) {
        GiftSewerReward reward;
        reward.IsSuccess = true;
        reward.UniqueID = 11;
        reward.CoinReward = coins;
        Windows::Open<SubPageRewardCoinTransition>(engine::rx::Observer<uint64_t>(collected), reward);
        return testsupport::StepUntil(scene, [&] { return Shown() != nullptr; }) ? Shown() : nullptr;
    }

    // The opened window reports here as an observer. A test subscribes before it opens the window,
    // because a plain subject does not replay what it sent earlier.
    engine::rx::Subject<uint64_t> collected;
};

TEST_F(RewardGiftWindowTest, TheButtonSoundsClosesTheWindowAndReportsTheGiftOnce) {
    std::vector<uint64_t> reported;
    collected.Subscribe([&](uint64_t id) { reported.push_back(id); });
    SubPageRewardGiftCashCoinCompleteView* view = OpenCoins(50);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_textReward->text(), "+50 COINS");
    auto* sound = view->_buttonClose->GetComponent<ButtonController>();
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->_soundType, Sound::CommonSoundType::None);

    engine::ui::Canvas::ForceUpdateCanvases();  // the row has placed the button
    TapOn(*view->_buttonClose);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return controller->PopupList().empty(); }));
    // Comparing the whole list catches a second report as well as none at all.
    EXPECT_EQ(reported, std::vector<uint64_t>{11});
}

TEST_F(RewardGiftWindowTest, TheWindowDrawsItsTitleLineAndButtonInsideItsPanel) {
    constexpr int kWidth = 720, kHeight = 1280;
    testsupport::AddPixelCamera(scene, kWidth, kHeight, {0.9f, 0.9f, 0.9f, 1});
    SubPageRewardGiftCashCoinCompleteView* view = OpenCoins(1250);
    ASSERT_NE(view, nullptr);
    // One frame beyond the fade, so the picture shows the window after it has faded in.
    Frames(testsupport::PopupStackScene::FadeFrames + 1);
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    offscreen.Render(scene);
    auto frame = offscreen.Capture();
    if (const char* dir = std::getenv("QM_RENDER_DUMP"))
        engine::sdl::WritePngFile(*frame, std::string(dir) + "/reward-gift-window.png");

    const auto* panel = static_cast<const engine::RectTransform*>(view->transform()->Find("Panel"));
    ASSERT_NE(panel, nullptr);
    const auto box = panel->GetWorldCorners();
    // Every text of the window lies inside the panel, and none runs past its rectangle.
    for (auto* text : view->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to
        // compare both edges on each axis.
        const auto c = static_cast<const engine::RectTransform*>(text->transform())->GetWorldCorners();
        EXPECT_GE(c[0].x, box[0].x) << text->gameObject()->Name();
        EXPECT_LE(c[2].x, box[2].x) << text->gameObject()->Name();
        EXPECT_GE(c[0].y, box[0].y) << text->gameObject()->Name();
        EXPECT_LE(c[2].y, box[2].y) << text->gameObject()->Name();
        // Fewer visible lines than laid out lines would mean that the rectangle cut the text.
        EXPECT_EQ(text->layout().visibleLineCount(), static_cast<int>(text->layout().lines().size()))
            << text->gameObject()->Name();
    }
}

}  // namespace
