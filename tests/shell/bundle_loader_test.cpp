// The tile loader's stand-in behaviour and the two tile operations of the home editor's records that go
// through it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Tilemap.h"
#include "net/Domain/House/TileBaseData.h"
#include "shell/BundleLoader.h"

namespace {

// Stands in for bundle loads: a tile for every name it is given, each call recorded.
struct RecordingLoader : BundleLoader {
    RecordingLoader() { BundleLoader::SetInstance(this); }
    ~RecordingLoader() override { BundleLoader::SetInstance(nullptr); }

    std::shared_ptr<engine::Tile> LoadTileBase(std::string_view name) override {
        loads.emplace_back(name);
        const auto found = tiles.find(std::string(name));
        return found != tiles.end() ? found->second : nullptr;
    }
    void LoadAndSetTileBaseWithQueue(std::string_view name, engine::Ref<engine::Tilemap> map,
                                     engine::Vector3Int cell) override {
        queued.push_back({std::string(name), map, cell});
        if (passThrough) BundleLoader::LoadAndSetTileBaseWithQueue(name, map, cell);
    }

    struct Job {
        std::string name;
        engine::Ref<engine::Tilemap> map;
        engine::Vector3Int cell;
    };
    std::map<std::string, std::shared_ptr<engine::Tile>> tiles;
    std::vector<std::string> loads;
    std::vector<Job> queued;
    bool passThrough = false;
};

std::shared_ptr<Domain::Avatar::AvatarBag> FurnitureBag(std::string path) {
    auto kind = std::make_shared<Domain::Environment::FurnitureData>(
        3, "Sofa", "sofas/red", false, "", engine::Vector2Int{2, 3}, Domain::Enums::FurnitureAction::None, 0,
        std::move(path), Domain::Enums::FurnitureItemType::SEATING, false, 0, 4, 0, nullptr, false, false);
    return std::make_shared<Domain::Avatar::AvatarBag>(9, google::protobuf::Timestamp(), 1, 0, true, kind,
                                                       false, nullptr);
}

}  // namespace

TEST(BundleLoaderTest, TileRecordsLoadAndQueueTheirTileByName) {
    engine::Scene scene;
    auto* map = scene.CreateObject("Furniture")->AddComponent<engine::Tilemap>();
    RecordingLoader loader;
    loader.tiles["Sofa-1"] = engine::Tile::Create(nullptr, "Sofa-1");
    const Domain::House::TileBaseData sofa(FurnitureBag("Sofa-1"), 71, nullptr);

    EXPECT_EQ(sofa.ReturnTileBaseData(), loader.tiles["Sofa-1"]);
    sofa.LoadTileBaseToLayer(map, {-4, 2, 0});
    EXPECT_EQ(loader.loads, std::vector<std::string>{"Sofa-1"});
    ASSERT_EQ(loader.queued.size(), 1u);
    EXPECT_EQ(loader.queued[0].name, "Sofa-1");
    EXPECT_EQ(loader.queued[0].map, map);
    EXPECT_EQ(loader.queued[0].cell, engine::Vector3Int(-4, 2, 0));
    EXPECT_FALSE(map->HasTile({-4, 2, 0}));  // the queue, not the record, sets it

    // The built-in queue sets a tile it finds at once, and leaves the cell alone for one it cannot.
    loader.passThrough = true;
    sofa.LoadTileBaseToLayer(map, {-4, 2, 0});
    EXPECT_EQ(map->GetTile({-4, 2, 0}), loader.tiles["Sofa-1"]);
    const Domain::House::TileBaseData missing(FurnitureBag("Nowhere"), 72, nullptr);
    missing.LoadTileBaseToLayer(map, {-4, 2, 0});
    EXPECT_EQ(map->GetTile({-4, 2, 0}), loader.tiles["Sofa-1"]);

    // No map, or a destroyed one, gets nothing and loads nothing.
    loader.loads.clear();
    sofa.LoadTileBaseToLayer(nullptr, {0, 0, 0});
    const engine::Ref<engine::Tilemap> gone(map);
    engine::Object::DestroyImmediate(map->gameObject());
    sofa.LoadTileBaseToLayer(gone, {0, 0, 0});
    EXPECT_TRUE(loader.loads.empty());
}

TEST(BundleLoaderTest, TheBuiltInLoaderFindsNoTileBeforeContentIsLoaded) {
    EXPECT_EQ(BundleLoader::Instance().LoadTileBase("Sofa-1"), nullptr);
    const Domain::House::TileBaseData sofa(FurnitureBag("Sofa-1"), 71, nullptr);
    EXPECT_EQ(sofa.ReturnTileBaseData(), nullptr);
}
