#pragma once
// 2D colliders: the shapes the physics stops bodies with, reports trigger contacts for, finds at a point
// and presses under the pointer. A collider follows its object's transform (position, rotation about z,
// scale up the hierarchy) and belongs to the nearest body on its object or above it, if any. It takes part
// while it is enabled and its object is active; its tag and layer are its object's.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/WorldLink.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld2D;
class TriggerListener2D;

class Collider2D : public Component {
public:
    // Shift of the shape from the object's origin, in the object's local units.
    Vector2 offset;
    // A trigger reports overlaps and stops nothing.
    bool isTrigger = false;
    // Surface of a solid: two touching colliders use the root of the product of their frictions and the
    // larger of their bounciness values. No bounce unless asked for.
    float friction = 0.4f;
    float bounciness = 0;

    const std::string& tag() const { return gameObject()->tag; }
    int layer() const { return gameObject()->layer; }
    // The enabled body on this object or the nearest above it; nullptr when it has none.
    Rigidbody2D* attachedRigidbody() const;

    // Whether the world point lies inside the shape (edges included).
    bool OverlapPoint(Vector2 worldPoint) const;

    // The shape in world space as convex shapes.
    virtual std::vector<physics_detail::Shape2D> WorldShapes() const = 0;
    // The same, kept while the object's map and the shape stay as they were: most colliders of a room never
    // move, and the physics asks for every one each step. Good until the next change of either.
    const std::vector<physics_detail::Shape2D>& KeptWorldShapes() const;
    // Their bounds together (meaningless when there are none).
    const physics_detail::Bounds2D& KeptWorldBounds() const;

protected:
    // What the shape is made of besides the transform (offset, size, radius, a points generation).
    virtual std::array<std::uint32_t, 5> ShapeKey() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    physics_detail::WorldLink _link;
    void Keep() const;
    mutable std::vector<physics_detail::Shape2D> _kept;
    mutable physics_detail::Bounds2D _keptBounds;
    mutable std::uint64_t _keptStamp = 0;
    mutable std::array<std::uint32_t, 5> _keptKey{};
    // The body and the trigger listeners (on this object and the body's) as found at a structure version
    // (GameObject::structureVersion): every step asks for them for each collider and each touching pair,
    // and only an added, removed or switched component or a moved object changes the answer. A copy
    // starts without them.
    struct Found {
        Found() = default;
        Found(const Found&) {}
        Found& operator=(const Found&) { return *this = Found(); }
        Found& operator=(Found&&) = default;
        std::uint64_t bodyVersion = 0, listenersVersion = 0;
        Rigidbody2D* body = nullptr;
        std::vector<std::pair<Component*, TriggerListener2D*>> listeners;
    };
    mutable Found _found;
    const std::vector<std::pair<Component*, TriggerListener2D*>>& TriggerListeners() const;
};

class BoxCollider2D final : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vector2 size{1, 1};
    std::vector<physics_detail::Shape2D> WorldShapes() const override;

protected:
    std::array<std::uint32_t, 5> ShapeKey() const override;
};

class CircleCollider2D final : public Cloneable<CircleCollider2D, Collider2D> {
public:
    // Scaled by the larger of the object's x and y scales.
    float radius = 0.5f;
    std::vector<physics_detail::Shape2D> WorldShapes() const override;

protected:
    std::array<std::uint32_t, 5> ShapeKey() const override;
};

// Any simple polygon, convex or not, in the object's local units; a concave one is split into triangles
// once when its points are set.
class PolygonCollider2D final : public Cloneable<PolygonCollider2D, Collider2D> {
public:
    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    std::vector<physics_detail::Shape2D> WorldShapes() const override;

protected:
    std::array<std::uint32_t, 5> ShapeKey() const override;

private:
    std::uint32_t _pointsGeneration = 1;
    std::vector<Vector2> _points;
    std::vector<std::vector<Vector2>> _convexShapes;
};

}  // namespace engine
