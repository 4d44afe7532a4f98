#pragma once
// The shop pages over the real window stack, the numbered pop-ups and a world controller, with the
// connection on loopback to the scripted game server, the settings in a real file and the outside services
// recording into a temporary folder.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/JsonLinesLog.h"
#include "services/Registry.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shop/ShopSubPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"

namespace testsupport {

class ShopFixture : public ::testing::Test, protected PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        engine::SettingsStore::OpenDefault(data.Path());
        config.DataFolder = data.Path();
        recording.emplace(services::Registry::StartRecording(config));
        RegisterCommonPopups(Folder);
        RegisterShopSubPages(Folder);
        world = GameController::Instance();
        Frames(1);
        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    void TearDown() override {
        EventCenter::ResetForTests();
        services::Registry::Stop();
        engine::SettingsStore::CloseDefault();
    }

    template <class View, class Screen, class... Data>
    View* OpenView(Data&&... data) {
        auto screen = Windows::Open<Screen>(std::forward<Data>(data)...);
        Frames(4);
        auto* instance = screen ? screen->PageInstance() : nullptr;
        return instance ? instance->template GetComponent<View>() : nullptr;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }
    int TopPopup() const {
        auto* common = dynamic_cast<CommonPopupTransition*>(controller->CurrentPopupTransition().get());
        return common ? common->ID() : -1;
    }
    void AnswerTopPopup() {
        auto* popup = controller->CurrentPopupTransition()->GetPopupInstance<CommonPopup>();
        ASSERT_NE(popup, nullptr);
        popup->ButtonNodes().front().second->Click();
        Frames(4);
    }
    std::optional<Request> Next(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
        StepFrames(scene, 5, 0.02f);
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
        Frames(4);
    }
    std::vector<nlohmann::json> SocialEvents() const {
        return services::JsonLinesLog::Read(data.Path() / services::LocalSocialGraph::EventsFile);
    }

    testing_support::TempFolder data;
    services::Configuration config;
    std::optional<services::RecordingServices> recording;
    GameController* world = nullptr;
    SocketConnect* socket = nullptr;
    ScriptedGameServer server;
};

}  // namespace testsupport
