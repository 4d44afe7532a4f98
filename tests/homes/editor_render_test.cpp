// One home drawn off-screen: a wall, a decoration, a piece of furniture behind a character and one in
// front of it, and the drag map tinted red at half alpha over an occupied cell. Four pixels to a cell,
// one screen pixel to a sprite pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/Tile.h"
#include "engine/graphics/Tilemap.h"
#include "homes/TilemapController.h"
#include "shell/BundleLoader.h"
#include "tests/homes/HomeEditorFixture.h"
#include "tests/support/PixelScene.h"

namespace hometest {
namespace {

using engine::Color32;

// Every tile a solid 8 x 8 square (two cells each way) of its kind's colour.
struct ColouredTiles : BundleLoader {
    explicit ColouredTiles(std::map<std::string, Color32> colours) : colours(std::move(colours)) {
        BundleLoader::SetInstance(this);
    }
    ~ColouredTiles() override { BundleLoader::SetInstance(nullptr); }
    std::shared_ptr<engine::Tile> LoadTileBase(std::string_view name) override {
        auto& tile = tiles[std::string(name)];
        if (!tile) {
            const auto it = colours.find(std::string(name));
            auto texture =
                testsupport::SolidTexture(8, 8, it != colours.end() ? it->second : Color32{0, 0, 0, 0});
            tile = engine::Tile::Create(engine::Sprite::Create(texture, {0, 0, 8, 8}, {0, 0}, 100),
                                        std::string(name));
        }
        return tile;
    }
    void LoadAndSetTileBaseWithQueue(std::string_view name, engine::Ref<engine::Tilemap> map,
                                     engine::Vector3Int cell) override {
        if (map) map->SetTile(cell, LoadTileBase(name));
    }
    std::map<std::string, Color32> colours;
    std::map<std::string, std::shared_ptr<engine::Tile>> tiles;
};

bool Near(Color32 got, Color32 want) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(HomeEditorRender, LayersSortAroundTheCharacterAndTheDragMapTintsRed) {
    const Color32 blue{0, 0, 255, 255}, green{0, 200, 0, 255}, red{220, 40, 40, 255},
        yellow{250, 220, 0, 255}, white{255, 255, 255, 255};
    ColouredTiles tiles(
        {{"Kind1", blue}, {"Kind2", green}, {"Kind3", red}, {"Kind4", yellow}, {"Kind9", white}});
    engine::Scene scene;
    engine::sdl::OffscreenRenderer renderer(64, 24);
    testsupport::AddPixelCamera(scene, 64, 24);
    engine::GameObject* root = scene.CreateObject("Home");
    auto* editor =
        scene.CreateObject("TileMapController", root->transform())->AddComponent<TilemapController>();
    editor->BuildTileMaps(*root->transform());
    editor->Bind(nullptr);
    scene.Step(0.02f);

    editor->ShowTileBaseWithEnvironmentFurniture(
        Placed(1, {.id = 1, .layer = 2, .type = FurnitureItemType::WALL}, {1, 1, 0}, 2));
    editor->ShowTileBaseWithEnvironmentFurniture(
        Placed(2, {.id = 2, .layer = 3, .type = FurnitureItemType::POSTER}, {4, 1, 0}, 3));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(3, {.id = 3, .layer = 4}, {7, 1, 0}, 4));
    editor->ShowTileBaseWithEnvironmentFurniture(Placed(4, {.id = 4, .layer = 4}, {10, 1, 0}, 4, true));
    // A character two pixels wide standing across both pieces of furniture.
    const auto body = testsupport::SolidTexture(2, 18, white);
    testsupport::AddSprite(scene, body, 32, 2, "UserAvatar");
    testsupport::AddSprite(scene, body, 44, 2, "UserAvatar");

    // A white wall piece held over the blue one: it does not fit, so the drag map turns red at half alpha.
    editor->currentTileBase.SetValue(BagEntry(9, {.id = 9, .layer = 2, .type = FurnitureItemType::WALL}));
    editor->currentVectorForDrag = {1, 1, 0};
    editor->MoveObjectWithArrow(0, 0);
    EXPECT_FALSE(editor->lastValid);
    scene.Step(0.02f);

    renderer.Render(scene);
    const auto frame = renderer.Capture();
    ASSERT_TRUE(frame);
    // White tinted (1, 0, 0) at alpha 0.5 over the blue wall.
    const Color32 tinted{static_cast<uint8_t>(std::lround(255 * 0.5)), 0,
                         static_cast<uint8_t>(std::lround(255 * 0.5)), 255};
    struct Probe {
        int x, y;
        Color32 want;
        const char* what;
    };
    // Points inside each square whether a tile is drawn from its cell's corner or its centre.
    const Probe probes[] = {{9, 8, tinted, "the drag map over the wall"},
                            {21, 8, green, "the decoration"},
                            {35, 8, red, "the furniture behind"},
                            {33, 8, white, "the character before the furniture behind it"},
                            {47, 8, yellow, "the furniture in front"},
                            {45, 8, yellow, "the furniture in front of the character"},
                            {60, 20, {0, 0, 0, 255}, "the empty ground"}};
    for (const auto& probe : probes) {
        const Color32 got = testsupport::PixelAt(*frame, probe.x, probe.y);
        EXPECT_TRUE(Near(got, probe.want)) << probe.what << ": " << Show(got) << " not " << Show(probe.want);
    }
}

}  // namespace
}  // namespace hometest
