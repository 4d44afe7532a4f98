#pragma once
// The link from a collider or body to the physics world that lists it.

#include "engine/core/Object.h"

namespace engine {

class PhysicsWorld2D;

namespace physics_detail {
// A copy starts unlisted: a copied collider or body is listed by its own enable, never by its original's.
struct WorldLink {
    Ref<PhysicsWorld2D> world;
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) { return *this; }
};
}  // namespace physics_detail

}  // namespace engine
