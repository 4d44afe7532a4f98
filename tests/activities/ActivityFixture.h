#pragma once
// The planting windows over the real window stack and a world controller, with the connection on loopback
// to the scripted game server, the settings in a real file and the outside services recording into a
// temporary folder. The basic tutorial counts as done unless a test says otherwise.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/PlantingPotTransitions.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace testsupport {

class ActivityFixture : public ::testing::Test, protected PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        NotEnoughCurrencyNotice::History().clear();
        engine::SettingsStore::OpenDefault(data.Path());
        config.DataFolder = data.Path();
        recording.emplace(services::Registry::StartRecording(config));
        RegisterPlantingPotSubPages(Folder);
        world = GameController::Instance();
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;
        header->SetCurrentTutorialLog(true, true, true);
        toast = LoadingToastTransition::Instance();
        toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
        toast->_toastText = toastText;
        Frames(1);
        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    void TearDown() override {
        NotEnoughCurrencyNotice::OpenWindow() = nullptr;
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
    // Steps `seconds` of frame time in 0.02 s frames.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    std::optional<Request> Next(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
        StepFrames(scene, 2, 0.02f);
        return server.NextRequest(timeout);
    }
    bool NothingSent() { return !server.NextRequest(std::chrono::milliseconds(100)); }
    // Sends the answer and steps until the client has dispatched it as `event`.
    template <class T>
    void Answer(const Response& response, std::string_view event) {
        int heard = 0;
        auto token = EventCenter::Subscribe<T>(event, [&heard](const T&) { ++heard; });
        server.Send(response);
        StepUntil(
            scene, [&] { return heard > 0; }, std::chrono::milliseconds(2000));
        Frames(2);
    }
    std::string LastToast() const { return toastText->text(); }

    testing_support::TempFolder data;
    services::Configuration config;
    std::optional<services::RecordingServices> recording;
    GameController* world = nullptr;
    HeaderTopGroupAView* header = nullptr;
    LoadingToastTransition* toast = nullptr;
    engine::ui::Text* toastText = nullptr;
    SocketConnect* socket = nullptr;
    ScriptedGameServer server;
};

// A pot with a plant; `category` COMMON unless told.
inline std::shared_ptr<PotModel> PlantedPot(int32_t index, int32_t level, int32_t water = 5000,
                                            int32_t pests = 0, PotStateEnum state = PotStateEnum::GROW,
                                            int32_t reward = 10, ::RarityCategory category = ::COMMON,
                                            std::string name = "Carrot", int32_t minutes = 7) {
    auto plant = std::make_shared<PlantModel>(1, "Carrot", std::move(name), 0, google::protobuf::Timestamp{},
                                              category);
    return std::make_shared<PotModel>(index, state, minutes, water, pests, level, reward, std::move(plant));
}

inline void FillPot(::Pot& wire, const PotModel& pot) {
    wire.set_pot_index(pot.UniqueIDOfPot);
    wire.set_pot_state(static_cast<::Pot_PotState>(static_cast<int>(pot.PotStateEnum)));
    wire.set_pot_minute_left(pot.PotMinuteLeft);
    wire.set_pot_water(pot.PotWaterLevel);
    wire.set_pot_pest(pot.PotPestCount);
    wire.set_grow_level(pot.PotGrowLevel);
    wire.set_grow_coin_reward(pot.PotGrowCoinReward);
    auto* plant = wire.mutable_plant();
    plant->set_plant_id(1);
    plant->set_plant_name(pot.CurrentPlant ? pot.CurrentPlant->PlantName : "");
    plant->set_plant_path("Carrot");
    plant->set_plant_category(pot.CurrentPlant ? pot.CurrentPlant->PlantRarityCategory : ::COMMON);
}

}  // namespace testsupport
