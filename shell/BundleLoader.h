#pragma once
// Tile-map tiles of homes, by tile name, kept in a cache of their own. A tile is set into a map either at
// once from here or through the queue that sets a few tiles a frame.
// Content bundles are not opened yet: a tile is found only when one was cached under its name, and the
// queue sets a cached tile at once. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/graphics/Tile.h"
#include "engine/graphics/Tilemap.h"

class BundleLoader {
public:
    // The loader in use: the built-in one unless a stand-in was put in its place.
    static BundleLoader& Instance();
    // Puts `loader` in place of the built-in loader (nullptr: back to it); the caller keeps it alive.
    static void SetInstance(BundleLoader* loader);

    virtual ~BundleLoader() = default;

    // The tile named `resourceName` (bundle "resources/home"); none when it is not cached or was destroyed.
    virtual std::shared_ptr<engine::Tile> LoadTileBase(std::string_view resourceName);
    // Sets the tile named `resourceName` at `position` of `tileMap`; nothing without a live map, and a tile
    // that cannot be found leaves the cell as it is.
    virtual void LoadAndSetTileBaseWithQueue(std::string_view resourceName,
                                             engine::Ref<engine::Tilemap> tileMap,
                                             engine::Vector3Int position);
    // Drops the cells still waiting to be set and stops the tile worker. The queue sets every tile at once
    // for now, so nothing ever waits.
    virtual void ClearQueue() {}

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::shared_ptr<engine::Tile>, Hash, std::equal_to<>> _tileBasesCache;
};
