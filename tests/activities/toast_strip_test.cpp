// The toast strip as the shell builds it: a seed bought through the scripted server shows its toast in
// the strip, drawn over the world, taking no tap from what lies under it, and gone once its time is up;
// toasts queued behind it follow in turn, a two-line one whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <tuple>

#include "activities/PlantingPotTransitions.h"
#include "activities/SubPagePlantingHarvestDetailView.h"
#include "app/ShellScene.h"
#include "engine/assets/ResourceListing.h"
#include "engine/assets/Resources.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tests/support/PixelScene.h"
#include "tests/support/ScriptedGameServer.h"

namespace {

// Runs the toast strip inside a full shell scene whose socket is connected over loopback to a
// scripted server. SetUp builds and steps the scene, connects the socket, and only then takes the
// toast controller that the tests read. The tests advance game time with Frames or RunUntil, then
// check visibility, text, layout and rendered pixels. One test raises a toast by a server answer
// and follows the queue behind it; the other raises one by a pointer press and compares the same
// pixel before and after. TearDown resets the static state that would otherwise reach the next
// test.
class ToastStripTest : public ::testing::Test {
protected:
    // Screen, the camera and the offscreen renderer share this size, which lets the tests cast
    // world corners straight to pixel coordinates.
    static constexpr int kWidth = 1136, kHeight = 640;
    void SetUp() override {
        engine::Screen::SetSize(kWidth, kHeight);
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        // The pale sky a toast most often lands on.
        testsupport::AddPixelCamera(scene, kWidth, kHeight, {0.85f, 0.92f, 1, 1});
        events = scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        ShellSceneAssets assets;
        assets.pageFolder = "Test/ToastStripPages";
        shell = BuildShellScene(scene, std::move(assets));
        Frames(3);
        auto* socket = scene.FindObjectOfType<SocketConnect>();
        ASSERT_NE(socket, nullptr);
        // The port has to be set before StartToConnect, which is given only the address.
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the
        // static state is reset either way.
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
        toasts = LoadingToastTransition::Instance();
        ASSERT_TRUE(toasts->_toastObject && toasts->_toastText && toasts->_toastCanvasGroup);
    }
    void TearDown() override {
        // Page registrations are reached through static calls and outlast the scene, so every path
        // in the sub-page folder is removed, whichever test registered it.
        for (const auto& path : engine::RegisteredPathsIn(ScreenFolders::SubPages))
            engine::Resources::Unregister(path);
        SceneDirector::NoNeedRestartGame = false;
        EventCenter::ResetForTests();
    }
    // The default step is 0.02 s, so Frames(40) is 0.8 s of game time.
    void Frames(int n, float delta = 1.0f / 50) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
    // Frames until `done`, at most `seconds` of game time; each frame gives the socket's reader a moment.
    template <class F>
    bool RunUntil(F done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. A
        // limit of 2 s allows 100 frames, and the test after the loop still counts a condition met
        // on the last of them.
        for (int i = 0; i < static_cast<int>(seconds * 50) && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return done();
    }
    std::shared_ptr<engine::Texture2D> Shot(const char* file) {
        // Pending text and layout changes must be applied before rendering, or the picture could
        // show an older state.
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        // The picture is written to disk only when this variable names a folder; otherwise the
        // file name goes unused.
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*frame, std::string(dir) + "/" + file);
        return frame;
    }
    bool Showing() const { return toasts->_toastObject->activeInHierarchy(); }
    // Samples 8 pixels in from the strip's left edge at half its height. Corners 0 and 2 are
    // opposite, so with y values of 20 and 80 the sample lies at y 50.
    engine::Color32 PlateMargin(const engine::Texture2D& frame) const {
        const auto corners =
            dynamic_cast<engine::RectTransform*>(toasts->_toastObject->transform())->GetWorldCorners();
        return testsupport::PixelAt(frame, static_cast<int>(corners[0].x) + 8,
                                    static_cast<int>((corners[0].y + corners[2].y) / 2));
    }

    engine::Scene scene;
    ShellObjects shell;
    // Points at a component that the scene owns.
    engine::ui::EventSystem* events = nullptr;
    testsupport::ScriptedGameServer server;
    LoadingToastTransition* toasts = nullptr;
};

TEST_F(ToastStripTest, ABoughtSeedsToastShowsOverTheWorldTakesNoTapAndGoesWhenItsTimeIsUp) {
    EXPECT_FALSE(Showing()) << "no toast runs yet";
    Response answer;
    // The test sends no purchase first: the answer alone is enough to raise the toast.
    answer.mutable_pot_seed_buy()->set_error(::NONE);
    answer.mutable_pot_seed_buy()->set_user_coin(450);
    server.Send(answer);
    ASSERT_TRUE(RunUntil([&] { return Showing(); }, 2));
    EXPECT_EQ(toasts->_toastText->text(), "Your seed is planted!");
    Frames(40);  // faded in whole

    const auto frame = Shot("toast-strip.png");
    const auto corners =
        dynamic_cast<engine::RectTransform*>(toasts->_toastObject->transform())->GetWorldCorners();
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // In the plate's margin, left of the words.
    const auto plate =
        testsupport::PixelAt(*frame, static_cast<int>(corners[0].x) + 8, static_cast<int>(centre.y));
    // The sky's blue is 1.0, which is 255 in the picture, so a value under 120 can only come from
    // something dark drawn over it.
    EXPECT_LT(plate.b, 120) << "the plate darkens the sky behind the words";
    const auto sky = testsupport::PixelAt(*frame, 8, kHeight / 2);
    EXPECT_GT(sky.b, 200) << "the rest of the world is left as it is";
    // Hits on other objects are allowed, and so is an empty list; only the strip itself or one of
    // its descendants fails the check.
    for (const auto& hit : events->RaycastAll(centre))
        EXPECT_FALSE(hit.gameObject &&
                     (hit.gameObject.Get() == toasts->_toastObject.Get() ||
                      hit.gameObject->transform()->IsChildOf(toasts->_toastObject->transform())))
            << "the strip took a tap at " << hit.gameObject->Name();

    // The plant's watering toast, queued behind the seed's, follows it with both its lines shown.
    toasts->Show("The pot's water is \nalready full ...");
    ASSERT_TRUE(RunUntil([&] { return toasts->_toastText->text() != "Your seed is planted!"; }, 3));
    Frames(30);
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto& layout = toasts->_toastText->layout();
    EXPECT_EQ(layout.lines().size(), 2u);
    // Equal to the line count, so neither line is cut off by the text's box.
    EXPECT_EQ(layout.visibleLineCount(), 2);
    EXPECT_TRUE(RunUntil([&] { return !Showing(); }, 3)) << "the strip hides once the queue is empty";
}

TEST_F(ToastStripTest, AFullPotsRefusalShowsOverThePotWindow) {
    RegisterPlantingPotSubPages();
    auto pot = std::make_shared<PotModel>(0);
    pot->PotWaterLevel = 10000;
    // The list and the window get the same shared model, so both see the same water level.
    shell.world->ListPotModels.push_back(pot);
    auto screen = Windows::Open<SubPagePlantingHarvestDetailTransition>(pot);
    Frames(30);
    auto* view = screen && screen->PageInstance()
                     ? screen->PageInstance()->GetComponent<SubPagePlantingHarvestDetailView>()
                     : nullptr;
    ASSERT_NE(view, nullptr);
    // The baseline has to be taken while the toast is hidden but the window is open, so that the
    // toast is the difference looked for later.
    const auto windowOnly = PlateMargin(*Shot("toast-window-before.png"));

    // A press on the watering can of a full pot, through the pointer.
    const auto corners =
        dynamic_cast<engine::RectTransform*>(view->wateringButton->transform())->GetWorldCorners();
    const engine::Vector2 can{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::ui::ScriptedInput input;
    // Press and release each get a frame of their own, so the event system sees them as two
    // states.
    input.Press(can);
    Frames(1);
    input.ReleaseAt(can);
    Frames(1);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(toasts->_toastText->text(), "The pot's water is \nalready full ...");
    Frames(30);
    const auto overWindow = PlateMargin(*Shot("toast-over-window.png"));
    // A difference in one colour channel is enough to show that the strip covers the window here.
    EXPECT_NE(std::tuple(overWindow.r, overWindow.g, overWindow.b),
              std::tuple(windowOnly.r, windowOnly.g, windowOnly.b))
        << "the strip is drawn under the window";
}

}  // namespace
