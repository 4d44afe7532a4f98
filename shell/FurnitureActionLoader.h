#pragma once
// Object templates of furniture with an action and of aquarium fish, loaded from their bundles at once or
// asynchronously with a callback, and kept by key. A missing bundle or asset gives none; a cached none counts
// as a miss. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"

namespace engine {
class Component;
}

class FurnitureActionLoader {
public:
    static FurnitureActionLoader& Instance();

    // "resources/home-actions", cached under path + "-items".
    engine::Template LoadFurnitureObject(std::string_view furniturePath);
    // The same template through the asynchronous load on `component`; `callback` runs once, with the template
    // or none. The handle lets a caller's routine wait for it.
    engine::RoutineHandle ProcessLoadFurnitureObjectWithAction(
        engine::Component& component, std::string furniturePath,
        std::function<void(engine::Template)> callback);
    // The moving template of a fish: asset name + "-Moving" of "resources/fish-action", cached under name +
    // "-fishs".
    engine::RoutineHandle ProcessLoadFurnitureObjectTypeFish(engine::Component& component,
                                                             std::string fishName,
                                                             std::function<void(engine::Template)> callback);

    // The template cached under `key`, empty when none is.
    engine::Template Get(const std::string& key) const;
    void ResetForTesting() { _cacheFurniObject.clear(); }

private:
    engine::Routine LoadCached(engine::Component& component, std::string key, std::string bundle,
                               std::string asset, std::function<void(engine::Template)> callback);

    std::unordered_map<std::string, engine::Template> _cacheFurniObject;
};
