#pragma once
// One furniture item of the home editor: a bag entry to place, or a placed item with its room id. The
// editor works in cells of 4 pixels; sizes from the server are held to what a home can be.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Tile.h"
#include "engine/graphics/Tilemap.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Environment/FurnitureData.h"

namespace Domain::House {

class TileBaseData {
public:
    // A whole home is a few hundred cells wide; no item is larger than this many cells a side.
    static constexpr int32_t MAX_CELLS_A_SIDE = 1024;

    // `avatarBag` must hold a furniture kind. `roomFurnitureId` is 0 and `environmentFurniture` none for a
    // bag entry not yet placed.
    TileBaseData(std::shared_ptr<Domain::Avatar::AvatarBag> avatarBag, uint64_t roomFurnitureId,
                 std::shared_ptr<Domain::Environment::EnvironmentFurniture> environmentFurniture);

    const std::shared_ptr<Domain::Avatar::AvatarBag>& AvatarBag() const { return _avatarBag; }
    uint64_t RoomFurnitureId() const { return _roomFurnitureId; }
    const std::shared_ptr<Domain::Environment::EnvironmentFurniture>& EnvironmentFurniture() const {
        return _environmentFurniture;
    }

    Domain::Environment::FurnitureLayer FurnitureLayer() const;
    // The tile-map layer of the overlap tests: 6 for a fish, else by the drawing group.
    int32_t LayerIndex() const;
    // The tile asset: a fish's art path, else the kind's path.
    const std::string& TileBaseResourceString() const;
    // Size in cells, from 0 to MAX_CELLS_A_SIDE: a server size of 0 or less covers no cells.
    int32_t Width() const;
    int32_t Height() const;

    // Sets the held amount on the kind's shared count and on the bag entry.
    void SetItemCount(int32_t count);
    // The cells covered with `cell` as the lower left corner: columns outer, rows inner.
    std::vector<engine::Vector3Int> TilePositionFrom(engine::Vector3Int cell) const;
    // The opposite corners used by the overlap test.
    engine::Vector3Int ReturnRightBottomPosition(engine::Vector3Int cell) const;
    engine::Vector3Int ReturnLeftTopPosition(engine::Vector3Int cell) const;
    // A fish's icon, else the furniture picture; empty while it cannot be loaded.
    std::shared_ptr<engine::Sprite> ReturnTileSprite() const;
    // The tile asset named by TileBaseResourceString, through the tile loader's cache; none when missing.
    std::shared_ptr<engine::Tile> ReturnTileBaseData() const;
    // Hands the tile asset, `tileMap` and the anchor `cell` to the tile loader's queue, which sets the tile
    // a few frames later.
    void LoadTileBaseToLayer(engine::Ref<engine::Tilemap> tileMap, engine::Vector3Int cell) const;

private:
    const Domain::Environment::FurnitureData& Kind() const { return *_avatarBag->FurnitureItem; }

    std::shared_ptr<Domain::Avatar::AvatarBag> _avatarBag;
    uint64_t _roomFurnitureId;
    std::shared_ptr<Domain::Environment::EnvironmentFurniture> _environmentFurniture;
};

// A placement drawn and sent but not yet confirmed by the server.
class FutureTileBaseData {
public:
    FutureTileBaseData(std::shared_ptr<Domain::House::TileBaseData> tileBaseData, engine::Vector3Int position,
                       int32_t serverLayer)
        : _tileBaseData(std::move(tileBaseData)), _position(position), _serverLayer(serverLayer) {}

    const std::shared_ptr<Domain::House::TileBaseData>& TileBaseData() const { return _tileBaseData; }
    // Tile cell and z layer.
    engine::Vector3Int Position() const { return _position; }
    // The server layer it was sent with, minus 2.
    int32_t TileLayerIndex() const;

private:
    std::shared_ptr<Domain::House::TileBaseData> _tileBaseData;
    engine::Vector3Int _position;
    int32_t _serverLayer;
};

}  // namespace Domain::House
