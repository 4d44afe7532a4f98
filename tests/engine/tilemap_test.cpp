// Layered tile maps on a grid of 4-pixel cells: cells and conversions around the origin, tiles that come
// and go, and the quads a tile of a several-cell item hands to the drawing path.
#include <gtest/gtest.h>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Grid.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/Tilemap.h"
#include "engine/graphics/TilemapRenderer.h"
#include "tests/support/PixelScene.h"

using namespace engine;

namespace {

constexpr float kCell = 0.04f;  // 4 pixels at 100 pixels a unit

struct TilemapTest : ::testing::Test {
    Scene scene;
    GameObject* grid = scene.CreateObject("Grid");
    GameObject* layer = scene.CreateObject("Layer", grid->transform());
    Tilemap* map = nullptr;

    void SetUp() override {
        grid->AddComponent<Grid>()->cellSize = {kCell, kCell, 0};
        map = layer->AddComponent<Tilemap>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << actual;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << actual;
}

}  // namespace

TEST_F(TilemapTest, CellsAndWorldPointsConvertBothWaysOnEitherSideOfTheOrigin) {
    struct Case {
        Vector3 world;
        Vector3Int cell;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{0.039f, 0.001f, 0}, {0, 0, 0}},
                          Case{{-0.001f, -0.001f, 0}, {-1, -1, 0}}, Case{{-0.04f, 0.04f, 0}, {-1, 1, 0}},
                          Case{{-0.041f, -0.079f, 0}, {-2, -2, 0}}, Case{{0.5f, -0.4f, 3}, {12, -10, 0}}}) {
        EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world;
    }
    // Corners that a plain float division puts a hair below their own cell among them.
    for (const Vector3Int cell :
         {Vector3Int{-3, -7, 0}, Vector3Int{-1, 0, 0}, Vector3Int{-1993, 61, 0}, Vector3Int{7, -1985, 0}}) {
        ExpectNear(map->CellToWorld(cell), {cell.x * kCell, cell.y * kCell, 0});
        EXPECT_EQ(map->WorldToCell(map->CellToWorld(cell)), cell) << cell;
        EXPECT_EQ(map->WorldToCell(map->GetCellCenterWorld(cell)), cell) << cell;
    }

    // Picking: a camera's ray through a screen point meets z = 0 in the cell under the pointer.
    Camera* camera = testsupport::AddPixelCamera(scene, 20, 24);  // 100 pixels a unit, centred on (0.1, 0.12)
    camera->transform()->SetPosition({-0.1f, -0.12f, -10});
    const auto hit = camera->ScreenPointToRay({1, 1, 0}).HitZ0();
    ASSERT_TRUE(hit);
    EXPECT_EQ(map->WorldToCell(*hit), Vector3Int(-5, -6, 0));  // (-0.19, -0.23)

    // The grid's placement moves every cell with it.
    grid->transform()->SetLocalPosition({1, 2, 0});
    ExpectNear(map->CellToWorld({-5, -5, 0}), {1 - 5 * kCell, 2 - 5 * kCell, 0});
    EXPECT_EQ(map->WorldToCell({0.99f, 1.99f, 0}), Vector3Int(-1, -1, 0));
    EXPECT_EQ(map->WorldToCell(map->CellToWorld({-247, -5, 0})), Vector3Int(-247, -5, 0));
}

TEST_F(TilemapTest, TilesAreSetReplacedClearedAndGoneOnceDestroyed) {
    const auto chair = Tile::Create(nullptr, "Chair");
    const auto lamp = Tile::Create(nullptr, "Lamp");
    map->SetTile({-2, -3, 0}, chair);
    map->SetTile({4, 0, 0}, lamp);
    EXPECT_EQ(map->GetTile({-2, -3, 0}), chair);
    EXPECT_TRUE(map->HasTile({4, 0, 0}));
    EXPECT_FALSE(map->HasTile({-2, -2, 0}));

    map->SetTile({-2, -3, 0}, lamp);
    EXPECT_EQ(map->GetTile({-2, -3, 0}), lamp);
    map->SetTile({-2, -3, 0}, nullptr);
    EXPECT_FALSE(map->HasTile({-2, -3, 0}));

    Object::Destroy(lamp.get());
    EXPECT_FALSE(map->HasTile({4, 0, 0}));
    EXPECT_EQ(map->GetTile({4, 0, 0}), nullptr);

    map->SetTile({1, 1, 0}, chair);
    map->ClearAllTiles();
    EXPECT_FALSE(map->HasTile({1, 1, 0}));
    EXPECT_TRUE(map->cells().empty());
}

TEST_F(TilemapTest, ATileOfATwoByThreeItemIsDrawnAtItsOwnSizeFromItsAnchorCell) {
    auto* renderer = layer->AddComponent<TilemapRenderer>();
    renderer->SetSortingLayerName("Environment");
    const auto texture = Texture2D::Create(8, 12, "sofa");
    // 8 × 12 pixels: two cells wide and three high, pivot at its lower-left corner.
    const auto sofa = Tile::Create(Sprite::Create(texture, {0, 0, 8, 12}, {0, 0}, 100, "sofa"), "Sofa",
                                   Color(1, 0.5f, 1, 1));
    // One cell's picture with a centred pivot, set on the row above: drawn before the sofa.
    const auto vase = Tile::Create(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, "vase"), "Vase");
    map->SetTile({-2, 1, 0}, sofa);
    map->SetTile({3, 4, 0}, vase);
    map->SetColor({0.5f, 1, 1, 0.8f});

    DrawList list;
    renderer->EmitQuads(list);
    ASSERT_EQ(list.size(), 2u);
    const DrawQuad& upper = list[0];
    EXPECT_EQ(upper.source, Rect(0, 0, 4, 4));
    ExpectNear(upper.corners[0], {3 * kCell - 0.02f, 4 * kCell - 0.02f, 0});
    ExpectNear(upper.corners[2], {3 * kCell + 0.02f, 4 * kCell + 0.02f, 0});

    const DrawQuad& item = list[1];
    EXPECT_EQ(item.texture, texture.get());
    EXPECT_EQ(item.source, Rect(0, 0, 8, 12));
    ExpectNear(item.corners[0], {-0.08f, 0.04f, 0});
    ExpectNear(item.corners[1], {0.0f, 0.04f, 0});
    ExpectNear(item.corners[2], {0.0f, 0.16f, 0});
    ExpectNear(item.corners[3], {-0.08f, 0.16f, 0});
    EXPECT_EQ(item.color, Color(0.5f, 0.5f, 1, 0.8f));

    // The anchor moves the pivot inside the cell; the picture keeps its size.
    map->tileAnchor = {0.5f, 0.5f, 0};
    map->SetTile({3, 4, 0}, nullptr);
    list.clear();
    renderer->EmitQuads(list);
    ASSERT_EQ(list.size(), 1u);
    ExpectNear(list[0].corners[0], {-0.06f, 0.06f, 0});
    ExpectNear(list[0].corners[2], {0.02f, 0.18f, 0});

    // A destroyed picture draws nothing.
    Object::Destroy(texture.get());
    list.clear();
    renderer->EmitQuads(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(TilemapTest, TheDrawingPathDrawsTheMapInItsSortingPlace) {
    using testsupport::PixelAt;
    testsupport::AddPixelCamera(scene, 20, 24);
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // A blue sprite over the whole frame on Default, order 9; the map on a later layer covers it.
    testsupport::AddSprite(scene, testsupport::SolidTexture(20, 24, blue), 0, 0, "Default", 9);
    layer->AddComponent<TilemapRenderer>()->SetSortingLayerName("Environment");
    const auto sofa = testsupport::SolidTexture(8, 12, red);
    map->SetTile({1, 2, 0}, Tile::Create(Sprite::Create(sofa, {0, 0, 8, 12}, {0, 0}, 100), "Sofa"));

    sdl::OffscreenRenderer offscreen(20, 24);
    offscreen.Render(scene);
    const auto frame = offscreen.Capture();
    struct Case {
        int x, y;
        Color32 expected;
    };
    // Cell (1, 2) starts at pixel (4, 8); the picture covers 8 × 12 pixels from there.
    for (const Case& c : {Case{4, 8, red}, Case{11, 19, red}, Case{3, 8, blue}, Case{12, 19, blue},
                          Case{4, 7, blue}, Case{11, 20, blue}}) {
        EXPECT_EQ(PixelAt(*frame, c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}
