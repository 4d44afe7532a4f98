#pragma once
// Assets built into the client, registered by path at start-up (screen descriptions, window templates,
// built-in atlases, setting assets) and loaded by path and type. A path nothing is registered under loads
// as none; an asset of another type is an error (ResourceTypeError), because that is a fault of the code
// asking, never of content. Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AnyAsset.h"
#include "engine/routines/Routine.h"

namespace engine {

class ResourceTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Resources {
public:
    // Keeps `asset` under `path`, replacing what was there.
    template <class T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        Put(std::move(path), AnyAsset(std::move(asset)));
    }
    // Registers `asset` under `path` unless something is there already; true when it was registered.
    template <class T>
    static bool RegisterDefault(std::string path, std::shared_ptr<T> asset) {
        if (Contains(path)) return false;
        Register(std::move(path), std::move(asset));
        return true;
    }

    // The asset under `path` as a T (its own type or a base of it); nullptr when nothing is registered there.
    // Throws ResourceTypeError when the asset is not a T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const AnyAsset* found = Find(path);
        if (!found) return nullptr;
        if (auto typed = found->As<T>()) return typed;
        throw ResourceTypeError(TypeErrorText(path, *found, typeid(T)));
    }

    static bool Contains(std::string_view path) { return Find(path) != nullptr; }
    // The registered paths in `folder` (and below it), sorted.
    static std::vector<std::string> PathsUnder(std::string_view folder);
    static void Unregister(std::string_view path);

    // Frees the loaded assets nothing refers to any more; the routine ends when that is done. Registered
    // assets stay for the whole run and bundle assets go with their last holder, so there is nothing left
    // to sweep and it ends at once; a page change still waits on it, as it would on a slower store.
    static Routine UnloadUnusedAssets();

private:
    static void Put(std::string path, AnyAsset asset);
    static const AnyAsset* Find(std::string_view path);
    static std::string TypeErrorText(std::string_view path, const AnyAsset& found,
                                     const std::type_info& wanted);
};

}  // namespace engine
