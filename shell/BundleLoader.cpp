/*
 * Loads home tiles by name, either at once through a cache or one after another through a queue
 * drained by a coroutine. Queueing a tile pushes a job and starts a worker on the world controller
 * when none is running; the worker hands each job to a routine of its own and waits for that
 * before taking the next. _isEndRoutine and the routine handle together tell whether a worker is
 * active, so starting, finishing and clearing each update both.
 */
#include "shell/BundleLoader.h"

#include "shell/ContentBundleManager.h"
#include "world/GameController.h"

namespace {
BundleLoader* replacement = nullptr;

engine::Routine RoutineForLoadTileSet(TileBaseSetData job) {
    // The map was there when the job was queued, but many frames may have passed since, so it is
    // checked again.
    if (!job.TileMap) co_return;
    engine::Routine load = ContentBundleManager::LoadTileBaseFromContentBundleAysnc(
        "resources/home", job.ResourceName, job.TileMap, job.Position);
    co_await std::move(load);
}
}  // namespace

BundleLoader& BundleLoader::Instance() {
    static BundleLoader builtIn;
    return replacement ? *replacement : builtIn;
}

void BundleLoader::SetInstance(BundleLoader* loader) {
    replacement = loader;
}

std::shared_ptr<engine::Tile> BundleLoader::LoadTileBase(std::string_view resourceName) {
    if (const auto found = _tileBasesCache.find(resourceName);
        found != _tileBasesCache.end() && engine::IsAlive(found->second.get())) {
        return found->second;
    }
    auto tile = ContentBundleManager::LoadTileBaseFromContentBundle("resources/home", resourceName);
    if (!tile) return nullptr;
    _tileBasesCache.try_emplace(std::string(resourceName), tile);
    return tile;
}

void BundleLoader::LoadAndSetTileBaseWithQueue(std::string_view resourceName,
                                               engine::Ref<engine::Tilemap> tileMap,
                                               engine::Vector3Int position) {
    if (!tileMap) return;
    _queueForTileBaseLoad.push_back({std::string(resourceName), std::move(tileMap), position});
    // A worker whose world controller went away stopped with it and cannot end its run itself.
    if (!_isEndRoutine && _routineForLoadTileBase.IsRunning()) return;
    // Without a controller the job stays queued, and the next call that finds one starts a worker
    // that takes it along.
    GameController* controller = GameController::Instance();
    if (!controller) return;
    _isEndRoutine = false;
    _routineForLoadTileBase = controller->StartRoutine(TileWorker());
}

engine::Routine BundleLoader::TileWorker() {
    co_await engine::Seconds(startDelaySeconds);
    while (!_queueForTileBaseLoad.empty()) {
        // Moved out and popped before any suspension: while the worker waits, ClearQueue may empty
        // the deque, and a reference to its front would dangle.
        TileBaseSetData job = std::move(_queueForTileBaseLoad.front());
        _queueForTileBaseLoad.pop_front();
        if (GameController* controller = GameController::Instance()) {
            // Named first: the compiler mishandles temporaries inside a co_await expression.
            const engine::RoutineHandle tile =
                controller->StartRoutine(RoutineForLoadTileSet(std::move(job)));
            co_await tile;
        }
        // Counts 1, 2 and 3 pass; the fourth tile waits for the end of the frame and resets the
        // count.
        if (++_countForLoadTile > COUNT_TOTAL_BEFORE_WAIT) {
            _countForLoadTile = 0;
            co_await engine::EndOfFrame();
        }
    }
    // The run ends itself here: what ClearQueue does, short of stopping the routine that is running.
    _isEndRoutine = true;
    _routineForLoadTileBase = {};
}

void BundleLoader::ClearQueue() {
    _queueForTileBaseLoad.clear();
    _routineForLoadTileBase.Stop();
    _isEndRoutine = true;
    _routineForLoadTileBase = {};
}
