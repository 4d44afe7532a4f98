#pragma once
// An asset loaded asynchronously from a bundle. Requests wait in one queue and are loaded on the main thread
// at the end of a frame's updates, as many in a frame as fit its budget (at least one), so a batch of loads
// spreads over frames instead of blocking one. A routine waits for it with `co_await request->UntilDone()`.

#include <memory>
#include <string>

#include "engine/assets/AnyAsset.h"
#include "engine/assets/AssetKind.h"
#include "engine/routines/Routine.h"

namespace engine {

class ContentBundle;

class AssetRequest : public std::enable_shared_from_this<AssetRequest> {
public:
    // Loading time a frame may spend on queued requests; one request always goes.
    static inline double frameBudgetSeconds = 0.004;

    AssetRequest(std::shared_ptr<ContentBundle> bundle, std::string name, AssetKind kind);

    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    // None until done, and none when the bundle has no such asset or it failed (see error()).
    const AnyAsset& asset() const { return _asset; }
    template <class T>
    std::shared_ptr<T> As() const {
        return _asset.As<T>();
    }
    const std::string& error() const { return _error; }
    const std::string& name() const { return _name; }

    // Resumes the awaiting routine once the request is done.
    Wait UntilDone() const;

    // Queues the request; with no scene to run frames it loads at once.
    static void Enqueue(const std::shared_ptr<AssetRequest>& request);
    // Requests still waiting.
    static std::size_t Pending();

    // Loads now, if not done yet; the queue calls it.
    void Run();

private:
    std::shared_ptr<ContentBundle> _bundle;
    std::string _name;
    AssetKind _kind;
    AnyAsset _asset;
    std::string _error;
    bool _done = false;
};

}  // namespace engine
