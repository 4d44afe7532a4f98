/*
 * Turns each living tile that has a sprite into quads, in the map's own cell order, which decides
 * what covers what.
 */
#include "engine/graphics/TilemapRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Tilemap.h"

namespace engine {

void TilemapRenderer::EmitQuads(DrawList& list) const {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map) return;
    const Vector3 size = map->cellSize();
    // The anchor is in cells, so it is scaled to local units once for all tiles.
    const Vector3 anchor = Vector3::Scale(map->tileAnchor, size);
    for (const auto& [cell, tile] : map->cells()) {
        if (!engine::IsAlive(tile.get()) || !tile->sprite) continue;
        AppendSprite(list, *tile->sprite, *transform(), map->CellToLocal(cell) + anchor,
                     map->color() * tile->color, sharedMaterial().get());
    }
}

}  // namespace engine
