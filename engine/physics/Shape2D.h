#pragma once
// World-space geometry of the 2D physics: every collider becomes one or more convex shapes (a convex
// polygon or a circle), so one overlap test serves boxes, circles and concave polygons alike.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics_detail {

struct Bounds2D {
    Vector2 min, max;
    bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

struct Shape2D {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> vertices;  // polygon: convex, counter-clockwise
    Vector2 center;                 // circle
    float radius = 0;
    Bounds2D bounds;

    static Shape2D Polygon(std::vector<Vector2> vertices);  // any winding; made counter-clockwise
    static Shape2D Circle(Vector2 center, float radius);
    void Translate(Vector2 delta);
    bool Contains(Vector2 point) const;  // boundary included
};

// How two overlapping shapes sit: `normal` (unit) points from the first towards the second, `depth` is how
// far they must move apart along it. None when they only touch or are apart.
struct Contact2D {
    Vector2 normal;
    float depth = 0;
};
std::optional<Contact2D> Collide(const Shape2D& a, const Shape2D& b);

// Splits a simple polygon (either winding) into convex shapes: itself when it is convex, else triangles.
// Fewer than three distinct corners give nothing.
std::vector<std::vector<Vector2>> SplitConvex(const std::vector<Vector2>& polygon);

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace engine::physics_detail
