/*
 * Keeps the tiles in a sparse map from cell to tile and converts cells to and from local and world
 * space. The cell size is looked up from the grid on each call, so a changed grid takes effect at
 * once. World conversions go through local space and this object's transform.
 */
#include "engine/graphics/Tilemap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Grid.h"

namespace engine {

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<Tile> tile) {
    if (tile) {
        _tiles[cell] = std::move(tile);
    } else {
        _tiles.erase(cell);
    }
}

std::shared_ptr<Tile> Tilemap::GetTile(Vector3Int cell) const {
    const auto found = _tiles.find(cell);
    if (found == _tiles.end() || !engine::IsAlive(found->second.get())) return nullptr;
    return found->second;
}

const Grid* Tilemap::LayoutGrid() const {
    return gameObject() ? gameObject()->GetComponentInParent<Grid>() : nullptr;
}

Vector3 Tilemap::cellSize() const {
    const Grid* grid = LayoutGrid();
    return grid ? grid->cellSize : Vector3(1, 1, 0);
}

Vector3 Tilemap::CellToLocal(Vector3Int cell) const {
    return Grid::CellToLocal(cell, cellSize());
}

Vector3Int Tilemap::LocalToCell(Vector3 local) const {
    return Grid::LocalToCell(local, cellSize());
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return transform()->TransformPoint(CellToLocal(cell));
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    const Vector3 size = cellSize();
    // Half a cell is added before the transform, so the object's rotation and scale apply to it as
    // well.
    return transform()->TransformPoint(CellToLocal(cell) + Vector3(size.x / 2, size.y / 2, size.z / 2));
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    return LocalToCell(transform()->InverseTransformPoint(world));
}

}  // namespace engine
