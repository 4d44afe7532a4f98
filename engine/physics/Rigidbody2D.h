#pragma once
// A 2D body: moves its object by its velocity each fixed step and carries the colliders on its object and
// below. Bodies do not rotate, and the object's z is carried along untouched, so a push in the plane also
// serves objects that sit at some depth.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/WorldLink.h"

namespace engine {

class PhysicsWorld2D;

enum class BodyType2D {
    Dynamic,    // falls with gravity, is pushed by forces and stopped by solid colliders
    Kinematic,  // moves only by the velocity it is given; pushes dynamic bodies, nothing pushes it
    Static,     // never moves
};

enum class ForceMode2D {
    Force,    // spread over the next fixed step: velocity += force / mass × step
    Impulse,  // at once: velocity += force / mass
};

class Rigidbody2D final : public Cloneable<Rigidbody2D> {
public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    // Linear drag: each step the velocity is divided by (1 + drag × step).
    float drag = 0;

    Vector2 velocity() const { return _velocity; }
    // Wakes the body unless the new velocity is zero.
    void SetVelocity(Vector2 velocity);
    // Wakes the body.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // A sleeping body keeps still (velocity exactly zero) until it is pushed, given a velocity, hit by a
    // moving body or woken. Its colliders still report trigger contacts.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return _sleeping; }
    bool IsAwake() const { return !_sleeping; }

    // The body's world position in the plane.
    Vector2 position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    float InverseMass() const;

    Vector2 _velocity;
    Vector2 _force;  // gathered for the next step
    bool _sleeping = false;
    float _slowFor = 0;  // seconds spent under the sleep speed
    physics_detail::WorldLink _link;
};

}  // namespace engine
