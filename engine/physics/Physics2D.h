#pragma once
// The scene's 2D physics world and what components hear from it.
//
// Each fixed step, after every FixedUpdate of that step and before the routines waiting for a fixed step:
//   1. awake bodies gain gravity, gathered forces and drag, and move by their velocity;
//   2. solid colliders push dynamic bodies out of one another, stopping them along the contact (no bounce
//      unless a collider has bounciness) with friction across it;
//   3. a dynamic body slower than the sleep speed for the sleep time falls asleep, its velocity exactly zero;
//   4. trigger contacts are reported: enter in the step an overlap begins, stay in every later step while
//      it lasts, exit in the step it ends. Any pair with a trigger counts, bodies or none, sleeping or not.
// Colliders of one body (or, without a body, of one object) never meet each other. Pairs go in the order
// the colliders were created, so every client reports the same contacts in the same order.
//
// The world lives on a persistent root object named "Physics2D", made when the first collider or body is
// enabled.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Routine;
class Scene;

// Implemented by components that want the trigger contacts of the colliders on their object, or of the
// colliders carried by the body on their object. Only active and enabled components hear them.
class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    // Also at once when either collider is disabled, its object deactivated or destroyed.
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
};

// Implemented by components that answer presses of the primary pointer on the colliders of their object
// (or of the body on their object), fed through Physics2D::PointerDown and PointerUp.
class PressListener2D {
public:
    virtual ~PressListener2D() = default;
    // The pointer went down over the collider.
    virtual void OnPressed() {}
    // The press that began on the collider ended over that same collider; a release elsewhere says nothing.
    virtual void OnReleasedOver() {}
};

struct Physics2DSettings {
    Vector2 gravity{0, -9.81f};
    // A dynamic body slower than sleepSpeed (units per second) for timeToSleep seconds falls asleep.
    float sleepSpeed = 0.01f;
    float timeToSleep = 0.5f;
    // Passes over the solid contacts per step; more settle stacks and corners better.
    int solverIterations = 4;
};

class PhysicsWorld2D final : public Component {
public:
    // The scene's world; made on demand when `create` (never while the scene is torn down).
    static PhysicsWorld2D* Of(Scene* scene, bool create);

    Physics2DSettings settings;

    // One step of `dt` seconds; the world runs it itself after each fixed pass.
    void Simulate(float dt);

    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask) const;
    Collider2D* PointerDown(Vector2 worldPoint);
    void PointerUp(Vector2 worldPoint);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool IsLayerCollisionIgnored(int layerA, int layerB) const;

protected:
    void OnEnable() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct TriggerPair {
        Ref<Collider2D> first, second;  // first is the older collider
        int64_t firstOrder = 0, secondOrder = 0;
    };
    enum class Contact { Enter, Stay, Exit };

    Routine StepEachFixedStep();
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Report(const TriggerPair& pair, Contact contact);
    bool Lists(const Collider2D* collider) const;

    std::vector<Ref<Collider2D>> _colliders;
    std::vector<Ref<Rigidbody2D>> _bodies;
    std::vector<TriggerPair> _touching;  // ordered by (firstOrder, secondOrder)
    Ref<Collider2D> _pressed;
    std::array<uint32_t, 32> _ignoredLayers{};
};

// The current scene's world, for the game's calls.
class Physics2D {
public:
    static constexpr int AllLayers = -1;

    static Physics2DSettings& settings();

    // Every collider that contains the world point (triggers too), front first: by the z of the collider's
    // object, smaller z (nearer the camera) first, then in the order the colliders were created.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);

    // The primary pointer went down at this world point, whatever user interface lies above it (callers ask
    // about that themselves). The first collider of OverlapPointAll that has a PressListener2D is pressed
    // and told; colliders without one let the press through. Returns the pressed collider or nullptr.
    static Collider2D* PointerDown(Vector2 worldPoint);
    // The primary pointer went up at this world point: the pressed collider hears OnReleasedOver when the
    // point lies over it. Either way the press is over.
    static void PointerUp(Vector2 worldPoint);

    // Solid and trigger contacts between the two layers (0 to 31) are left out.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
