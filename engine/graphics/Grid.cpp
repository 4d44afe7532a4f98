#include "engine/graphics/Grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {
namespace {

int CellOf(float local, float size) {
    if (!(size > 0)) return 0;
    const double q = static_cast<double>(local) / size;
    // A corner from CellToLocal comes back a hair off its integer in floats, below it as often as not; a
    // point that close to a cell edge belongs to the cell that starts there.
    const double nearest = std::round(q);
    const double cell = std::abs(q - nearest) < 1e-4 ? nearest : std::floor(q);
    if (std::isnan(cell)) return 0;
    return static_cast<int>(
        std::clamp<double>(cell, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Vector3 Grid::CellToLocal(Vector3Int cell, Vector3 cellSize) {
    return {static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.y) * cellSize.y,
            static_cast<float>(cell.z) * cellSize.z};
}

Vector3Int Grid::LocalToCell(Vector3 local, Vector3 cellSize) {
    return {CellOf(local.x, cellSize.x), CellOf(local.y, cellSize.y), CellOf(local.z, cellSize.z)};
}

Vector3 Grid::CellToWorld(Vector3Int cell) const {
    return transform()->TransformPoint(CellToLocal(cell));
}

Vector3Int Grid::WorldToCell(Vector3 world) const {
    return LocalToCell(transform()->InverseTransformPoint(world));
}

}  // namespace engine
