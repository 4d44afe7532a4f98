#pragma once
// A new guest's road into the world, played in this process against the local stand-in through the
// pointer: from the first start to the landing page, a join, walks and taps on what the room shows.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "net/EventCenter.h"
#include "net/SocketHandler.h"
#include "shell/ContentBundleManager.h"
#include "shell/account/SubPageNewsWebviewView.h"
#include "shell/startup/GameUILoginPageView.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"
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
        stack = std::make_unique<StackProcess>(std::vector<std::string>{"--content", QM_CONTENT_DIR},
                                               (temp.Path() / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "the stack did not start";
    }
    void TearDown() override {
        client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    engine::Scene& Scene() { return client->Scene(); }
    GameController* World() { return GameController::Instance(); }
    bool Tappable(const engine::Ref<engine::ui::Button>& button) {
        return button && button->gameObject()->activeInHierarchy() && client->Tappable(*button);
    }
    // What the player sees, kept for a look when QM_RENDER_DUMP names a folder.
    void Dump(const std::string& name) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*client->Draw(), std::string(dir) + "/" + name + ".png");
    }
    ::testing::AssertionResult Reach(const std::function<bool()>& done, const std::string& name,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        if (client->StepUntil(done, timeout)) return ::testing::AssertionSuccess();
        Dump("stuck-" + name);
        std::ifstream log(temp.Path() / "stack.log");
        return ::testing::AssertionFailure()
               << "never reached: " << name << "\nthe stack's log:\n"
               << std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }
    template <class View>
    void TapWhenShown(const std::function<engine::Ref<engine::ui::Button>(View&)>& button,
                      const std::string& name) {
        ASSERT_TRUE(Reach(
            [&] {
                auto* view = Showing<View>(Scene());
                return view && Tappable(button(*view));
            },
            name));
        client->Frames(30);  // once it has stood a moment
        client->Tap(*button(*Showing<View>(Scene())));
    }
    template <class View>
    void CloseGreeting(const std::string& name) {
        TapWhenShown<View>([](View& v) { return v._buttonClose; }, name);
        ASSERT_TRUE(Reach([&] { return !Showing<View>(Scene()); }, name + " closed"));
    }

    // From a first start to the landing page, tapping as a player would.
    void PlayToTheLandingPage() {
        const std::string http = stack->HttpBase();
        client = std::make_unique<ClientDriver>(
            std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(stack->GamePort()),
                                     "--remote-settings", http, "--content-store", http + "content/",
                                     "--probe", http + "probe"},
            temp.Path() / "data");
        TapWhenShown<SubPageConfirmDownloadContentBundleView>([](auto& v) { return v._buttonContinues; },
                                                              "download confirmation");
        TapWhenShown<SubPageGDPRView>([](auto& v) { return v._buttonYes; }, "consent window");
        ASSERT_TRUE(Reach([&] { return !Showing<SubPageGDPRView>(Scene()); }, "consent closed"));
        TapWhenShown<GameUILoginPageView>([](auto& v) { return v._buttonGuestLogin; }, "guest button");
        TapWhenShown<SubPageGuestLoginView>([](auto& v) { return v._buttonYes; }, "guest warning");
        CloseGreeting<SubPageFriendListInviteFacebookView>("invite page");
        CloseGreeting<SubPageFriendListFacebookOnlyView>("friends window");
        CloseGreeting<SubPageNewsWebviewView>("news window");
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
};

}  // namespace e2etest
