#pragma once
// The home editor's tile writes.

#include <memory>

#include "engine/core/Math.h"
#include "engine/graphics/Tile.h"
#include "engine/graphics/Tilemap.h"

class TileMapExtensions {
public:
    // Sets the tile at exactly `position`: the editor's cells already are the map's, no offset is added.
    static void SetTileWithOffset(engine::Tilemap& tileMap, engine::Vector3Int position,
                                  std::shared_ptr<engine::Tile> tileBase) {
        tileMap.SetTile(position, std::move(tileBase));
    }
};
