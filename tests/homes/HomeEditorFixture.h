#pragma once
// A home editor in a bare scene: the four normal and two front maps and the drag map on a 4-pixel grid,
// an edit camera under the object that pans it, the real world controller and an event system. Tiles come
// from a loader that hands out one tile per name and sets queued tiles at once (the queue has tests of its
// own), so a test reads the maps right after a call.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/ShellScene.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Grid.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Tilemap.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "homes/TilemapController.h"
#include "net/EventCenter.h"
#include "shell/BundleLoader.h"
#include "shell/navigation/SceneDirector.h"
#include "tests/foundation/TempFolder.h"
#include "world/GameController.h"

namespace hometest {

using Domain::Enums::FurnitureAction;
using Domain::Enums::FurnitureItemType;
using Furniture = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
using Tile = std::shared_ptr<Domain::House::TileBaseData>;
using Cell = engine::Vector3Int;

struct InstantTiles : BundleLoader {
    InstantTiles() { BundleLoader::SetInstance(this); }
    ~InstantTiles() override { BundleLoader::SetInstance(nullptr); }
    std::shared_ptr<engine::Tile> LoadTileBase(std::string_view name) override {
        auto& tile = tiles[std::string(name)];
        if (!tile) tile = engine::Tile::Create(nullptr, std::string(name));
        return tile;
    }
    void LoadAndSetTileBaseWithQueue(std::string_view name, engine::Ref<engine::Tilemap> map,
                                     engine::Vector3Int cell) override {
        if (map) map->SetTile(cell, LoadTileBase(name));
    }
    std::map<std::string, std::shared_ptr<engine::Tile>> tiles;
};

struct KindSpec {
    uint64_t id = 1;
    int32_t w = 2;
    int32_t h = 2;
    int32_t layer = 4;  // the kind's furni_z
    FurnitureItemType type = FurnitureItemType::SEATING;
    bool autoTile = false;
    FurnitureAction action = FurnitureAction::None;
    bool system = false;
    bool fish = false;
};

inline std::shared_ptr<Domain::Environment::FurnitureData> Kind(const KindSpec& k) {
    auto fish = k.fish ? std::make_shared<Domain::Environment::FishBag>(k.id, "Carp", "Fish_Carp") : nullptr;
    return std::make_shared<Domain::Environment::FurnitureData>(
        k.id, "Kind" + std::to_string(k.id), "items/k", k.autoTile, "", engine::Vector2Int{k.w, k.h},
        k.fish ? FurnitureAction::FishMoving : k.action, 0, "Kind" + std::to_string(k.id),
        k.fish ? FurnitureItemType::FISH : k.type, k.system, 0, k.fish ? 6 : k.layer, 0, fish, false, false);
}

inline Tile BagEntry(uint64_t bagId, const KindSpec& k, int32_t amount = 5) {
    auto bag = std::make_shared<Domain::Avatar::AvatarBag>(bagId, google::protobuf::Timestamp(), amount, 0,
                                                           true, Kind(k), false, nullptr);
    return std::make_shared<Domain::House::TileBaseData>(bag, 0, nullptr);
}

// A placed record at an anchor cell on server layer z.
inline Furniture Placed(uint64_t roomId, const KindSpec& k, Cell anchor, int32_t z, bool front = false) {
    const auto server = TilemapController::AnchorToServer(anchor, k.h);
    return std::make_shared<Domain::Environment::EnvironmentFurniture>(
        roomId, Kind(k), engine::Vector3Int{server.x, -server.y, z},
        k.fish ? FurnitureAction::FishMoving : k.action,
        std::vector<Domain::Environment::EnvironmentAction>{}, 0, 0,
        std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, front);
}

class HomeEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::OpenDefault(folder.Path());
        engine::Screen::SetSize(1000, 1000);
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        world = BuildShellScene(scene, {}).world;
        auto* mover = scene.CreateObject("EditCameraMover");
        auto* cameraObject = scene.CreateObject("EditCamera", mover->transform());
        cameraObject->transform()->SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 2.2f;
        auto* grid = scene.CreateObject("Grid");
        grid->AddComponent<engine::Grid>()->cellSize = {0.04f, 0.04f, 0};
        auto map = [&](const std::string& name) {
            return engine::Ref<engine::Tilemap>(
                scene.CreateObject(name, grid->transform())->AddComponent<engine::Tilemap>());
        };
        editor = scene.CreateObject("TileMapController")->AddComponent<TilemapController>();
        for (int i = 0; i < 4; ++i) editor->tileMapLevels.push_back(map("Level" + std::to_string(i + 2)));
        for (int i = 0; i < 2; ++i)
            editor->tileMapFurnitureLevels.push_back(map("Front" + std::to_string(i + 4)));
        editor->tileMapLevelDrag = map("Drag");
        editor->editCamera = camera;
        editor->editCameraObjectForMoving = mover;
        editor->itemRootTransform = scene.CreateObject("Items", editor->transform())->transform();
        BeforeBind();
        editor->Bind(nullptr);
        Step(1);
    }
    // For a test that gives the editor its widgets, which Bind subscribes to.
    virtual void BeforeBind() {}
    void TearDown() override {
        SceneDirector::NoNeedRestartGame = false;
        EventCenter::ResetForTests();
        engine::SettingsStore::CloseDefault();
    }
    void Step(int frames, float delta = 0.02f) {
        for (int i = 0; i < frames; ++i) scene.Step(delta);
    }
    void Run(float seconds, float delta = 0.02f) { Step(static_cast<int>(seconds / delta + 0.5f), delta); }

    engine::Tilemap& Normal(int index) { return *editor->tileMapLevels[static_cast<size_t>(index)]; }
    engine::Tilemap& Front(int index) { return *editor->tileMapFurnitureLevels[static_cast<size_t>(index)]; }
    // The dictionary holding the room id, or -1.
    int DictionaryOf(uint64_t roomId) const {
        for (size_t i = 0; i < editor->tileDatases.size(); ++i)
            for (const auto& [cell, item] : editor->tileDatases[i])
                if (item && item->RoomFurnitureId() == roomId) return static_cast<int>(i);
        return -1;
    }
    // The screen point over the centre of a cell.
    engine::Vector2 ScreenOf(Cell cell) const {
        const engine::Vector3 world{(cell.x + 0.5f) * 0.04f, (cell.y + 0.5f) * 0.04f, 0};
        const auto screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    testing_support::TempFolder folder;
    InstantTiles tiles;
    engine::Scene scene;
    GameController* world = nullptr;
    engine::Camera* camera = nullptr;
    TilemapController* editor = nullptr;
};

}  // namespace hometest
