#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"

namespace engine {

Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _registry(other._registry) {}

Component::~Component() {
    Unlist();
    auto routines = std::move(_routines);
    for (auto& state : routines) {
        state->owner = nullptr;
        state->Stop();
    }
}

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

Scene* Component::scene() const {
    return _gameObject ? _gameObject->scene() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject)
        _gameObject->TreeChanged();
    else
        GameObject::StructureChanged();
    if (!_gameObject || !_gameObject->activeInHierarchy() || _destroyed) return;
    if (enabled) {
        if (!_awoken) RunAwake();
        if (!_enabledCalled) RunEnable();
    } else if (_enabledCalled) {
        RunDisable();
    }
}

namespace {
std::string OwnerName(const Component* c) {
    return c->gameObject() ? c->gameObject()->Name() : c->Name();
}

template <class Fn>
void Guarded(Component* c, const char* hook, Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogError(std::string(hook) + " of " + OwnerName(c) + " failed: " + e.what());
    } catch (...) {
        LogError(std::string(hook) + " of " + OwnerName(c) + " failed");
    }
}
}  // namespace

void Component::RunAwake() {
    _awoken = true;
    Guarded(this, "Awake", [this] { Awake(); });
}

void Component::FixedUpdate() {
    Quiet(1u << Scene::kFixedPass);
}
void Component::Update() {
    Quiet(1u << Scene::kUpdatePass);
}
void Component::LateUpdate() {
    Quiet(1u << Scene::kLatePass);
}

void Component::Quiet(unsigned pass) {
    _quiet = static_cast<unsigned char>(_quiet | pass);
    if (Scene* s = scene()) s->PassesChanged();
}

// The update passes' bits of a component known to override none of them: it is in no pass list, so
// switching it on or off changes none (a list rebuilt for every row scrolled into view showed in profiles).
constexpr unsigned kQuietInEveryPass =
    1u << Scene::kFixedPass | 1u << Scene::kUpdatePass | 1u << Scene::kLatePass;

void Component::RunEnable() {
    _enabledCalled = true;
    if (Scene* s = scene(); s && _quiet != kQuietInEveryPass) s->PassesChanged();
    if (!_started && scene()) scene()->_pendingStarts.emplace_back(this);
    if (_registry >= 0 && !_listedIn && scene()) {
        _listedIn = scene();
        auto& list = _listedIn->Registry(_registry);
        _listedAt = list.size();
        list.push_back(this);
    }
    Guarded(this, "OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    _enabledCalled = false;
    if (Scene* s = scene(); s && _quiet != kQuietInEveryPass) s->PassesChanged();
    Unlist();
    StopAllRoutines();
    Guarded(this, "OnDisable", [this] { OnDisable(); });
}

void Component::Unlist() {
    if (!_listedIn) return;
    // Swap out: every list the drawing path walks is sorted by a total key there, so order here is free.
    auto& list = _listedIn->Registry(_registry);
    if (_listedAt < list.size() && list[_listedAt] == this) {
        list[_listedAt] = list.back();
        list[_listedAt]->_listedAt = _listedAt;
        list.pop_back();
    }
    _listedIn = nullptr;
}

void Component::RunDestroy() {
    if (_destroyed) return;
    if (_enabledCalled) RunDisable();
    StopAllRoutines();
    _destroyed = true;
    if (_gameObject)
        _gameObject->TreeChanged();
    else
        GameObject::StructureChanged();
    if (_awoken) Guarded(this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::OnDestroyRequested(float delay) {
    if (Scene* s = scene()) {
        s->QueueDestroy(this, delay);
    } else {
        MarkDead();
    }
}

void Component::OnDestroyImmediate() {
    if (!_gameObject || this == _gameObject->transform()) return;  // a transform goes with its object
    RunDestroy();
    _gameObject->DetachComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!isActiveAndEnabled()) {
        LogError("Routine couldn't be started because " + OwnerName(this) + " is not active");
        return {};
    }
    auto state = routine.TakeState();
    state->owner = this;
    state->scene = scene();
    _routines.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle && handle.state()->owner == this) handle.Stop();
}

void Component::StopAllRoutines() {
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& state : routines) {
        state->owner = nullptr;
        state->Stop();
    }
}

void Component::ForgetRoutine(RoutineState* state) {
    auto it = std::find_if(_routines.begin(), _routines.end(), [state](auto& s) { return s.get() == state; });
    if (it != _routines.end()) _routines.erase(it);
}

}  // namespace engine
