#pragma once
// One layer of tiles on the grid of its nearest parent (or own) `Grid`; without one, cells are one unit
// square. Cells are placed in this object's own space, so a map may be moved or scaled under its grid.
// A `TilemapRenderer` on the same object draws it.

#include <cstddef>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/Tile.h"

namespace engine {

class Grid;

class Tilemap : public Cloneable<Tilemap> {
public:
    // Draw order of the cells: z layers upwards, then rows from the top down and left to right in a row,
    // so a tile lower on the map covers one above it where their pictures overlap.
    struct DrawOrder {
        bool operator()(const Vector3Int& a, const Vector3Int& b) const {
            if (a.z != b.z) return a.z < b.z;
            if (a.y != b.y) return a.y > b.y;
            return a.x < b.x;
        }
    };
    using Cells = std::map<Vector3Int, std::shared_ptr<Tile>, DrawOrder>;

    // A tile of none empties the cell.
    void SetTile(Vector3Int cell, std::shared_ptr<Tile> tile);
    // The tile at `cell`; none when the cell is empty or its tile was destroyed.
    std::shared_ptr<Tile> GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    void ClearAllTiles() { _tiles.clear(); }
    // Cells holding a tile, destroyed ones included until they are set again or cleared.
    const Cells& cells() const { return _tiles; }

    // A tint over every tile.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // Where in its cell a tile's pivot sits, in cells: (0, 0) is the lower-left corner, so a picture with
    // its pivot at its own lower-left corner covers the cells up and to the right of the one it is set at.
    Vector3 tileAnchor = {0, 0, 0};

    Vector3 cellSize() const;
    // The lower-left corner of `cell` in world space.
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    // The cell that holds `world`; points left of or below the grid's origin are in negative cells.
    Vector3Int WorldToCell(Vector3 world) const;
    // The same in this object's own space.
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3Int LocalToCell(Vector3 local) const;

private:
    const Grid* LayoutGrid() const;

    Cells _tiles;
    Color _color = Color::White();
};

}  // namespace engine
