#pragma once
// The navigator and the home windows in the windows' world, with the numbered pop-ups and the own
// profile.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/WorldBannerItemListViewModel.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTable.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/support/WindowsWorld.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "world/GameController.h"

namespace testsupport {

class NavigatorFixture : public WindowsWorldFixture {
protected:
    static constexpr uint64_t Own = 7;
    static constexpr uint64_t GreenHouse = 900;

    NavigatorFixture() { answerFrames = 2; }
    void RegisterWindows() override {
        RegisterCommonPopups(Folder);
        RegisterHeaderSubPages(Folder);
        RegisterHomeSubPages(Folder);
    }
    // The world controller starts with a signed-out profile: the own one in its place, and the worlds.
    void AfterTheWorldStarts() override {
        world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            Own, "Me", true, Domain::Enums::UserPermission::Normal, false, "", "", false, GreenHouse, 0, 0, 0,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
        world->ListWorldViewModels = LoginWorlds();
    }

    // The world list as the sign-in road builds it.
    static std::vector<std::shared_ptr<WorldBannerItemListViewModel>> LoginWorlds() {
        using Domain::World::EnviromentTypeEnum;
        std::vector<std::shared_ptr<WorldBannerItemListViewModel>> worlds;
        auto add = [&](uint64_t id, const char* name, const char* banner, EnviromentTypeEnum kind,
                       bool feature) {
            worlds.push_back(std::make_shared<WorldBannerItemListViewModel>(Domain::World::World(
                id, name, banner, kind, false, feature, feature, std::nullopt, std::nullopt)));
        };
        add(GreenHouse, "Green House", "HomeFeature-GreenHouse", EnviromentTypeEnum::NONE, true);
        add(3, "Woods", "Banner/Banner_0003", EnviromentTypeEnum::TheForest, false);
        add(4, "Wharf", "Banner/Banner_0005", EnviromentTypeEnum::TheFishingWharf, false);
        add(2, "Downtown", "Banner/Banner_0002", EnviromentTypeEnum::TheShoppingStreet, false);
        add(1, "Park", "Banner/Banner_0001", EnviromentTypeEnum::TheParking, false);
        return worlds;
    }

    // The next request of `kind`, skipping others, within two seconds of frames (joins go out after a
    // delay on the frame clock).
    std::optional<Request> NextOf(Request::PayloadCase kind) {
        for (int i = 0; i < 20; ++i) {
            auto request = Next(std::chrono::milliseconds(150));
            if (request && request->payload_case() == kind) return request;
        }
        return std::nullopt;
    }
    // Steps `seconds` of frames of 0.02 s.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) scene.Step(0.02f);
    }
    struct Home {
        uint64_t id;
        std::string name;
        int32_t count = 0;
        int32_t capacity = 10;
        bool pinned = false;
        int32_t category = 0;
    };
    static Response HomeList(const std::vector<Home>& homes) {
        Response response;
        auto* search = response.mutable_world_search();
        search->set_room_type(::RoomKey::HOME);
        for (const auto& home : homes) {
            auto* model = search->add_room_models();
            model->mutable_room_key()->set_id(home.id);
            model->mutable_room_key()->set_room_type(::RoomKey::HOME);
            model->set_room_name(home.name);
            model->set_count(home.count);
            model->set_max_user_size(home.capacity);
            model->set_home_pin(home.pinned);
            model->set_home_category(static_cast<::Home_HomeCategory>(home.category));
            model->set_user_name("Owner" + std::to_string(home.id));
        }
        return response;
    }
    void AnswerHomes(const std::vector<Home>& homes) {
        Answer<std::vector<Domain::Home::HomeRoom>>(HomeList(homes),
                                                    QMGameEvent::GAME_GET_LIST_HOME_BY_WORLD_SEARCH);
    }
    void AnswerPin(uint64_t home, bool pinned) {
        Response response;
        response.mutable_home_pin()->set_home_id(home);
        response.mutable_home_pin()->set_home_pin(pinned);
        Answer<std::pair<uint64_t, bool>>(response, QMGameEvent::GAME_HOME_PIN_RESULT);
    }

    // The settings of a home the player owns, as the world controller keeps them.
    void HoldHomeSettings(const std::string& name, bool locked, bool insideFurniture = false,
                          Networks::Factory::EnumHouseType type = Networks::Factory::EnumHouseType::None) {
        world->HomeSettingResponse.emplace(500, name, Domain::Home::HomeCategoryEnum::PARTY, 10, 10.f, 10.f,
                                           0.f, 0.f, world->CurrentUserProfile, locked,
                                           engine::Vector2Int{3, 4}, engine::Color::White(), insideFurniture,
                                           false, type);
    }
};

}  // namespace testsupport
