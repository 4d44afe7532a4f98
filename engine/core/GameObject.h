#pragma once
// A node of the scene: a name, tag and layer, an active switch, children and components.
// The scene owns root objects, an object owns its children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // New objects are made through Scene::CreateObject or Instantiate, never directly.
    GameObject(Scene* scene, std::string name);
    ~GameObject() override;

    Scene* scene() const { return _scene; }
    Transform* transform() const { return _transform; }

    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Survives Scene::Reset (the engine's "do not destroy on load"); only for root objects.
    bool persistent = false;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // Adds a component made elsewhere (a clone, the component factory of loaded templates).
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first component that is a T (derived types match), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        GetComponents<T>(found);
        return found;
    }
    // The same into the caller's buffer (cleared first), so a loop that reuses it allocates nothing.
    template <class T>
    void GetComponents(std::vector<T*>& found) const {
        found.clear();
        ForEachComponent<T>([&found](T* t) { found.push_back(t); });
    }
    // Calls fn(T*) for each component that is a T, in order, without gathering them. Components added by
    // fn are not visited; fn must not remove any.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        const size_t count = _components.size();
        for (size_t i = 0; i < count && i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (auto* t = ComponentCast<T>(c); t && !c->_destroyed) fn(t);
        }
    }
    // Depth first from this object; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Turns the placement into a RectTransform (keeping the local position), as user-interface objects need.
    RectTransform* MakeRect();

    GameObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

    // Marked for destruction at the end of this frame.
    bool IsDestroying() const { return _destroying; }

    // Grows whenever, in any scene, a component is added, destroyed, enabled or disabled, or an object is
    // switched on or off or moved under another parent: a look-up up the hierarchy (a graphic's canvas)
    // can be kept until it moves.
    static std::uint64_t structureVersion();
    // The structure version of the last such change on this object or anywhere below it (a child's order
    // too): what is worked out from a subtree's shape (a canvas's drawing list) is kept while it holds.
    std::uint64_t treeStamp() const { return _treeStamp; }
    // A change here that such a list depends on but the hierarchy does not see (a nested canvas's own
    // sorting): counted as one of those changes.
    void TreeChanged();

protected:
    void OnDestroyRequested(float delay) override;
    void OnDestroyImmediate() override;

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        ForEachComponent<T>([&found](T* t) { found.push_back(t); });
        for (auto& child : _children) child->CollectInChildren<T>(found, includeInactive);
    }

    // Under construction by a template (true) or done; hooks wait while it is.
    void SetBuilding(bool building) {
        _building = building;
        TreeChanged();
    }
    void NotifyParentChanged();  // OnTransformParentChanged on every component here and below
    static void StructureChanged();

    void Attach(std::unique_ptr<Component> component);
    void Activate();    // runs Awake and OnEnable below this object, as it became active in the hierarchy
    void Deactivate();  // runs OnDisable below this object
    void RunDestroyHooks();
    void MarkTreeDead();
    void DetachComponent(Component* component);  // removes and frees one component
    std::unique_ptr<GameObject> Release();       // takes this object out of its parent or the scene roots
    std::vector<std::unique_ptr<GameObject>>& Siblings();

    Scene* _scene;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;  // [0] is the transform
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _building = false;  // under construction by a template: no hooks yet
    // activeInHierarchy as worked out at structureVersion() == _activeVersion: it is asked for every
    // component of every pass and layout, and the walk to the root showed in the frame's profile.
    mutable bool _activeCached = false;
    mutable std::uint64_t _activeVersion = 0;
    std::uint64_t _treeStamp = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
