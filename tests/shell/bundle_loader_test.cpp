// The tile loader's stand-in behaviour and the two tile operations of the home editor's records that go
// through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Tilemap.h"
#include "net/Domain/House/TileBaseData.h"
#include "shell/BundleLoader.h"
#include "tests/shell/GameContentFixture.h"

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
    }

    struct Job {
        std::string name;
        engine::Ref<engine::Tilemap> map;
        engine::Vector3Int cell;
    };
    std::map<std::string, std::shared_ptr<engine::Tile>> tiles;
    std::vector<std::string> loads;
    std::vector<Job> queued;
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

namespace {

class TileWorkerTest : public shelltest::GameContentTest {
protected:
    TileWorkerTest() {
        BundleLoader::startDelaySeconds = 0.4;
        map = scene.CreateObject("Floor")->AddComponent<engine::Tilemap>();
    }
    ~TileWorkerTest() override { BundleLoader::Instance().ClearQueue(); }

    // Which of the first `count` cells of row 0 hold a tile.
    int TilesSet(int count) const {
        int set = 0;
        for (int x = 0; x < count; ++x) set += map->HasTile({x, 0, 0}) ? 1 : 0;
        return set;
    }

    engine::Tilemap* map = nullptr;
};

TEST_F(TileWorkerTest, TheBuiltInLoaderLoadsAndCachesTilesByName) {
    BundleLoader& loader = BundleLoader::Instance();
    const auto grass = loader.LoadTileBase("Grass");
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass, ContentBundleManager::LoadTileBaseFromContentBundle("resources/home", "Grass"));
    EXPECT_EQ(loader.LoadTileBase("Grass"), grass);
    EXPECT_EQ(loader.LoadTileBase("Nowhere"), nullptr);
}

TEST_F(TileWorkerTest, QueuedTilesLandInOrderAfterAPauseAndClearQueueStopsTheRest) {
    BundleLoader& loader = BundleLoader::Instance();
    for (int x = 0; x < 10; ++x) {
        loader.LoadAndSetTileBaseWithQueue(x == 5 ? "Nowhere" : (x % 2 ? "Sand" : "Grass"), map, {x, 0, 0});
    }
    loader.LoadAndSetTileBaseWithQueue("Grass", nullptr, {0, 1, 0});  // no map: not queued
    EXPECT_EQ(loader.PendingTiles(), 10u);
    EXPECT_TRUE(loader.IsWorking());

    // Nothing lands during the pause; then one tile after another, in queue order.
    testsupport::StepFrames(scene, 23, 1.0f / 60);
    EXPECT_EQ(TilesSet(10), 0);
    std::vector<int> order;  // cells in the order they got their tile
    int frames = 0;
    for (; frames < 60 && loader.IsWorking(); ++frames) {
        scene.Step(1.0f / 60);
        for (int x = 0; x < 10; ++x) {
            if (map->HasTile({x, 0, 0}) && std::find(order.begin(), order.end(), x) == order.end()) {
                order.push_back(x);
            }
        }
        EXPECT_LE(order.size(), static_cast<size_t>(frames + 1));  // at most one a frame
    }
    EXPECT_FALSE(loader.IsWorking());
    EXPECT_EQ(order,
              (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9}));  // the missing tile leaves its cell empty
    EXPECT_EQ(map->GetTile({1, 0, 0}), loader.LoadTileBase("Sand"));

    // A new job starts a new run with a new pause; ClearQueue stops it before anything lands.
    for (int x = 0; x < 4; ++x) loader.LoadAndSetTileBaseWithQueue("Grass", map, {x, 2, 0});
    EXPECT_TRUE(loader.IsWorking());
    testsupport::StepFrames(scene, 5, 1.0f / 60);
    loader.ClearQueue();
    EXPECT_FALSE(loader.IsWorking());
    EXPECT_EQ(loader.PendingTiles(), 0u);
    testsupport::StepFrames(scene, 60, 1.0f / 60);
    for (int x = 0; x < 4; ++x) EXPECT_FALSE(map->HasTile({x, 2, 0}));

    // A tile whose load is under way when the queue is cleared still lands.
    loader.LoadAndSetTileBaseWithQueue("Grass", map, {0, 4, 0});
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return loader.PendingTiles() == 0; }));
    ASSERT_FALSE(map->HasTile({0, 4, 0}));
    loader.ClearQueue();
    testsupport::StepFrames(scene, 5, 1.0f / 60);
    EXPECT_TRUE(map->HasTile({0, 4, 0}));

    // A map destroyed before its turn is passed over.
    loader.LoadAndSetTileBaseWithQueue("Grass", map, {0, 3, 0});
    engine::Object::DestroyImmediate(map->gameObject());
    map = nullptr;
    testsupport::StepFrames(scene, 40, 1.0f / 60);
    EXPECT_FALSE(loader.IsWorking());
}

}  // namespace
