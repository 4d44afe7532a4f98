/*
 * Gives each engine object its id and a liveness flag shared with its Refs, and runs the callbacks
 * that wait for its death. Destroy and DestroyImmediate pass live objects to virtual hooks, whose
 * defaults end in MarkDead; the destructor does the same work for objects that were never marked.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
// fetch_sub returns the value before the subtraction, so the first object gets -1, the next -2.
std::atomic<int32_t> g_nextInstanceId{-1};
}

Object::Object()
    : _instanceId(g_nextInstanceId.fetch_sub(1)), _liveness(std::make_shared<detail::Liveness>()) {}

Object::Object(const Object& other)
    : _name(other._name),
      _instanceId(g_nextInstanceId.fetch_sub(1)),
      _liveness(std::make_shared<detail::Liveness>()) {}

Object::~Object() {
    // The flag drops before the callbacks run, so a Ref tested inside one already reads as gone.
    // After an earlier MarkDead the callback list is empty and nothing runs twice.
    _liveness->alive = false;
    RunDestroyedCallbacks();  // objects no scene owned die here
}

void Object::MarkDead() {
    _liveness->alive = false;
    RunDestroyedCallbacks();
}

int Object::AddDestroyedCallback(std::function<void()> callback) {
    if (!callback) return 0;
    if (!IsAlive()) {
        callback();
        return 0;
    }
    int id = _nextCallbackId++;
    _destroyedCallbacks.emplace_back(id, std::move(callback));
    return id;
}

void Object::RemoveDestroyedCallback(int id) {
    std::erase_if(_destroyedCallbacks, [id](const auto& entry) { return entry.first == id; });
}

void Object::RunDestroyedCallbacks() {
    // A callback may add or remove others; those added now run at once through AddDestroyedCallback.
    auto callbacks = std::move(_destroyedCallbacks);
    _destroyedCallbacks.clear();
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            LogError(std::string("Destroyed callback of ") + _name + " failed: " + e.what());
        } catch (...) {
            LogError("Destroyed callback of " + _name + " failed");
        }
    }
}

// Null and already dead objects are ignored, so repeated calls do no harm.
void Object::Destroy(Object* object, float delay) {
    if (object && object->IsAlive()) object->OnDestroyRequested(delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) object->OnDestroyImmediate();
}

void Object::OnDestroyRequested(float) {
    MarkDead();
}
void Object::OnDestroyImmediate() {
    MarkDead();
}

}  // namespace engine
