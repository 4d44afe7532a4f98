// The aquarium of the stand-in's world swims: each fish of its fish home, as the server's room furniture
// record carries it, is placed by the home's tile map from the shipped placeholder content, sits at its
// furniture position, then swims its tank; the editor's fish mode brings it back to its place, and it swims
// again when the mode ends. The client runs in this process against the stand-in, which serves the content.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "homes/TilemapController.h"
#include "net/EventCenter.h"
#include "net/Factory/FurnitureFactory.h"
#include "shell/ContentBundleManager.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"
#include "world/GameController.h"
#include "world/effects/FishBehaviour.h"

namespace {

using localstacktest::StackProcess;
using testsupport::ClientDriver;

// The fish home's furniture as the server sends it: each placement with the record of its fish kind.
std::vector<::RoomFurni> FishHomeFurniture() {
    const auto world = nlohmann::json::parse(std::ifstream(QM_AUTOPLAY_DIR "/../localstack/world.json"));
    std::vector<::RoomFurni> pieces;
    for (const auto& placed : world.at("fishHome").at("furniture")) {
        for (const auto& kind : world.at("furni")) {
            if (kind.at("id") != placed.at("furni")) continue;
            ::RoomFurni piece;
            piece.set_room_furni_id(placed.at("id").get<uint64_t>());
            piece.set_room_furni_x(placed.at("x").get<int32_t>());
            piece.set_room_furni_y(placed.at("y").get<int32_t>());
            piece.set_home_id(1);
            ::Furni* furni = piece.mutable_furni();
            furni->set_furni_id(kind.at("id").get<uint64_t>());
            furni->set_furni_name(kind.at("name").get<std::string>());
            furni->set_furni_path(kind.at("path").get<std::string>());
            furni->set_furni_tile_width(kind.at("tileWidth").get<int32_t>());
            furni->set_furni_tile_height(kind.at("tileHeight").get<int32_t>());
            const auto& fish = kind.at("fish");
            furni->mutable_fish()->set_fish_id(fish.at("id").get<uint64_t>());
            furni->mutable_fish()->set_fish_name(fish.at("name").get<std::string>());
            furni->mutable_fish()->set_fish_path(fish.at("path").get<std::string>());
            pieces.push_back(piece);
        }
    }
    return pieces;
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class AquariumRoadTest : public ::testing::Test {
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

    testing_support::TempFolder temp;
    std::unique_ptr<StackProcess> stack;
    std::unique_ptr<ClientDriver> client;
};

TEST_F(AquariumRoadTest, TheFishHomesFishSitAtTheirPlaceThenSwimAndComeBackForTheEditor) {
    const auto pieces = FishHomeFurniture();
    ASSERT_GE(pieces.size(), 1u) << "the stand-in's world has no home with fish";

    const std::string http = stack->HttpBase();
    client = std::make_unique<ClientDriver>(
        std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(stack->GamePort()),
                                 "--remote-settings", http, "--content-store", http + "content/", "--probe",
                                 http + "probe"},
        temp.Path() / "data");
    engine::Scene& scene = client->Scene();
    ASSERT_TRUE(client->StepUntil([&] {
        auto* confirm = scene.FindObjectOfType<SubPageConfirmDownloadContentBundleView>();
        return confirm && confirm->_buttonContinues && client->Tappable(*confirm->_buttonContinues);
    })) << "no download confirmation";
    client->Tap(*scene.FindObjectOfType<SubPageConfirmDownloadContentBundleView>()->_buttonContinues);
    ASSERT_TRUE(client->StepUntil([] {
        return GameController::Instance() &&
               ContentBundleManager::GetLoadedContentBundle("resources/fish-action").first != nullptr;
    })) << "the content did not open";

    // The home's tile map places each piece as it does when the home's furniture arrives.
    auto* tiles = scene.CreateObject("TileMapController")->AddComponent<TilemapController>();
    tiles->itemRootTransform = scene.CreateObject("ItemRoot", tiles->transform())->transform();
    for (const ::RoomFurni& piece : pieces)
        tiles->StartRoutine(
            tiles->ShowActionObjects(Networks::Factory::FurnitureFactory::ToEnvironmentFurniture(piece)));
    ASSERT_TRUE(client->StepUntil([&] { return tiles->actionFurnitureObject.size() == pieces.size(); }))
        << "the fish were not placed";

    std::vector<FishBehaviour*> fish;
    for (const ::RoomFurni& piece : pieces) {
        auto object = tiles->actionFurnitureObject.at(piece.room_furni_id());
        ASSERT_TRUE(object);
        auto* behaviour = object->GetComponentInChildren<FishBehaviour>(true);
        ASSERT_NE(behaviour, nullptr) << "the fish template carries no FishBehaviour";
        EXPECT_NE(behaviour->FishType(), FISH_TYPE::STAYING_OBJECT);
        fish.push_back(behaviour);
    }
    auto positions = [&] {
        std::vector<engine::Vector3> at;
        for (auto* f : fish) at.push_back(f->transform()->localPosition());
        return at;
    };
    // Two seconds of swimming.
    client->Frames(120);
    const auto swum = positions();

    // The editor's fish mode: each goes back to its furniture position (x in hundredths of a unit, from the
    // sprite's corner) and stays there.
    GameController::Instance()->IsEditFishMode.SetValue(true);
    client->Frames(5);
    const auto places = positions();
    for (size_t i = 0; i < fish.size(); ++i) {
        EXPECT_NEAR(places[i].x, pieces[i].room_furni_x() / 100.0f, 0.2f) << "fish " << i;
        EXPECT_GT(Distance(swum[i], places[i]), 0.05f) << "fish " << i << " never left its place";
    }
    client->Frames(60);
    const auto held = positions();
    for (size_t i = 0; i < fish.size(); ++i)
        EXPECT_LT(Distance(held[i], places[i]), 0.001f) << "fish " << i << " swims in the editor";

    // Out of the mode they swim again, from their places.
    GameController::Instance()->IsEditFishMode.SetValue(false);
    client->Frames(120);
    const auto again = positions();
    for (size_t i = 0; i < fish.size(); ++i)
        EXPECT_GT(Distance(again[i], places[i]), 0.05f) << "fish " << i << " does not swim again";
}

}  // namespace
