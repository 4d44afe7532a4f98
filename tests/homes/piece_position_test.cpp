// Where a placed piece is drawn: the object the room update places covers the same rectangle as the red
// preview tile the player placed it from, for art drawn to its piece's cells with its pivot at its lower-left
// corner (as the shipped placeholder art is), narrow or wide, and for a fish of any height.

#include <type_traits>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/homes/HomeEditorFixture.h"
#include "world/WorldObject.h"
#include "world/effects/FishBehaviour.h"

namespace hometest {
namespace {

struct Art {
    float width = 32;  // pixels
    float height = 32;
    engine::Vector2 pivot{0, 0};
};

class PiecePositionTest : public HomeEditorTest {
protected:
    static std::shared_ptr<engine::Sprite> Picture(const Art& art, const std::string& name) {
        return engine::Sprite::Create({0, 0, art.width, art.height}, art.pivot, 100.0f, name);
    }
    // The lower-left corner of what a map draws at a cell.
    static engine::Vector2 DrawnCorner(const engine::Tilemap& map, Cell cell) {
        const auto tile = map.GetTile(cell);
        const engine::Vector3 at =
            map.CellToWorld(cell) + engine::Vector3::Scale(map.tileAnchor, map.cellSize());
        const auto& sprite = *tile->sprite;
        return {at.x - sprite.pivot().x * sprite.size().x, at.y - sprite.pivot().y * sprite.size().y};
    }
    static engine::Vector2 DrawnCorner(const engine::SpriteRenderer& renderer) {
        const engine::Vector3 at = renderer.transform()->position();
        const auto& sprite = *renderer.sprite();
        return {at.x - sprite.pivot().x * sprite.size().x, at.y - sprite.pivot().y * sprite.size().y};
    }
    // The action object or fish the loader makes from its template, kept by the editor for the record.
    template <class Behaviour>
    engine::SpriteRenderer* Object(uint64_t roomId, const Art& art) {
        auto* object = scene.CreateObject("Object" + std::to_string(roomId), editor->itemRootTransform.Get());
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(Picture(art, "Object"));
        auto* behaviour = object->AddComponent<Behaviour>();
        behaviour->_spriteRenderer = renderer;
        if constexpr (std::is_same_v<Behaviour, WorldObject>)
            behaviour->_spriteSize = {art.width, art.height};
        editor->actionFurnitureObject[roomId] = object;
        return renderer;
    }
};

TEST_F(PiecePositionTest, APlacedPieceCoversItsPreview) {
    struct Case {
        const char* what;
        KindSpec kind;
        Art tile, object;
    };
    const Case cases[] = {
        {"one cell", {.id = 1, .w = 1, .h = 1, .action = FurnitureAction::Sit}, {4, 4}, {4, 4}},
        {"three cells by two", {.id = 3, .w = 3, .h = 2, .action = FurnitureAction::State}, {12, 8}, {12, 8}},
        {"eight by eight, as the stand-in's chair",
         {.id = 4, .w = 8, .h = 8, .action = FurnitureAction::Sit},
         {},
         {}},
    };
    uint64_t roomId = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tiles.tiles["Kind" + std::to_string(c.kind.id)] =
            engine::Tile::Create(Picture(c.tile, "Tile"), "Tile");
        const Tile entry = BagEntry(c.kind.id, c.kind);
        editor->OnClickFurniture(entry);
        editor->MoveObjectWithArrow(-7, 3);
        const Cell cell = editor->currentVectorForDrag;
        ASSERT_TRUE(editor->tileMapLevelDrag->HasTile(cell));
        const engine::Vector2 preview = DrawnCorner(*editor->tileMapLevelDrag, cell);

        // The server's answer names the piece at the cell the request was sent for.
        auto* renderer = Object<WorldObject>(++roomId, c.object);
        editor->UpdateActionObjectLocationBy(Placed(roomId, c.kind, cell, 4));
        const engine::Vector2 placed = DrawnCorner(*renderer);
        EXPECT_NEAR(placed.x, preview.x, 1e-4f);
        EXPECT_NEAR(placed.y, preview.y, 1e-4f);
    }
}

TEST_F(PiecePositionTest, APlacedFishCoversItsPreview) {
    world->HomeSettingResponse.emplace(1, "Tank", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 10, 16.0f,
                                       3.0f, -4.0f, 5.0f, nullptr, false, engine::Vector2Int{},
                                       engine::Color{}, false, false, Networks::Factory::EnumHouseType::Fish);
    const KindSpec carp{.id = 5, .w = 3, .h = 2, .fish = true};
    tiles.tiles["Fish_Carp"] = engine::Tile::Create(Picture({}, "Tile"), "Tile");
    editor->OnClickFurnitureFish(BagEntry(5, carp));
    const Cell cell = editor->currentVectorForDrag;
    ASSERT_TRUE(editor->tileMapLevelDrag->HasTile(cell));
    const engine::Vector2 preview = DrawnCorner(*editor->tileMapLevelDrag, cell);

    // A picture taller than the fish's cells still starts where its tile does.
    auto* renderer = Object<FishBehaviour>(60, {});
    editor->UpdateActionObjectLocationBy(Placed(60, carp, cell, 6));
    const engine::Vector2 placed = DrawnCorner(*renderer);
    EXPECT_NEAR(placed.x, preview.x, 1e-4f);
    EXPECT_NEAR(placed.y, preview.y, 1e-4f);
    world->HomeSettingResponse.reset();
}

}  // namespace
}  // namespace hometest
