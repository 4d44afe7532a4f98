// The aquarium of the stand-in's world swims: a new guest taps the aquarium in the own home list, the
// stand-in's join brings its furniture with each fish's record, and the home's tile map places each fish
// from the shipped placeholder content at its furniture position; then they swim their tank. The editor's
// fish mode, where the header's edit button opens a fish house, brings each back to its place, and they
// swim again when the editor goes over to the furniture.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "homes/HomeSubPageTransitions.h"
#include "homes/MyHomeItemListView.h"
#include "homes/SubPageHomeListWindowView.h"
#include "homes/TilemapController.h"
#include "shell/navigation/Windows.h"
#include "tests/e2e/WorldRoad.h"
#include "world/HeaderTopGroupAView.h"
#include "world/effects/FishBehaviour.h"

namespace {

using e2etest::Showing;

// Where the world file stands each fish of the aquarium, x in room pixels, by its piece id there.
std::map<uint64_t, int32_t> FurnitureXs() {
    const auto world = nlohmann::json::parse(std::ifstream(QM_AUTOPLAY_DIR "/../localstack/world.json"));
    std::map<uint64_t, int32_t> xs;
    for (const auto& placed : world.at("fishHome").at("furniture"))
        xs[placed.at("id").get<uint64_t>()] = placed.at("x").get<int32_t>();
    return xs;
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class AquariumRoadTest : public e2etest::WorldRoadTest {
protected:
    TilemapController* Tiles() {
        auto* page = World() ? World()->GameWorldHomePageViewData() : nullptr;
        return page ? page->TileMapController.Get() : nullptr;
    }
    // The own home list's row of the aquarium, once the list shows it.
    MyHomeItemListView* AquariumRow() {
        if (!Showing<SubPageHomeListWindowView>(Scene())) return nullptr;
        for (auto* row : Scene().FindObjectsOfType<MyHomeItemListView>()) {
            const auto& model = row->ViewModel();
            const std::string suffix = "'s Aquarium";
            if (model && model->HomeDescription().ends_with(suffix) && row->gameObject()->activeInHierarchy())
                return row;
        }
        return nullptr;
    }
};

TEST_F(AquariumRoadTest, TheAquariumsFishSitAtTheirPlaceThenSwimAndComeBackForTheEditor) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;

    // The own homes, as the navigator's my-homes tab lists them: the aquarium's row joins it.
    Windows::Open<SubPageHomeListWindowTransition>();
    ASSERT_TRUE(Reach(
        [&] {
            auto* row = AquariumRow();
            return row && Tappable(row->_homeButton);
        },
        "the aquarium in the own home list"));
    client->Frames(30);
    client->Tap(*AquariumRow()->_homeButton);

    const auto xs = FurnitureXs();
    // The stand-in's furniture: each piece a fish, placed by the page's own tile map.
    ASSERT_TRUE(Reach(
        [&] {
            auto* tiles = Tiles();
            return tiles && tiles->gameObject()->activeInHierarchy() &&
                   tiles->actionFurnitureObject.size() == xs.size() && World()->HomeSettingResponse &&
                   World()->HomeSettingResponse->HouseType() == Networks::Factory::EnumHouseType::Fish;
        },
        "the aquarium's fish"));
    std::vector<FishBehaviour*> fish;
    std::vector<float> places;
    for (const auto& [id, object] : Tiles()->actionFurnitureObject) {
        ASSERT_TRUE(object);
        auto* behaviour = object->GetComponentInChildren<FishBehaviour>(true);
        ASSERT_NE(behaviour, nullptr) << "the fish template carries no FishBehaviour";
        EXPECT_NE(behaviour->FishType(), FISH_TYPE::STAYING_OBJECT);
        fish.push_back(behaviour);
        // The stand-in numbers a home's pieces of the world file by the home and the piece's own id.
        ASSERT_TRUE(xs.contains(id % 1000)) << id;
        places.push_back(xs.at(id % 1000) / 100.0f);
    }
    auto positions = [&] {
        std::vector<engine::Vector3> at;
        for (auto* f : fish) at.push_back(f->transform()->localPosition());
        return at;
    };
    // Two seconds of swimming after the room's fade.
    client->Frames(90);
    client->Frames(120);
    const auto swum = positions();

    // The editor's fish mode: each goes back to its furniture position and stays there.
    auto* header = World()->HeaderTopGroupAView.Get();
    ASSERT_TRUE(header);
    ASSERT_TRUE(Reach([&] { return Tappable(header->_buttonHouseEdit); }, "the header's edit button"));
    client->Tap(*header->_buttonHouseEdit);
    // In a fish house the editor opens on its fish.
    ASSERT_TRUE(Reach([&] { return World()->IsEditFishMode.Value(); }, "the fish mode"));
    client->Frames(5);
    const auto held = positions();
    for (size_t i = 0; i < fish.size(); ++i) {
        EXPECT_NEAR(held[i].x, places[i], 0.2f) << "fish " << i;
        EXPECT_GT(Distance(swum[i], held[i]), 0.05f) << "fish " << i << " never left its place";
    }
    client->Frames(60);
    const auto still = positions();
    for (size_t i = 0; i < fish.size(); ++i)
        EXPECT_LT(Distance(still[i], held[i]), 0.001f) << "fish " << i << " swims in the editor";
    Dump("aquarium-fish-mode");

    // Back to the furniture: they swim again, from their places.
    ASSERT_TRUE(
        Reach([&] { return Tappable(Tiles()->backToFurnitureButton); }, "the editor's furniture button"));
    client->Tap(*Tiles()->backToFurnitureButton);
    ASSERT_TRUE(Reach([&] { return !World()->IsEditFishMode.Value(); }, "the furniture mode"));
    client->Frames(120);
    const auto again = positions();
    for (size_t i = 0; i < fish.size(); ++i)
        EXPECT_GT(Distance(again[i], held[i]), 0.05f) << "fish " << i << " does not swim again";
}

}  // namespace
