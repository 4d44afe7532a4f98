#pragma once
// The scene: root objects, look-ups, instantiation, deferred destruction and the frame loop.
//
// One frame (Step) runs, in order: posted main-thread work, pending Starts, fixed steps (each FixedUpdate
// pass followed by the routines waiting for a fixed step), pending Starts, Update, routines waiting on
// time, frames or predicates, LateUpdate, the drawing hooks, routines waiting for the end of the frame,
// then the destroys that came due.
//
// The rule for whoever writes a per-frame or per-message path: hold references, never search. The
// Find* calls below walk the whole scene and are for code that runs once (start-up, a page change); a
// path that runs every frame or for every server message keeps a Ref to what it found (FoundRef does it)
// and the engine keeps lists of what it draws (RegistryOf, Listed). searchCount() counts every
// whole-scene walk, in every build, so a test can pin a steady frame at none.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

struct RoutineState;
struct Wait;

// How to make an object tree: a function that fills a fresh root object, or a copy of an existing object.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build)
        : _name(std::move(name)),
          _build(build ? std::make_shared<const Builder>(std::move(build)) : nullptr) {}
    // Copies `original` with its children and every component that can be cloned, as it is when
    // instantiated. The original must outlive the template.
    static Template CopyOf(const GameObject& original);

    const std::string& name() const { return _name; }
    explicit operator bool() const { return _build != nullptr; }
    void Build(GameObject& root) const { (*_build)(root); }
    // Copies of a template share one identity (the object pool keys its instances by it); null when empty.
    const void* Identity() const { return _build.get(); }

private:
    std::string _name;
    std::shared_ptr<const Builder> _build;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that static engine calls (Time, Destroy, singletons) act on; the newest live one.
    static Scene* Current();

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // A new object from the template under `parent` (nullptr: a root), keeping the template's local
    // placement.
    GameObject* Instantiate(const Template& templ, Transform* parent = nullptr);
    // The same, placed at a world position.
    GameObject* Instantiate(const Template& templ, Vector3 worldPosition, Transform* parent = nullptr);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }

    // The first component of type T on an active object, depth first through the roots; nullptr when none.
    // Walks the whole scene: never on a per-frame or per-message path (see FoundRef).
    template <class T>
    T* FindObjectOfType() const {
        ++_searches;
        for (auto& root : _roots) {
            if (auto* t = root->GetComponentInChildren<T>(false)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        ++_searches;
        std::vector<T*> found;
        for (auto& root : _roots) {
            auto part = root->GetComponentsInChildren<T>(false);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }
    // The first active object with this name. Walks the whole scene too.
    GameObject* Find(std::string_view name) const;

    // How many whole-scene walks (the Find* calls) this scene has made; cheap, kept in every build.
    std::uint64_t searchCount() const { return _searches; }
    // Changes whenever a component may have become findable (attached to an active object, or its
    // object became active), so a search that found nothing need not run again until it moves.
    std::uint64_t findableVersion() const { return _findable; }
    // Unique among the scenes of the process, unlike the address, which a new scene may reuse.
    std::uint64_t serial() const { return _serial; }

    // The list of components of kind T (a base that calls ListIn(RegistryOf<T>())) that are active and
    // enabled now, in no particular order.
    template <class T>
    static int RegistryOf() {
        static const int id = NextRegistryId();
        return id;
    }
    template <class T, class Fn>
    void ForEachListed(Fn fn) const {
        const int id = RegistryOf<T>();
        if (id >= static_cast<int>(_registries.size())) return;
        for (Component* c : _registries[static_cast<size_t>(id)]) fn(static_cast<T*>(c));
    }
    template <class T>
    std::vector<T*> Listed() const {
        std::vector<T*> out;
        ForEachListed<T>([&out](T* t) { out.push_back(t); });
        return out;
    }
    // Changes whenever a component joins or leaves the list of kind T, so what is derived from the list
    // (the drawing order) can be kept until it does.
    template <class T>
    std::uint64_t ListedVersion() const {
        const int id = RegistryOf<T>();
        return id < static_cast<int>(_registryVersions.size()) ? _registryVersions[static_cast<size_t>(id)]
                                                               : 0;
    }

    // State a system above the engine core keeps per scene (the drawing order's cache): one T per scene,
    // made on first use, gone with the scene.
    template <class T>
    T& Kept() const {
        static const int id = NextKeptId();
        if (id >= static_cast<int>(_kept.size())) _kept.resize(static_cast<size_t>(id) + 1);
        auto& slot = _kept[static_cast<size_t>(id)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // The update passes; each keeps its list of the components that override it, in hierarchy order,
    // rebuilt only after something may have joined or moved (a start, an enable, a new parent or place).
    static constexpr int kFixedPass = 0, kUpdatePass = 1, kLatePass = 2;

    // True while the scene is being destroyed; nothing new should be made in it then.
    bool IsTearingDown() const { return _tearingDown; }

    // Destroys every root object that is not persistent, at once.
    void Reset();

    // Runs one frame of `delta` real seconds.
    void Step(float delta);
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }

    // Called once a frame between LateUpdate and the end of the frame; returns an id for RemoveDrawHook.
    int AddDrawHook(std::function<void()> hook);
    void RemoveDrawHook(int id);

    void SetApplicationFocus(bool hasFocus);

    const std::shared_ptr<MainThreadDispatcher>& dispatcher() const { return _dispatcher; }

    // Routine scheduling, for the routine and task machinery.
    void Schedule(const std::shared_ptr<RoutineState>& state, const Wait& wait);
    // Resumes `resume` once after the next frame's updates, or when `ready` holds at that point or later.
    void ScheduleCallback(std::function<bool()> ready, std::function<void()> resume);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Object;

    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    struct Callback {
        std::function<bool()> ready;
        std::function<void()> resume;
        long long frame;
    };
    struct DrawHook {
        int id;
        std::function<void()> hook;
    };

    static int NextRegistryId();
    static int NextKeptId();
    std::vector<Component*>& Registry(int id) {
        if (id >= static_cast<int>(_registries.size())) {
            _registries.resize(static_cast<size_t>(id) + 1);
            _registryVersions.resize(static_cast<size_t>(id) + 1);
        }
        ++_registryVersions[static_cast<size_t>(id)];  // callers take it to add or remove
        return _registries[static_cast<size_t>(id)];
    }
    void MarkFindable() { ++_findable; }
    void PassesChanged() { ++_passesVersion; }

    void RunPendingStarts();
    template <class Hook>
    void ForEachActive(Hook hook);
    template <class Hook>
    void RunPass(int pass, Hook hook);
    void CollectPass(int pass, std::vector<Ref<Component>>& out) const;
    void RunFixedRoutines();
    void RunFrameRoutines();
    void RunEndOfFrameRoutines();
    void RunCallbacks();
    void RunDestroys(bool all);
    void QueueDestroy(Object* target, float delay);
    void DestroyNow(GameObject* object);
    GameObject* Adopt(std::unique_ptr<GameObject> object, Transform* parent);

    TimeState _time;
    double _fixedAccumulator = 0;
    // Before the roots, so it outlives the components that leave it as they die.
    std::vector<std::vector<Component*>> _registries;
    std::vector<std::uint64_t> _registryVersions;
    mutable std::uint64_t _searches = 0;
    std::uint64_t _findable = 0;
    std::uint64_t _serial;
    std::vector<std::unique_ptr<GameObject>> _roots;
    struct PassList {
        std::vector<Ref<Component>> targets;
        std::uint64_t version = ~std::uint64_t{0};
        bool running = false;
    };
    PassList _passes[3];
    std::uint64_t _passesVersion = 0;
    std::vector<Ref<Component>> _pendingStarts;
    // The room a batch of starts ran in, handed back to the queue: a frame that wakes cells grows none.
    std::vector<Ref<Component>> _spareStarts;
    std::vector<PendingDestroy> _destroys;
    std::vector<std::shared_ptr<RoutineState>> _fixedWaits, _frameWaits, _endWaits;
    std::vector<Callback> _callbacks;
    std::vector<DrawHook> _drawHooks;
    int _nextDrawHook = 1;
    std::shared_ptr<MainThreadDispatcher> _dispatcher = std::make_shared<MainThreadDispatcher>();
    Scene* _previous = nullptr;
    bool _tearingDown = false;
    mutable std::vector<std::shared_ptr<void>> _kept;  // last: what it holds may point at the objects
};

// What a search of the current scene found, kept: found again only when it is gone, no longer active in
// the hierarchy, or in another scene, and a miss is searched again only once something may have become
// findable. The pattern for controllers and rows that run per frame or per message.
template <class T>
class FoundRef {
public:
    T* Get() {
        Scene* scene = Scene::Current();
        if (!scene) return nullptr;
        if (T* t = _found.Get();
            t && t->gameObject() && t->gameObject()->scene() == scene && t->gameObject()->activeInHierarchy())
            return t;
        if (_missed && _serial == scene->serial() && _version == scene->findableVersion()) return nullptr;
        T* t = scene->template FindObjectOfType<T>();
        _found = t;
        _missed = t == nullptr;
        _serial = scene->serial();
        _version = scene->findableVersion();
        return t;
    }

private:
    Ref<T> _found;
    bool _missed = false;
    std::uint64_t _serial = 0;
    std::uint64_t _version = 0;
};

}  // namespace engine
