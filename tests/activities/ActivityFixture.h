#pragma once
// The planting windows in the windows' world, with the header and the toast. The basic tutorial counts as
// done unless a test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/PlantingPotTransitions.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "tests/support/FrameClock.h"
#include "tests/support/WindowsWorld.h"
#include "world/HeaderTopGroupAView.h"

namespace testsupport {

class ActivityFixture : public WindowsWorldFixture {
protected:
    ActivityFixture() {
        requestFrames = 2;
        answerFrames = 2;
    }
    void RegisterWindows() override {
        NotEnoughCurrencyNotice::History().clear();
        RegisterPlantingPotSubPages(Folder);
    }
    // The header with every tutorial done, and the toast with its text.
    void BeforeTheWorldStarts() override {
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;
        header->SetCurrentTutorialLog(true, true, true);
        toast = LoadingToastTransition::Instance();
        toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
        toast->_toastText = toastText;
    }
    void TearDown() override {
        NotEnoughCurrencyNotice::OpenWindow() = nullptr;
        WindowsWorldFixture::TearDown();
    }

    // Steps `seconds` of frame time in 0.02 s frames.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // Without a frame: what a frame would send is not yet sent.
    bool NothingSent() { return !server.NextRequest(std::chrono::milliseconds(100)); }
    // The last room join among what the client sends until it falls quiet, 0.2 s of frames after each.
    std::optional<Request> LastJoinSent() {
        std::optional<Request> join;
        while (auto r = server.NextRequest(std::chrono::milliseconds(300))) {
            if (r->has_join_room()) join = r;
            Run(0.2f);
        }
        return join;
    }
    std::string LastToast() const { return toastText->text(); }

    HeaderTopGroupAView* header = nullptr;
    LoadingToastTransition* toast = nullptr;
    engine::ui::Text* toastText = nullptr;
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

// A harvest whose reward is the grown carrot as a piece of furniture.
inline PotHarvest CarrotPieceHarvest() {
    PotHarvest plant;
    plant.IsSuccess = plant.IsFurnitureReward = true;
    plant.FunriData = std::make_shared<Domain::Environment::FurnitureData>(
        1, "Carrot", "plants/Carrot_03", false, "A fine piece", engine::Vector2Int{1, 1},
        Domain::Enums::FurnitureAction::None, 0, "plants/Carrot_03", Domain::Enums::FurnitureItemType::PLANT,
        false, 0, 0, 0, nullptr, true, false);
    plant.PotModel = PlantedPot(0, 10);
    return plant;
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
