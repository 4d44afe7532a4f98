#pragma once
// A world for the windows' tests: the real window stack, a world controller, the connection on loopback to
// the scripted game server, the settings in a real file and the outside services recording into a
// temporary folder. A fixture names the windows it registers and what it puts into the world around its
// first frame.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"

namespace testsupport {

// The client's connection on loopback to the scripted server, once the server has taken it; none when
// either side failed.
inline SocketConnect* ConnectedSocket(engine::Scene& scene, ScriptedGameServer& server) {
    auto* socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
    socket->SetPort(server.Port());
    socket->StartToConnect("127.0.0.1");
    return socket->IsConnected() && server.Accept() ? socket : nullptr;
}

class WindowsWorldFixture : public ::testing::Test, protected PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        engine::SettingsStore::OpenDefault(data.Path());
        config.DataFolder = data.Path();
        recording.emplace(services::Registry::StartRecording(config));
        RegisterWindows();
        world = GameController::Instance();
        BeforeTheWorldStarts();
        Frames(1);
        AfterTheWorldStarts();
        socket = ConnectedSocket(scene, server);
        ASSERT_TRUE(socket) << "no connection to the scripted server";
    }
    void TearDown() override {
        EventCenter::ResetForTests();
        services::Registry::Stop();
        engine::SettingsStore::CloseDefault();
    }

    // The window descriptions the tests open, registered under PopupStackScene::Folder.
    virtual void RegisterWindows() = 0;
    // With the world controller made, before its start.
    virtual void BeforeTheWorldStarts() {}
    // After its start, which puts a placeholder player in.
    virtual void AfterTheWorldStarts() {}

    // Queues the window and lets it open.
    template <class Screen, class... Data>
    std::shared_ptr<Screen> Open(Data&&... data) {
        auto screen = Windows::Open<Screen>(std::forward<Data>(data)...);
        Frames(4);
        return screen;
    }
    template <class View, class Screen>
    static View* ViewOf(const std::shared_ptr<Screen>& screen) {
        auto* instance = screen ? screen->PageInstance() : nullptr;
        return instance ? instance->template GetComponent<View>() : nullptr;
    }
    template <class View, class Screen, class... Data>
    View* OpenView(Data&&... data) {
        return ViewOf<View>(Open<Screen>(std::forward<Data>(data)...));
    }
    // The windows on the stack by their descriptions' names, the bottom one first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }
    // The number of the common pop-up on top, or -1.
    int TopPopup() const {
        auto* common = dynamic_cast<CommonPopupTransition*>(controller->CurrentPopupTransition().get());
        return common ? common->ID() : -1;
    }
    // Clicks the top pop-up's first button.
    void AnswerTopPopup() {
        auto* popup = controller->CurrentPopupTransition()->GetPopupInstance<CommonPopup>();
        ASSERT_NE(popup, nullptr);
        popup->ButtonNodes().front().second->Click();
        Frames(4);
    }

    // The next request the client sent, once it got there.
    std::optional<Request> Next(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
        StepFrames(scene, requestFrames, 0.02f);
        return server.NextRequest(timeout);
    }
    bool NothingSent() { return !Next(std::chrono::milliseconds(100)); }
    // Sends the answer and steps until the client has dispatched it as `event` carrying a T.
    template <class T>
    void Answer(const Response& response, std::string_view event) {
        int heard = 0;
        auto token = EventCenter::Subscribe<T>(event, [&heard](const T&) { ++heard; });
        server.Send(response);
        StepUntil(
            scene, [&] { return heard > 0; }, std::chrono::milliseconds(2000));
        Frames(answerFrames);
    }

    // The frames stepped before a request is looked for, and after an answer has been dispatched.
    int requestFrames = 5;
    int answerFrames = 4;

    testing_support::TempFolder data;
    services::Configuration config;
    std::optional<services::RecordingServices> recording;
    GameController* world = nullptr;
    SocketConnect* socket = nullptr;
    ScriptedGameServer server;
};

}  // namespace testsupport
