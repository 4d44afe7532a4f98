/*
 * Puts one keyed cache in front of ContentBundleManager's template loads. The synchronous path and
 * both asynchronous ones look in the cache first and store whatever the manager returns. The
 * asynchronous ones share a single coroutine and differ only in bundle, asset name and key suffix.
 */
#include "shell/FurnitureActionLoader.h"

#include "engine/core/Component.h"
#include "shell/ContentBundleManager.h"

FurnitureActionLoader& FurnitureActionLoader::Instance() {
    static FurnitureActionLoader loader;
    return loader;
}

engine::Template FurnitureActionLoader::Get(const std::string& key) const {
    const auto found = _cacheFurniObject.find(key);
    return found != _cacheFurniObject.end() ? found->second : engine::Template();
}

engine::Template FurnitureActionLoader::LoadFurnitureObject(std::string_view furniturePath) {
    // The suffix keeps furniture and fish apart in the one map: path "chair" gives "chair-items",
    // fish "chair" gives "chair-fishs".
    std::string key = std::string(furniturePath) + "-items";
    if (auto found = Get(key)) return found;
    auto loaded =
        ContentBundleManager::LoadTemplateFromContentBundle("resources/home-actions", furniturePath);
    // Replaces an empty entry left by an earlier failed load; a plain insert would keep the empty
    // one.
    _cacheFurniObject.insert_or_assign(std::move(key), loaded);
    return loaded;
}

engine::Routine FurnitureActionLoader::LoadCached(engine::Component& component, std::string key,
                                                  std::string bundle, std::string asset,
                                                  std::function<void(engine::Template)> callback) {
    if (auto found = Get(key)) {
        callback(std::move(found));
        co_return;
    }
    // Named first: the compiler mishandles temporaries inside a co_await expression.
    std::function<void(engine::Template)> store = [this, key = std::move(key),
                                                   callback = std::move(callback)](engine::Template loaded) {
        // Stored before the callback runs, so a callback that calls Get with this key finds the
        // template. Two overlapping requests for one key both load, and the later result replaces
        // the earlier.
        _cacheFurniObject.insert_or_assign(key, loaded);
        callback(std::move(loaded));
    };
    const engine::RoutineHandle load = ContentBundleManager::ProcessLoadTemplateFromContentBundle(
        component, std::move(bundle), std::move(asset), std::move(store));
    co_await load;
}

engine::RoutineHandle FurnitureActionLoader::ProcessLoadFurnitureObjectWithAction(
    engine::Component& component, std::string furniturePath, std::function<void(engine::Template)> callback) {
    // Built in its own statement because furniturePath is moved from in the call below.
    std::string key = furniturePath + "-items";
    return component.StartRoutine(LoadCached(component, std::move(key), "resources/home-actions",
                                             std::move(furniturePath), std::move(callback)));
}

engine::RoutineHandle FurnitureActionLoader::ProcessLoadFurnitureObjectTypeFish(
    engine::Component& component, std::string fishName, std::function<void(engine::Template)> callback) {
    return component.StartRoutine(LoadCached(component, fishName + "-fishs", "resources/fish-action",
                                             fishName + "-Moving", std::move(callback)));
}
