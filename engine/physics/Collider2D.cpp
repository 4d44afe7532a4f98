#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::Shape2D;

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* body = gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    auto shapes = WorldShapes();
    return std::any_of(shapes.begin(), shapes.end(),
                       [&](const Shape2D& s) { return s.Contains(worldPoint); });
}

void Collider2D::OnEnable() {
    if (auto* world = PhysicsWorld2D::Of(scene(), true)) world->Add(this);
}

void Collider2D::OnDisable() {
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
    float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return {Shape2D::Circle(Vector2(transform()->TransformPoint(offset)), r)};
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    _convexShapes = physics_detail::SplitConvex(_points);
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
