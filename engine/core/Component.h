#pragma once
// Base of everything attached to a scene object. Each hook says when the frame loop calls it;
// a component overrides only the hooks it needs.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Routine;
class RoutineHandle;
struct RoutineState;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    Scene* scene() const;

    // A behaviour's own switch; a disabled component gets no updates and no enable hook.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Makes a copy for instantiating a copied object; components that can be copied override it
    // (see Cloneable). The default gives none, and the copy goes without this component.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Runs `routine` at once up to its first wait; it is stopped when this component is disabled or
    // destroyed. Starting on a component that is not active and enabled does nothing and gives an empty
    // handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

protected:
    // Puts this component on its scene's list `registry` (Scene::RegistryOf<Base>()) for as long as it is
    // active and enabled, so the frame loop walks that list instead of searching the scene. One list each;
    // called from the constructor of the kind that is listed.
    void ListIn(int registry) { _registry = registry; }

    // Once, when the object is first active in the hierarchy (or at once when added to an active object).
    virtual void Awake() {}
    // Each time the component becomes enabled and active, right after Awake the first time.
    virtual void OnEnable() {}
    // Once, before the first update of the frame that follows its creation.
    virtual void Start() {}
    // Once per fixed step (Time::fixedDeltaTime of scaled time), before the frame's updates.
    // The scene calls these three only on components that override them: the empty defaults take
    // their component off the pass's list the first time they run. Do not call them from an override.
    virtual void FixedUpdate();
    // Once per frame.
    virtual void Update();
    // Once per frame, after every Update and the routines that wait on time or frames.
    virtual void LateUpdate();
    // Each time the component stops being enabled and active, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, when the component or its object is destroyed (only if Awake ran).
    virtual void OnDestroy() {}
    // When the application gains or loses focus.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // After this object or one above it moved under another parent (Transform::SetParent).
    virtual void OnTransformParentChanged() {}

    void OnDestroyRequested(float delay) override;
    void OnDestroyImmediate() override;

private:
    friend class GameObject;
    friend class Scene;
    friend struct RoutineState;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    void ForgetRoutine(RoutineState* state);
    void Unlist();
    void Quiet(unsigned pass);

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;
    bool _destroyed = false;
    unsigned char _quiet = 0;    // the update passes (bits by Scene::Pass) it does not override
    int _registry = -1;          // the scene list it joins while active and enabled; -1: none
    Scene* _listedIn = nullptr;  // the scene whose list holds it now
    std::size_t _listedAt = 0;   // its place there
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

// Gives a component a Clone that copies it with its copy constructor. References it holds to other
// objects are copied as they are, not remapped onto the copy.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
