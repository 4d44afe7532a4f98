/*
 * Enqueue adds to one queue shared by the whole program and books Pump on the current scene; Pump
 * loads requests in arrival order until the frame's time is spent, then books itself again for the
 * rest. Nothing here locks, so all of it belongs on the main thread.
 */
#include "engine/assets/AssetRequest.h"

#include <chrono>
#include <deque>

#include "engine/assets/ContentBundle.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct LoadQueue {
    std::deque<std::shared_ptr<AssetRequest>> waiting;
    // The scene whose frames run the queue; it is gone when its dispatcher is.
    std::weak_ptr<MainThreadDispatcher> pumpedBy;
};

LoadQueue& Queue() {
    static LoadQueue queue;
    return queue;
}

void SchedulePump();

void Pump() {
    auto& queue = Queue();
    // Cleared before loading, so that a request queued during a load, or the leftovers below, can
    // book another pump.
    queue.pumpedBy.reset();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool first = true;
    while (!queue.waiting.empty()) {
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        // Checked only between loads: with 0.004 s and loads of 3 ms, a second starts at 3 ms and
        // the pump stops at 6.
        if (!first && spent >= AssetRequest::frameBudgetSeconds) break;
        first = false;
        auto request = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        request->Run();
    }
    if (!queue.waiting.empty()) SchedulePump();
}

void SchedulePump() {
    auto& queue = Queue();
    Scene* scene = Scene::Current();
    if (!scene) return;
    // A booking counts only for the same live dispatcher; after a scene change the next call books
    // anew.
    if (!queue.pumpedBy.expired() && queue.pumpedBy.lock() == scene->dispatcher()) return;
    queue.pumpedBy = scene->dispatcher();
    scene->ScheduleCallback(nullptr, Pump);
}

}  // namespace

AssetRequest::AssetRequest(std::shared_ptr<ContentBundle> bundle, std::string name, AssetKind kind)
    : _bundle(std::move(bundle)), _name(std::move(name)), _kind(kind) {}

void AssetRequest::Run() {
    if (_done) return;
    _asset = _bundle->LoadAsset(_name, _kind, &_error);
    // A finished request no longer keeps the bundle alive; the check of _done above stops a second
    // run from using the null pointer.
    _bundle.reset();
    _done = true;
}

Wait AssetRequest::UntilDone() const {
    return Until([self = shared_from_this()] { return self->_done; });
}

void AssetRequest::Enqueue(const std::shared_ptr<AssetRequest>& request) {
    if (!Scene::Current()) {
        request->Run();
        return;
    }
    Queue().waiting.push_back(request);
    SchedulePump();
}

std::size_t AssetRequest::Pending() {
    return Queue().waiting.size();
}

}  // namespace engine
