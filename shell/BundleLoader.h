#pragma once
// Tile-map tiles of homes, by tile name. A tile is loaded at once (and cached), or set into a map through the
// queue: the tile worker, a routine on the world controller, sets queued tiles one after another, each after
// its own asynchronous load, so a home's many cells do not load in one frame. Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/graphics/Tile.h"
#include "engine/graphics/Tilemap.h"
#include "engine/routines/Routine.h"

struct TileBaseSetData {
    std::string ResourceName;
    engine::Ref<engine::Tilemap> TileMap;
    engine::Vector3Int Position;
};

class BundleLoader {
public:
    // After this many tiles (plus one) the worker also waits for the end of the frame.
    static constexpr int COUNT_TOTAL_BEFORE_WAIT = 3;
    // The worker's pause before its first tile.
    static inline double startDelaySeconds = 0.4;

    // The loader in use: the built-in one unless a stand-in was put in its place.
    static BundleLoader& Instance();
    // Puts `loader` in place of the built-in loader (nullptr: back to it); the caller keeps it alive.
    static void SetInstance(BundleLoader* loader);

    virtual ~BundleLoader() = default;

    // The tile named `resourceName` from "resources/home", cached by name; none when missing (not cached).
    virtual std::shared_ptr<engine::Tile> LoadTileBase(std::string_view resourceName);
    // Queues setting the tile at `position` of `tileMap` and makes sure the worker runs; nothing without a
    // map.
    virtual void LoadAndSetTileBaseWithQueue(std::string_view resourceName,
                                             engine::Ref<engine::Tilemap> tileMap,
                                             engine::Vector3Int position);
    // Drops the pending jobs and stops the worker; a load already under way still lands.
    virtual void ClearQueue();

    std::size_t PendingTiles() const { return _queueForTileBaseLoad.size(); }
    bool IsWorking() const { return !_isEndRoutine; }

private:
    engine::Routine TileWorker();

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::shared_ptr<engine::Tile>, Hash, std::equal_to<>> _tileBasesCache;
    std::deque<TileBaseSetData> _queueForTileBaseLoad;
    engine::RoutineHandle _routineForLoadTileBase;
    bool _isEndRoutine = true;
    int _countForLoadTile = 0;
};
