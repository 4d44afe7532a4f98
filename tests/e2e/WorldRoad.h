#pragma once
// A player's road into the world against the local stand-in, played in this process through the pointer:
// the first start with its download, the consent and the guest sign-in, the greetings over the landing
// page, a join, walks and taps on what the room shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/SubPageNewsWebviewView.h"
#include "characters/UserCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "net/EventCenter.h"
#include "net/SocketHandler.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "startup/GameUILoginPageView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/SubPageConfirmDownloadContentBundleView.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"
#include "tests/support/TutorialStack.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

namespace e2etest {

using localstacktest::StackProcess;
using localstacktest::WireClient;
using testsupport::ClientDriver;

template <class View>
View* Showing(engine::Scene& scene) {
    View* view = scene.FindObjectOfType<View>();
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

class WorldRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        ContentBundleManager::ResetForTesting();
        stack = StartStack();
        ASSERT_TRUE(stack && stack->Started()) << "the stack did not start";
    }
    void TearDown() override {
        client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    // The stack the test plays against, its log in stack.log: the shipped world unless a test wants another.
    virtual std::unique_ptr<StackProcess> StartStack() {
        return std::make_unique<StackProcess>(std::vector<std::string>{"--content", QM_CONTENT_DIR},
                                              (temp.Path() / "stack.log").string());
    }
    virtual std::filesystem::path DataFolder() const { return temp.Path() / "data"; }
    // Options the client starts with besides the stack's addresses.
    virtual std::vector<std::string> ClientOptions() const { return {}; }
    // Called before each look at what a wait waits for, once a frame.
    virtual void EachFrame() {}

    // A fresh client on the data folder, as a player who starts the game (again).
    void StartClient() {
        client.reset();
        EventCenter::ResetForTests();
        std::vector<std::string> args = StackAddresses(*stack);
        const std::vector<std::string> extra = ClientOptions();
        args.insert(args.end(), extra.begin(), extra.end());
        client = std::make_unique<ClientDriver>(std::move(args), DataFolder());
    }

    engine::Scene& Scene() { return client->Scene(); }
    GameController* World() { return GameController::Instance(); }
    bool Tappable(const engine::Component* widget) {
        return widget && widget->gameObject()->activeInHierarchy() && client->Tappable(*widget);
    }
    bool Tappable(const engine::Ref<engine::ui::Button>& button) { return Tappable(button.Get()); }
    std::string StackLog() const { return Slurp(temp.Path() / "stack.log"); }
    // What the player sees, kept for a look when QM_RENDER_DUMP names a folder.
    void Dump(const std::string& name) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*client->Draw(), std::string(dir) + "/" + name + ".png");
    }
    // Steps until `done`; when it never holds, the frame of the moment is kept under `name`.
    ::testing::AssertionResult Reach(const std::function<bool()>& done, const std::string& name,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        if (client->StepUntil(
                [&] {
                    EachFrame();
                    return done();
                },
                timeout))
            return ::testing::AssertionSuccess();
        Dump("stuck-" + name);
        return ::testing::AssertionFailure() << "never reached: " << name << "\nthe stack's log:\n"
                                             << StackLog();
    }

    // Waits for the widget to be shown and free to tap, lets it stand `standFrames` frames, and taps it.
    void TapWhenShown(const std::function<const engine::Component*()>& widget, const std::string& name,
                      int standFrames = 30, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        ASSERT_TRUE(Reach([&] { return Tappable(widget()); }, name, timeout));
        client->Frames(standFrames);
        ASSERT_TRUE(widget()) << name;
        client->Tap(*widget());
    }
    template <class View>
    void TapWhenShown(const std::function<engine::Ref<engine::ui::Button>(View&)>& button,
                      const std::string& name, int standFrames = 30,
                      std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        TapWhenShown(
            [&]() -> const engine::Component* {
                auto* view = Showing<View>(Scene());
                return view ? button(*view).Get() : nullptr;
            },
            name, standFrames, timeout);
    }
    template <class View>
    void TapWhenShown(engine::Ref<engine::ui::Button> View::*button, const std::string& name,
                      int standFrames = 30, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        TapWhenShown<View>([button](View& view) { return view.*button; }, name, standFrames, timeout);
    }
    // Waits for a greeting window, taps its close button once it has stood a moment, and waits until it
    // has gone.
    template <class View>
    void CloseGreeting(const std::string& name) {
        TapWhenShown(&View::_buttonClose, name);
        ASSERT_TRUE(Reach([&] { return !Showing<View>(Scene()); }, name + " closed"));
    }

    // The road's steps, each waiting for its window and tapping it as a player would. The first download
    // and the consent after it may take long on a loaded machine.
    static constexpr std::chrono::seconds DownloadTimeout{120};
    void AcceptTheDownload() {
        TapWhenShown(&SubPageConfirmDownloadContentBundleView::_buttonContinues, "download confirmation", 0,
                     DownloadTimeout);
    }
    void ReachTheConsent() {
        ASSERT_TRUE(Reach([&] { return Tappable(ConsentYes()); }, "consent window", DownloadTimeout));
    }
    void AgreeToTheConsent() {
        TapWhenShown(&SubPageGDPRView::_buttonYes, "consent window", 0, DownloadTimeout);
    }
    void TapTheGuestButton() {
        TapWhenShown(
            [&]() -> const engine::Component* {
                auto* title = Showing<GameUILoginPageView>(Scene());
                return title && !Showing<SubPageGDPRView>(Scene()) ? title->_buttonGuestLogin.Get() : nullptr;
            },
            "guest button", 0);
    }
    void ConfirmTheGuestWarning() { TapWhenShown(&SubPageGuestLoginView::_buttonYes, "guest warning", 0); }
    void SignInAsGuest() {
        TapTheGuestButton();
        if (::testing::Test::HasFatalFailure()) return;
        ConfirmTheGuestWarning();
    }
    // A later start's sign-in: the title page's tap to start.
    void TapToStart() { TapWhenShown(&GameUILoginPageView::_buttonTapToStart, "tap to start", 0); }
    // From a first start on the data folder through the guest sign-in.
    void SignInAsNewGuest() {
        StartClient();
        AcceptTheDownload();
        if (::testing::Test::HasFatalFailure()) return;
        AgreeToTheConsent();
        if (::testing::Test::HasFatalFailure()) return;
        SignInAsGuest();
    }
    // Every bundle of the content's manifest open.
    void ReachAllBundlesOpen() {
        ASSERT_TRUE(Reach(
            [] {
                const auto names = ContentBundleManager::ManifestAllContentBundles();
                return !names.empty() && std::all_of(names.begin(), names.end(), [](const std::string& name) {
                    return ContentBundleManager::GetLoadedContentBundle(name).first != nullptr;
                });
            },
            "the content open"));
    }
    bool OnTheLandingPage() {
        auto* router = PageRouter::Instance();
        return router && std::dynamic_pointer_cast<PageTransitions::GameWorldLostPageTransition>(
                             router->CurrentPageTransition());
    }
    void ReachTheLandingPage() {
        ASSERT_TRUE(Reach([&] { return OnTheLandingPage(); }, "landing page"));
    }
    // The greetings the sign-in queues over the landing page, one after another.
    void CloseTheGreetings() {
        CloseGreeting<SubPageFriendListInviteFacebookView>("invite page");
        if (::testing::Test::HasFatalFailure()) return;
        CloseGreeting<SubPageFriendListFacebookOnlyView>("friends window");
        if (::testing::Test::HasFatalFailure()) return;
        CloseGreeting<SubPageNewsWebviewView>("news window");
    }

    // From a first start to the landing page with its greetings closed, tapping as a player would.
    void PlayToTheLandingPage() {
        SignInAsNewGuest();
        if (::testing::Test::HasFatalFailure()) return;
        ReachTheLandingPage();
        if (::testing::Test::HasFatalFailure()) return;
        CloseTheGreetings();
    }

    // Joins a public room as the navigator's banners and the play files' join step ask, and waits for
    // the own avatar to stand on that room's page.
    void JoinRoom(uint64_t room) {
        ASSERT_TRUE(SocketHandler::Instance());
        SocketHandler::Instance()->JoinRoomTypeEnv(room, false, ::STOP);
        ASSERT_TRUE(Reach(
            [&] {
                auto* world = World();
                auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
                return page && page->gameObject()->activeInHierarchy() && world->UserCharacterController &&
                       world->UserCharacterController->transform()->IsChildOf(page->transform()) &&
                       world->CurrentEnvironment() && world->CurrentEnvironment()->RoomKey == room;
            },
            "room " + std::to_string(room)));
        // The join's fade ends before the world takes touches.
        client->Frames(90);
    }

    // Steps frames at the real clock's pace (1/60 s each, as the running client steps them) until `done` has
    // held for `holdFrames` frames in a row.
    ::testing::AssertionResult Paced(const std::function<bool()>& done, const std::string& name,
                                     std::chrono::milliseconds timeout, int holdFrames = 1) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int held = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
            held = done() ? held + 1 : 0;
            if (held >= holdFrames) return ::testing::AssertionSuccess();
            client->Frames(1);
            std::this_thread::sleep_until(next);
        }
        return Reach([] { return false; }, name, std::chrono::milliseconds(0));
    }
    // Holds a touch in the screen's half on the target's side until the own avatar stands over it; the walk
    // is the server's, so the avatar moves only while the touch is down and the stand-in's states come back.
    bool WalkOnto(UserCharacterController& own, float x) {
        const bool left = x < own.transform()->position().x;
        const engine::Vector2 avatar = OnScreen(own.transform()->position());
        client->Press({left ? avatar.x - 200 : avatar.x + 200, avatar.y});
        const bool there = Paced(
            [&] {
                const float at = own.transform()->position().x;
                return left ? at <= x + 0.04f : at >= x - 0.04f;
            },
            "the walk", std::chrono::seconds(10));
        client->Release();
        return there;
    }

    engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 screen = World()->CameraForPlayMode->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    testing_support::TempFolder temp;
    std::unique_ptr<StackProcess> stack;
    std::unique_ptr<ClientDriver> client;

private:
    const engine::Component* ConsentYes() {
        auto* consent = Showing<SubPageGDPRView>(Scene());
        return consent ? consent->_buttonYes.Get() : nullptr;
    }
};

// The tutorials' road: the stand-in with its starters' tutorials still to do.
class TutorialRoadFixture : public WorldRoadTest {
protected:
    std::unique_ptr<StackProcess> StartStack() override {
        return localstacktest::StartTutorialStack(temp.Path(), {"--content", QM_CONTENT_DIR});
    }
    int Step() const {
        auto* tutorial = TutorialController::Instance();
        return tutorial ? static_cast<int>(tutorial->CurrentTutorialState()) : -1;
    }
};

}  // namespace e2etest
