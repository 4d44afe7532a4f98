#pragma once
// The cell layout shared by the tile maps below it: cells of `cellSize` local units, cell (0, 0) with its
// lower-left corner at the local origin, x to the right and y up.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Grid : public Cloneable<Grid> {
public:
    // A z of 0 puts every cell's z layer on the plane of the grid.
    Vector3 cellSize = {1, 1, 0};

    // The lower-left corner of `cell`.
    Vector3 CellToLocal(Vector3Int cell) const { return CellToLocal(cell, cellSize); }
    // The cell that holds `local`, rounding down, so points left of or below the origin are in negative
    // cells.
    Vector3Int LocalToCell(Vector3 local) const { return LocalToCell(local, cellSize); }
    // The same for any cell size; a side of 0 or less puts everything in cell 0 along it.
    static Vector3 CellToLocal(Vector3Int cell, Vector3 cellSize);
    static Vector3Int LocalToCell(Vector3 local, Vector3 cellSize);

    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;
};

}  // namespace engine
