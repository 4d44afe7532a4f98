/*
 * Keeps a body's velocity, gathered force and sleep state, and enrols the body in the scene's
 * world when it is enabled. An impulse changes the velocity at once, while a plain force only adds
 * up here for a later step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (!(velocity == Vector2{})) WakeUp();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    WakeUp();
    if (mode == ForceMode2D::Impulse) {
        _velocity += force * InverseMass();
    } else {
        _force += force;
    }
}

// Gathered force is dropped too, so nothing pushed before the sleep moves the body after it wakes.
void Rigidbody2D::Sleep() {
    _sleeping = true;
    _velocity = {};
    _force = {};
    _slowFor = 0;
}

void Rigidbody2D::WakeUp() {
    _sleeping = false;
    _slowFor = 0;
}

Vector2 Rigidbody2D::position() const {
    return Vector2(transform()->position());
}

float Rigidbody2D::InverseMass() const {
    constexpr float kLightest = 1e-4f;  // a massless body would take an infinite push
    return 1.0f / std::max(mass, kLightest);
}

void Rigidbody2D::OnEnable() {
    if (auto* world = PhysicsWorld2D::Of(scene(), true)) world->Add(this);
}

void Rigidbody2D::OnDisable() {
    if (auto* world = _link.world.Get()) world->Remove(this);
}

}  // namespace engine
