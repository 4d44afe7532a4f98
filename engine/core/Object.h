#pragma once
// Identity and liveness of everything the engine owns (scene objects, components, sprites, ...).
// A destroyed object counts as absent through every `Ref` to it, even while its memory still exists.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; outlives the object.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object: fresh identity and liveness, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Unique while the program runs; negative, so it never collides with ids read from data.
    int32_t GetInstanceID() const { return _instanceId; }

    bool IsAlive() const { return _liveness->alive; }

    // Destroys at the end of the current frame (scene objects and components), or at once for objects that
    // no scene owns. `delay` seconds of scaled time may be given.
    static void Destroy(Object* object, float delay = 0);
    // Destroys now; for the engine's own use (scene teardown, tests).
    static void DestroyImmediate(Object* object);

    // Runs `callback` once when this object dies, after its destroy hooks and before its memory goes (at
    // once when it is dead already); lifetime bindings of subscriptions and tweens hang on it. The callback
    // must not use the dying object. Returns an id for RemoveDestroyedCallback (0 when it ran at once).
    int AddDestroyedCallback(std::function<void()> callback);
    void RemoveDestroyedCallback(int id);

protected:
    // Called by Destroy when no scene owns the object: the default only marks it dead.
    virtual void OnDestroyRequested(float delay);
    virtual void OnDestroyImmediate();
    void MarkDead();

private:
    template <class T>
    friend class Ref;

    void RunDestroyedCallbacks();

    std::string _name;
    int32_t _instanceId;
    std::shared_ptr<detail::Liveness> _liveness;
    std::vector<std::pair<int, std::function<void()>>> _destroyedCallbacks;
    int _nextCallbackId = 1;
};

// The only way to keep an engine object beyond the current call: tests false once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target)          // NOLINT(google-explicit-constructor)
        : _target(target) {
        // Assigned, not chosen by a conditional: that made a temporary copy whose count was raised and
        // dropped again for every Ref made, which showed where cells wake by the dozen.
        if (target) _liveness = static_cast<const Object*>(target)->_liveness;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : _target(other._target), _liveness(other._liveness) {}

    explicit operator bool() const { return _target && _liveness->alive; }
    // The target, or nullptr when it is gone.
    T* Get() const { return *this ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Identity comparison; a dead Ref equals nullptr, as the engine's own null test does.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        _target = nullptr;
        _liveness.reset();
    }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    std::shared_ptr<const detail::Liveness> _liveness;
};

// True when the pointer names a live object.
inline bool IsAlive(const Object* object) {
    return object && object->IsAlive();
}

}  // namespace engine
