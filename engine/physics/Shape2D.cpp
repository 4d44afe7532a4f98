/*
 * Builds circles and polygons with their bounds, and finds how deep two shapes overlap and along
 * which normal. Polygon turns its vertices counter-clockwise, and the edge normals and the point
 * test rely on that winding. Collide picks a routine by the two kinds and keeps the normal
 * pointing from its first shape to its second. SplitConvex cuts a simple outline into convex
 * pieces, the form the polygon tests need.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {
namespace {

// Shoelace sum, positive for counter-clockwise vertices and negative for clockwise ones. The
// square (0,0), (1,0), (1,1), (0,1) sums to 2, so its area is 1.
float SignedArea(const std::vector<Vector2>& v) {
    float twice = 0;
    for (size_t i = 0; i < v.size(); ++i) twice += Cross(v[i], v[(i + 1) % v.size()]);
    return twice / 2;
}

// Turns the edge a quarter clockwise, which points outward only on a counter-clockwise outline:
// the bottom edge (0,0) to (2,0) gives (0,-1). A zero-length edge gives the zero vector, which
// callers must skip.
Vector2 OutwardNormal(Vector2 from, Vector2 to) {
    Vector2 edge = to - from;
    float length = edge.Magnitude();
    return length > 0 ? Vector2{edge.y / length, -edge.x / length} : Vector2{};
}

void Project(const Shape2D& s, Vector2 axis, float& lo, float& hi) {
    lo = std::numeric_limits<float>::infinity();
    hi = -lo;
    for (Vector2 v : s.vertices) {
        float p = Dot(v, axis);
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
}

// Separating axis test over the edge normals of both polygons, valid for convex shapes only. The
// axis with the least overlap gives the contact.
std::optional<Contact2D> PolygonPolygon(const Shape2D& a, const Shape2D& b) {
    if (a.vertices.size() < 3 || b.vertices.size() < 3) return std::nullopt;
    Contact2D best{{}, std::numeric_limits<float>::infinity()};
    for (const Shape2D* owner : {&a, &b}) {
        const auto& v = owner->vertices;
        for (size_t i = 0; i < v.size(); ++i) {
            Vector2 axis = OutwardNormal(v[i], v[(i + 1) % v.size()]);
            if (axis == Vector2{}) continue;
            float loA, hiA, loB, hiB;
            Project(a, axis, loA, hiA);
            Project(b, axis, loB, hiB);
            // Shapes that merely touch count as apart, and one separating axis settles the answer.
            if (hiA <= loB || hiB <= loA) return std::nullopt;
            // The shorter way out along this axis decides which way the normal points.
            float forward = hiA - loB, backward = hiB - loA;
            // If a spans 0 to 2 and b spans 1.5 to 4, forward is 0.5 and backward is 4, so b
            // leaves soonest along the axis itself.
            if (forward < best.depth) best = {axis, forward};
            if (backward < best.depth) best = {-axis, backward};
        }
    }
    return best;
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = Dot(ab, ab);
    // The clamp keeps the point between the two ends; a segment of no length yields its start
    // instead of dividing by zero.
    float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Normal from the circle towards the polygon.
std::optional<Contact2D> CirclePolygon(const Shape2D& circle, const Shape2D& poly) {
    const auto& v = poly.vertices;
    if (v.size() < 3) return std::nullopt;
    // The largest signed distance to an edge line tells whether the centre is outside (above zero)
    // or, if inside, which edge is nearest.
    float deepest = -std::numeric_limits<float>::infinity();
    Vector2 deepestNormal;
    for (size_t i = 0; i < v.size(); ++i) {
        Vector2 n = OutwardNormal(v[i], v[(i + 1) % v.size()]);
        if (n == Vector2{}) continue;
        float s = Dot(circle.center - v[i], n);
        if (s > deepest) {
            deepest = s;
            deepestNormal = n;
        }
    }
    // With a centre 1 inside the nearest edge and radius 0.5, deepest is -1 and the depth 1.5: the
    // circle must travel that far to clear the edge.
    if (deepest <= 0) return Contact2D{-deepestNormal, circle.radius - deepest};  // centre inside
    // From outside, the nearest feature may be a corner, which no edge normal describes, so the
    // closest boundary point gives both distance and direction.
    float bestDistance = std::numeric_limits<float>::infinity();
    Vector2 closest;
    for (size_t i = 0; i < v.size(); ++i) {
        Vector2 q = ClosestOnSegment(circle.center, v[i], v[(i + 1) % v.size()]);
        float d = Vector2::Distance(q, circle.center);
        if (d < bestDistance) {
            bestDistance = d;
            closest = q;
        }
    }
    // Ruling out a zero distance also protects the division below.
    if (bestDistance >= circle.radius || bestDistance <= 0) return std::nullopt;
    return Contact2D{(closest - circle.center) / bestDistance, circle.radius - bestDistance};
}

std::optional<Contact2D> CircleCircle(const Shape2D& a, const Shape2D& b) {
    Vector2 between = b.center - a.center;
    float d = between.Magnitude();
    float reach = a.radius + b.radius;
    if (d >= reach) return std::nullopt;
    // Coinciding centres give no direction, so straight up stands in for it.
    return Contact2D{d > 0 ? between / d : Vector2{0, 1}, reach - d};
}

// Expects counter-clockwise corners; a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

Shape2D Shape2D::Polygon(std::vector<Vector2> vertices) {
    Shape2D s;
    if (SignedArea(vertices) < 0) std::reverse(vertices.begin(), vertices.end());
    s.vertices = std::move(vertices);
    if (!s.vertices.empty()) {
        s.bounds = {s.vertices[0], s.vertices[0]};
        for (Vector2 v : s.vertices) {
            s.bounds.min = {std::min(s.bounds.min.x, v.x), std::min(s.bounds.min.y, v.y)};
            s.bounds.max = {std::max(s.bounds.max.x, v.x), std::max(s.bounds.max.y, v.y)};
        }
    }
    return s;
}

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::abs(radius);
    s.bounds = {center - Vector2{s.radius, s.radius}, center + Vector2{s.radius, s.radius}};
    return s;
}

void Shape2D::Translate(Vector2 delta) {
    for (Vector2& v : vertices) v += delta;
    center += delta;
    // Shifting the bounds with the shape keeps them matching without another pass over the
    // vertices.
    bounds.min += delta;
    bounds.max += delta;
}

bool Shape2D::Contains(Vector2 p) const {
    if (kind == Kind::Circle) return Dot(p - center, p - center) <= radius * radius;
    if (vertices.size() < 3) return false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Being left of an edge or on it passes, so the border belongs to the shape. This works
        // only for a convex outline.
        if (Cross(vertices[(i + 1) % vertices.size()] - vertices[i], p - vertices[i]) < 0) return false;
    }
    return true;
}

std::optional<Contact2D> Collide(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) return CircleCircle(a, b);
    if (a.kind == K::Circle) return CirclePolygon(a, b);
    if (b.kind == K::Circle) {
        auto c = CirclePolygon(b, a);
        // CirclePolygon answers from the circle, which is b here, so the flip makes the normal run
        // from a to b again.
        if (c) c->normal = -c->normal;
        return c;
    }
    return PolygonPolygon(a, b);
}

// Gives nothing for fewer than three points or almost no area, and a convex outline back whole.
// Any other outline of n cleaned points becomes at most n - 2 triangles.
std::vector<std::vector<Vector2>> SplitConvex(const std::vector<Vector2>& polygon) {
    std::vector<Vector2> pts;
    for (Vector2 p : polygon) {
        // Repeated points would make zero-length edges, whose zero turn could hide a concave
        // corner from the convexity check below.
        if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
    }
    while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    float area = SignedArea(pts);
    if (pts.size() < 3 || std::abs(area) <= 1e-12f) return {};
    if (area < 0) std::reverse(pts.begin(), pts.end());

    bool convex = true;
    for (size_t i = 0; i < pts.size() && convex; ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
        convex = Cross(b - a, c - b) >= 0;
    }
    if (convex) return {pts};

    // Ear clipping; a corner on a straight line is dropped without a triangle of its own.
    std::vector<std::vector<Vector2>> outlines;
    // The ring holds indices into pts, so clipping a corner leaves the points themselves in place.
    std::vector<size_t> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    while (ring.size() > 3) {
        size_t m = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            Vector2 prev = pts[ring[(i + m - 1) % m]], cur = pts[ring[i]], next = pts[ring[(i + 1) % m]];
            float turn = Cross(cur - prev, next - cur);
            // A corner that turns inward cannot be an ear, as its triangle would lie outside the
            // outline.
            if (turn < 0) continue;
            bool ear = true;
            for (size_t j = 0; j < m && ear && turn > 0; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                Vector2 q = pts[ring[j]];
                // A point coinciding with a corner of the triangle would count as inside it and
                // wrongly block the ear.
                if (q == prev || q == cur || q == next) continue;
                ear = !InTriangle(q, prev, cur, next);
            }
            if (!ear) continue;
            if (turn > 0) outlines.push_back({prev, cur, next});
            // Erasing shifts the later positions, so the scan ends here and starts afresh on the
            // smaller ring.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple polygon: the rest goes as a fan below
    }
    // Normally three corners remain and this adds the last triangle; slivers of almost no area are
    // left out.
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        std::vector<Vector2> tri{pts[ring[0]], pts[ring[i]], pts[ring[i + 1]]};
        if (std::abs(SignedArea(tri)) > 1e-12f) outlines.push_back(std::move(tri));
    }
    return outlines;
}

}  // namespace engine::physics_detail
