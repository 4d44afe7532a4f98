/*
 * Turns a collider's local outline into convex world-space shapes and keeps the results, so a
 * physics step can ask again at little cost. Two stores are refreshed on demand inside const
 * calls: shapes and bounds, renewed when the transform's stamp or ShapeKey() changes, and the body
 * and trigger listeners, renewed when the structure version changes. Both are refilled in place,
 * so a returned reference shows new contents after such a change. Enabling lists the collider in
 * its scene's physics world; disabling takes it out again.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::Shape2D;

Rigidbody2D* Collider2D::attachedRigidbody() const {
    const std::uint64_t version = GameObject::structureVersion();
    if (_found.bodyVersion == version) return _found.body;
    Rigidbody2D* body = gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
    // A switched-off body is kept as null, so that answer also holds until the version moves.
    _found.body = body && body->isActiveAndEnabled() ? body : nullptr;
    _found.bodyVersion = version;
    return _found.body;
}

const std::vector<std::pair<Component*, TriggerListener2D*>>& Collider2D::TriggerListeners() const {
    const std::uint64_t version = GameObject::structureVersion();
    if (_found.listenersVersion == version) return _found.listeners;
    auto& found = _found.listeners;
    found.clear();
    auto collect = [&found](const GameObject* object) {
        object->ForEachComponent<Component>([&found](Component* c) {
            if (auto* l = ComponentCast<TriggerListener2D>(c); l && c->isActiveAndEnabled())
                found.emplace_back(c, l);
        });
    };
    if (gameObject()) collect(gameObject());
    // The object test keeps a body on the collider's own object from having its listeners
    // collected twice.
    if (Rigidbody2D* body = attachedRigidbody(); body && body->gameObject() != gameObject())
        collect(body->gameObject());
    _found.listenersVersion = version;
    // Listener code may change the structure and refill this list, so PhysicsWorld2D::Report
    // copies it before calling more than one.
    return found;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    const auto& shapes = KeptWorldShapes();
    return std::any_of(shapes.begin(), shapes.end(),
                       [&](const Shape2D& s) { return s.Contains(worldPoint); });
}

void Collider2D::Keep() const {
    const std::uint64_t stamp = transform()->worldStamp();
    const auto key = ShapeKey();
    // Stamp 0 never counts as a match, since it is also the value _keptStamp starts with.
    if (_keptStamp == stamp && _keptKey == key && stamp != 0) return;
    _kept = WorldShapes();
    _keptStamp = stamp;
    _keptKey = key;
    // Without shapes the old bounds stay; Simulate tests for an empty list before it reads them.
    if (_kept.empty()) return;
    _keptBounds = _kept[0].bounds;
    for (const auto& s : _kept) {
        _keptBounds.min = {std::min(_keptBounds.min.x, s.bounds.min.x),
                           std::min(_keptBounds.min.y, s.bounds.min.y)};
        _keptBounds.max = {std::max(_keptBounds.max.x, s.bounds.max.x),
                           std::max(_keptBounds.max.y, s.bounds.max.y)};
    }
}

const std::vector<Shape2D>& Collider2D::KeptWorldShapes() const {
    Keep();
    return _kept;
}

const physics_detail::Bounds2D& Collider2D::KeptWorldBounds() const {
    Keep();
    return _keptBounds;
}

namespace {
// Comparing bits lets a NaN match itself, where a float comparison would rebuild the shapes on
// every call.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}
}  // namespace

std::array<std::uint32_t, 5> BoxCollider2D::ShapeKey() const {
    return {1, Bits(offset.x), Bits(offset.y), Bits(size.x), Bits(size.y)};
}

std::array<std::uint32_t, 5> CircleCollider2D::ShapeKey() const {
    return {2, Bits(offset.x), Bits(offset.y), Bits(radius), 0};
}

std::array<std::uint32_t, 5> PolygonCollider2D::ShapeKey() const {
    // The generation stands in for the points, so the key keeps its fixed size however long the
    // outline is.
    return {3, Bits(offset.x), Bits(offset.y), _pointsGeneration, 0};
}

void Collider2D::OnEnable() {
    if (auto* world = PhysicsWorld2D::Of(scene(), true)) world->Add(this);
}

void Collider2D::OnDisable() {
    // Goes through the stored link, so no world is looked up or created just to leave it.
    if (auto* world = _link.world.Get()) world->Remove(this);
}

std::vector<Shape2D> BoxCollider2D::WorldShapes() const {
    Vector2 half = size / 2;
    std::vector<Vector2> corners;
    for (Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                           Vector2{-half.x, half.y}}) {
        corners.push_back(Vector2(transform()->TransformPoint(offset + corner)));
    }
    return {Shape2D::Polygon(std::move(corners))};
}

std::vector<Shape2D> CircleCollider2D::WorldShapes() const {
    Vector3 scale = transform()->lossyScale();
    // Size only, not sign: radius 0.5 under scale (2, -3) gives 1.5.
    float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return {Shape2D::Circle(Vector2(transform()->TransformPoint(offset)), r)};
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    _convexShapes = physics_detail::SplitConvex(_points);
    // Without this step, Keep() would go on returning the old outline while the transform stands
    // still.
    ++_pointsGeneration;
}

std::vector<Shape2D> PolygonCollider2D::WorldShapes() const {
    std::vector<Shape2D> shapes;
    shapes.reserve(_convexShapes.size());
    for (const auto& outline : _convexShapes) {
        std::vector<Vector2> world;
        world.reserve(outline.size());
        for (Vector2 p : outline) world.push_back(Vector2(transform()->TransformPoint(offset + p)));
        shapes.push_back(Shape2D::Polygon(std::move(world)));
    }
    return shapes;
}

}  // namespace engine
