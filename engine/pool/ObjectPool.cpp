/*
 * Reuses template instances through a component that lives in the current scene. Spawning goes
 * through Take, which revives the most recently returned live instance of a template or builds a
 * new one. Despawn leads to GiveBack, at once or later from Update. Both directions share one
 * record per instance, whose idle flag and counter decide whether a give-back still applies.
 * Enable and disable hooks run in the middle of these steps, so that record is updated before the
 * object is switched on or off.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"

namespace engine::pool {
namespace {

// The template's own placement, read from its first instance before any hook could move it.
struct Placement {
    Vector3 position;
    Vector3 scale = Vector3::One();
    float rotation = 0;
    bool active = true;
    bool known = false;
};

struct Kind {
    Template templ;  // keeps the identity alive, so no other template can take over its key
    Placement placement;
    // Used as a stack. An instance destroyed while waiting stays here as an empty reference until
    // Take pops and skips it.
    std::vector<Ref<GameObject>> idle;
};

struct Instance {
    const void* kind = nullptr;
    unsigned long long handout = 0;  // counts hand-outs, so a delayed give-back knows its own
    bool idle = false;
};

struct PendingDespawn {
    Ref<GameObject> object;
    unsigned long long handout;
    double at;
};

class ObjectPool final : public Component {
public:
    std::unordered_map<const void*, Kind> kinds;
    std::unordered_map<int32_t, Instance> instances;
    std::vector<PendingDespawn> pending;
    unsigned long long handouts = 0;

    Instance* Find(const GameObject* object) {
        auto it = instances.find(object->GetInstanceID());
        return it == instances.end() ? nullptr : &it->second;
    }

    void GiveBack(GameObject* object) {
        Instance* instance = Find(object);
        if (!instance) {
            Object::Destroy(object);
            return;
        }
        // A second entry in the idle list would let one object be handed out to two callers.
        if (instance->idle) return;
        // Set before the disable hooks run, so a hook that despawns this object again returns
        // early. Raising the counter also voids delayed give-backs recorded earlier.
        instance->idle = true;
        ++instance->handout;
        // Copied now because the record is erased if a disable hook destroys the object, which
        // would leave `instance` dangling.
        const void* kind = instance->kind;
        Ref<GameObject> ref(object);
        // The disable hooks still see the object under its old parent; it moves beneath the pool
        // afterwards.
        object->SetActive(false);
        if (!ref || object->IsDestroying()) return;  // a disable hook destroyed it
        object->transform()->SetParent(transform(), false);
        kinds[kind].idle.push_back(ref);
    }

protected:
    void Update() override {
        if (pending.empty()) return;
        double now = Time::time();
        std::vector<PendingDespawn> due;
        // Due entries leave `pending` before the first is handled, because a disable hook may call
        // Despawn and append to that list. An entry whose time equals `now` is due.
        auto keep = std::partition(pending.begin(), pending.end(),
                                   [now](const PendingDespawn& p) { return p.at > now; });
        due.assign(keep, pending.end());
        pending.erase(keep, pending.end());
        for (auto& p : due) {
            GameObject* object = p.object.Get();
            if (!object) continue;
            Instance* instance = Find(object);
            // Example: a fresh instance has counter 0, and a delayed give-back stores that 0. An
            // immediate despawn makes it 1 and the next spawn 2, so the old entry no longer
            // matches and is dropped.
            if (!instance || instance->idle || instance->handout != p.handout) continue;
            GiveBack(object);
        }
    }
};

Ref<ObjectPool> g_pool;

ObjectPool* Pool(bool create) {
    Scene* scene = Scene::Current();
    if (!scene) {
        if (create) throw std::logic_error("The object pool needs a running scene");
        return nullptr;
    }
    // The cached pool serves only while it belongs to the current scene. Otherwise the scene is
    // searched before a new pool is made.
    if (g_pool && g_pool->scene() == scene) return g_pool.Get();
    g_pool = scene->FindObjectOfType<ObjectPool>();
    if (g_pool || !create) return g_pool.Get();
    GameObject* root = scene->CreateObject("ObjectPool");
    root->persistent = true;
    g_pool = root->AddComponent<ObjectPool>();
    return g_pool.Get();
}

GameObject* Take(const Template& templ, Transform* parent, const Vector3* local, const Vector3* world) {
    ObjectPool* pool = Pool(true);
    const void* key = templ.Identity();
    // References to unordered_map elements survive rehashing, so `kind` stays valid when a nested
    // spawn adds another template.
    Kind& kind = pool->kinds[key];
    if (!kind.templ) kind.templ = templ;

    while (!kind.idle.empty()) {
        Ref<GameObject> ref = kind.idle.back();
        kind.idle.pop_back();
        GameObject* object = ref.Get();
        if (!object || object->IsDestroying()) continue;
        Transform* t = object->transform();
        t->SetParent(parent, false);
        t->SetLocalRotationZ(kind.placement.rotation);
        t->SetLocalScale(kind.placement.scale);
        // A world position is applied after the parent is set, because the matching local position
        // depends on that parent.
        if (world) {
            t->SetPosition(*world);
        } else {
            t->SetLocalPosition(local ? *local : kind.placement.position);
        }
        Instance& instance = pool->instances[object->GetInstanceID()];
        // Cleared before SetActive, so an enable hook may already give the object back.
        instance.idle = false;
        ++instance.handout;
        object->SetActive(kind.placement.active);
        return object;
    }

    Placement& placement = kind.placement;
    // The builder keeps `templ` by reference and `local` as a pointer, so it may run only while
    // this call lasts.
    Template placed(templ.name(), [&templ, &placement, local, pool, key](GameObject& root) {
        if (templ) templ.Build(root);
        // Read before `local` is applied: a template built at x = 0 and first spawned at local x =
        // 5 keeps 0 as its default.
        if (!placement.known) {
            Transform* t = root.transform();
            placement = {t->localPosition(), t->localScale(), t->localRotationZ(), root.activeSelf(), true};
        }
        if (local) root.transform()->SetLocalPosition(*local);
        // Known before any hook runs, so even an enable hook may give it back.
        pool->instances[root.GetInstanceID()] = Instance{key, 0, false};
        // The pool may go away before the object does, so the callback holds a Ref and a copied
        // id.
        root.AddDestroyedCallback([ref = Ref<ObjectPool>(pool), id = root.GetInstanceID()] {
            if (ObjectPool* p = ref.Get()) p->instances.erase(id);
        });
    });
    Scene* scene = pool->scene();
    GameObject* object =
        world ? scene->Instantiate(placed, *world, parent) : scene->Instantiate(placed, parent);
    return object;
}

}  // namespace

GameObject* Spawn(const Template& templ, Transform* parent) {
    return Take(templ, parent, nullptr, nullptr);
}

GameObject* Spawn(const Template& templ, Transform* parent, Vector3 localPosition) {
    return Take(templ, parent, &localPosition, nullptr);
}

GameObject* Spawn(const Template& templ, Vector3 worldPosition, Transform* parent) {
    return Take(templ, parent, nullptr, &worldPosition);
}

void Despawn(GameObject* object, float delay) {
    if (!IsAlive(object) || object->IsDestroying()) return;
    ObjectPool* pool = Pool(false);
    Instance* instance = pool ? pool->Find(object) : nullptr;
    if (!instance) {
        Object::Destroy(object, delay);
        return;
    }
    if (instance->idle) return;
    // With several delayed calls the earliest wins: at time 10, delays 2 and 5 give the object
    // back in the first update from 12 on, and the entry for 15 is then stale.
    if (delay > 0) {
        pool->pending.push_back({Ref<GameObject>(object), instance->handout, Time::time() + delay});
    } else {
        pool->GiveBack(object);
    }
}

void DespawnChildren(Transform* parent) {
    if (!parent) return;
    // Collected first, because giving a child back moves it to another parent and shifts the
    // indices. A Ref turns empty if a hook destroys a sibling.
    std::vector<Ref<GameObject>> children;
    for (int i = parent->childCount() - 1; i >= 0; --i)
        children.emplace_back(parent->GetChild(i)->gameObject());
    for (auto& child : children) {
        if (child) Despawn(child.Get());
    }
}

// Stays true while a delayed give-back is pending, since the idle flag changes only in GiveBack.
bool IsSpawned(const GameObject* object) {
    if (!IsAlive(object)) return false;
    ObjectPool* pool = Pool(false);
    const Instance* instance = pool ? pool->Find(object) : nullptr;
    return instance && !instance->idle;
}

int IdleCount(const Template& templ) {
    ObjectPool* pool = Pool(false);
    if (!pool) return 0;
    // Uses find, so asking about a template that was not spawned adds no entry.
    auto it = pool->kinds.find(templ.Identity());
    if (it == pool->kinds.end()) return 0;
    return static_cast<int>(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                                          [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

}  // namespace engine::pool
