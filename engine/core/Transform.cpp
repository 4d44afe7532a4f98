/*
 * Places objects in a tree: each transform stores values relative to its parent and caches a
 * local-to-world map that is rebuilt on demand. Setters change the local values and mark the
 * object and its descendants stale; the next read of the map refreshes ancestors first, then
 * composes downwards. The opposite direction, world to local, uses no cached map but undoes the
 * levels one by one from the root. RectTransform derives its size and its local x and y from
 * anchors, pivot and the parent's rect, and shares the same stale flag.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformPoints.h"

namespace engine {
namespace {
Vector3 RotateZ(Vector3 p, float degrees) {
    if (degrees == 0) return p;
    float r = degrees * math::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale flattens an axis, so no original coordinate can be recovered; the inverse then
// yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

// Scale, then rotate about z, then move: the order TransformPoint has always used.
LocalToWorld LocalMap(Vector3 position, Vector3 scale, float degrees) {
    LocalToWorld m;
    double c = 1, s = 0;
    if (degrees != 0) {
        double r = static_cast<double>(degrees) * (3.14159265358979323846 / 180.0);
        c = std::cos(r);
        s = std::sin(r);
    }
    // (xx, xy) is where the local x axis lands and (yx, yy) where y lands. With scale (2, 3) and
    // 90 degrees they are about (0, 2) and (-3, 0), so the point (1, 0) goes to (0, 2) before the
    // move.
    m.xx = c * scale.x;
    m.xy = s * scale.x;
    m.yx = -s * scale.y;
    m.yy = c * scale.y;
    m.zz = scale.z;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
}

// `outer` after `inner`.
LocalToWorld Compose(const LocalToWorld& outer, const LocalToWorld& inner) {
    LocalToWorld m;
    m.xx = outer.xx * inner.xx + outer.yx * inner.xy;
    m.xy = outer.xy * inner.xx + outer.yy * inner.xy;
    m.yx = outer.xx * inner.yx + outer.yx * inner.yy;
    m.yy = outer.xy * inner.yx + outer.yy * inner.yy;
    m.zz = outer.zz * inner.zz;
    // The inner offset is scaled and turned by the outer map before the outer offset is added: an
    // outer scale of 2 at x 10 with an inner x of 3 gives 16.
    m.tx = outer.xx * inner.tx + outer.yx * inner.ty + outer.tx;
    m.ty = outer.xy * inner.tx + outer.yy * inner.ty + outer.ty;
    m.tz = outer.zz * inner.tz + outer.tz;
    return m;
}

}  // namespace

// Takes over the local placement only. The cached map and its stamp are left out, because they
// depend on where the original sits in its tree.
Transform::Transform(const Transform& other)
    : Cloneable<Transform>(other),
      _localPosition(other._localPosition),
      _localScale(other._localScale),
      _localRotationZ(other._localRotationZ) {}

void Transform::SetLocalPosition(Vector3 position) {
    // An unchanged value returns early, so setting the same place every frame does not make the
    // whole subtree recompute.
    if (position == _localPosition) return;
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    Invalidate();
}

void Transform::SetLocalRotationZ(float degrees) {
    if (degrees == _localRotationZ) return;
    _localRotationZ = degrees;
    Invalidate();
}

void Transform::Invalidate() {
    // Descendants of a stale transform are stale too, because refreshing one of them refreshes its
    // ancestors first. That lets the walk stop here; code that clears _stale must keep to this
    // order.
    if (_stale) return;
    _stale = true;
    if (GameObject* go = gameObject()) {
        for (auto& child : go->children()) child->transform()->Invalidate();
    }
}

void Transform::Refresh() const {
    LocalToWorld local = LocalMap(localPosition(), _localScale, _localRotationZ);
    const Transform* p = parent();
    // Asking the parent for its map refreshes it if needed, so the recursion climbs only as far as
    // the first ancestor that is still fresh.
    _toWorld = p ? Compose(p->localToWorld(), local) : local;
    _stale = false;
    static std::uint64_t stamps = 0;
    // The counter is shared by all transforms, so each refresh gets a number no other refresh had,
    // and a differing stamp tells that the map was rebuilt.
    _stamp = ++stamps;
}

const LocalToWorld& Transform::localToWorld() const {
    if (_stale) Refresh();
    return _toWorld;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return localToWorld().Apply(local);
}

// Brings the point into the parent's space first, then undoes move, rotation and scale, the
// reverse of LocalMap. For a root at x 10 with scale 2 and no rotation, world x 14 becomes 4, then
// 2.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = RotateZ(inParent - localPosition(), -_localRotationZ);
    return {SafeDivide(v.x, _localScale.x), SafeDivide(v.y, _localScale.y), SafeDivide(v.z, _localScale.z)};
}

namespace {

void ApplyInverseStep(const InverseStep& step, std::span<Vector3> points) {
    // Most levels of a hierarchy are unscaled, and a division by one gives back what it divides.
    if (step.scale == Vector3{1, 1, 1}) {
        for (Vector3& point : points) point = RotateZ(point - step.local, step.degrees);
        return;
    }
    for (Vector3& point : points) {
        const Vector3 v = RotateZ(point - step.local, step.degrees);
        point = {SafeDivide(v.x, step.scale.x), SafeDivide(v.y, step.scale.y), SafeDivide(v.z, step.scale.z)};
    }
}

// The angle is negated here, so ApplyInverseStep can pass it to RotateZ as it is.
InverseStep StepOf(const Transform& transform) {
    return {transform.localPosition(), transform.localScale(), -transform.localRotationZ()};
}

}  // namespace

// Recurses to the root before touching the points, then each level on the way back rewrites them
// in place, ending in the space of `transform`.
void InverseTransformPoints(const Transform& transform, std::span<Vector3> points) {
    if (const Transform* p = transform.parent()) InverseTransformPoints(*p, points);
    ApplyInverseStep(StepOf(transform), points);
}

// Records the chain so that many points can be converted without walking the tree again. The steps
// are copied values: once a transform on the chain changes, they must be collected anew.
void InverseStepsOf(const Transform& transform, std::vector<InverseStep>& steps) {
    steps.clear();
    for (const Transform* t = &transform; t; t = t->parent()) steps.push_back(StepOf(*t));
    // Collected from the transform upwards, but the inverse has to start at the root.
    std::reverse(steps.begin(), steps.end());
}

void InverseTransformPoints(std::span<const InverseStep> steps, std::span<Vector3> points) {
    for (const InverseStep& step : steps) ApplyInverseStep(step, points);
}

Vector3 Transform::position() const {
    const LocalToWorld& m = localToWorld();
    return {static_cast<float>(m.tx), static_cast<float>(m.ty), static_cast<float>(m.tz)};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// Angles add up along the chain without wrapping, so 200 under 200 reads as 400.
float Transform::rotationZ() const {
    Transform* p = parent();
    return _localRotationZ + (p ? p->rotationZ() : 0);
}

void Transform::SetRotationZ(float degrees) {
    Transform* p = parent();
    // Under a parent turned by 30, asking for 90 stores a local 60.
    SetLocalRotationZ(degrees - (p ? p->rotationZ() : 0));
}

// Multiplies the scales axis by axis and leaves rotation out of account: (3, 1, 1) under (2, 2, 2)
// gives (6, 2, 2).
Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

// Moves the object to the end of its new siblings, or of the scene's roots when newParent is null.
// Without worldPositionStays the local values are kept, so the object may jump in the world.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    // A cycle would cut the subtree off from the roots and make every walk up through parent()
    // endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        LogError("Cannot move " + go->Name() + " under itself");
        return;
    }
    // World values and the active state depend on the old parent, so they must be read before
    // Release detaches the object.
    Vector3 worldPos = position();
    float worldRot = rotationZ();
    Vector3 worldScale = lossyScale();
    bool wasActive = go->activeInHierarchy();

    std::unique_ptr<GameObject> owned = go->Release();
    if (newParent) {
        GameObject* parentObject = newParent->gameObject();
        owned->_parent = parentObject;
        parentObject->_children.push_back(std::move(owned));
    } else {
        go->_scene->_roots.push_back(std::move(owned));
    }

    Invalidate();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scaled by 2 needs a local 3; a parent scale of 0 gives
        // 0.
        SetLocalScale(
            {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z)});
    }
    go->TreeChanged();            // the new parent's line; Release stamped the old one
    go->_scene->PassesChanged();  // the update order follows the hierarchy
    go->NotifyParentChanged();

    // Runs after placement and notification, so activation code sees the object in its final
    // place. Nothing happens if the effective active state is the same under both parents.
    bool nowActive = go->activeInHierarchy();
    if (!wasActive && nowActive) go->Activate();
    if (wasActive && !nowActive) go->Deactivate();
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (!gameObject() || index < 0 || index >= childCount()) return nullptr;
    return gameObject()->children()[static_cast<size_t>(index)]->transform();
}

// Follows a path of names, one level of direct children per part: "a/b" takes child "a", then
// looks for "b" in it. The first match wins, inactive children included. An empty path or a
// missing part gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()->children()) {
            if (child->Name() == name) {
                next = child->transform();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go) return 0;
    auto& siblings = go->Siblings();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == go) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go) return;
    auto& siblings = go->Siblings();
    int from = GetSiblingIndex();
    // Out-of-range indices are clamped, so -1 means first and a huge value last.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto owned = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // `to` is the final index, counted after the removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D.
    siblings.insert(siblings.begin() + to, std::move(owned));
    go->TreeChanged();  // drawing lists follow the order of children
    go->_scene->PassesChanged();
}

void Transform::SetAsLastSibling() {
    if (gameObject()) SetSiblingIndex(static_cast<int>(gameObject()->Siblings().size()) - 1);
}

// A transform counts as a child of itself, which SetParent's cycle check can rely on.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

// The layout fields are built with `this`, which ties them to the copy and not to the original's
// transform.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform, Transform>(other),
      anchorMin(this, other.anchorMin),
      anchorMax(this, other.anchorMax),
      pivot(this, other.pivot),
      anchoredPosition(this, other.anchoredPosition),
      sizeDelta(this, other.sizeDelta) {
    _isRect = true;
}

// Size is the anchor span's share of the parent plus sizeDelta: anchors 0 to 1 in a parent 200
// wide with sizeDelta -20 give 180. The rect is relative to the pivot, so a pivot of 0.5 puts its
// x at -90.
void RectTransform::Refresh() const {
    Vector2 parentSize;
    if (auto* p = AsRect(parent())) parentSize = p->rect().size();
    float w = (anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y;
    _rect = {-pivot.x * w, -pivot.y * h, w, h};
    Transform::Refresh();
}

Rect RectTransform::rect() const {
    if (_stale) Refresh();
    return _rect;
}

// Corners go round from (min x, min y) through (max x, min y) and (max x, max y) to (min x, max
// y).
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.xMax(), r.y}), TransformPoint({r.xMax(), r.yMax()}),
            TransformPoint({r.x, r.yMax()})};
}

// How far the rect's lower corner lies from the lower anchor corner. With anchoredPosition 10,
// sizeDelta 40 and pivot 0.5 this is -10, and offsetMax is 30.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // The shift is taken before either field is written, as offsetMin reads both. Moving -10 to 0
    // in that example gives sizeDelta 30 and anchoredPosition 15, which leaves offsetMax at 30.
    Vector2 shift = offset - offsetMin();
    sizeDelta = sizeDelta - shift;
    anchoredPosition = anchoredPosition + Vector2{shift.x * (1 - pivot.x), shift.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 shift = offset - offsetMax();
    sizeDelta = sizeDelta + shift;
    anchoredPosition = anchoredPosition + Vector2{shift.x * pivot.x, shift.y * pivot.y};
}

// Solves the size formula in Refresh for sizeDelta: to be 150 wide with anchors 0 to 0.5 in a
// parent of 200, sizeDelta becomes 50. The rect grows or shrinks about its pivot.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize;
    if (auto* p = AsRect(parent())) parentSize = p->rect().size();
    if (axis == Axis::Horizontal) {
        sizeDelta = {size - parentSize.x * (anchorMax.x - anchorMin.x), sizeDelta.y};
    } else {
        sizeDelta = {sizeDelta.x, size - parentSize.y * (anchorMax.y - anchorMin.y)};
    }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    float pivotOnAxis = horizontal ? pivot.x : pivot.y;
    // Both anchors move onto the edge, so sizeDelta equals the size. For the right edge with inset
    // 10, size 40 and pivot 0.5 the position is -30, and the rect spans -50 to -10 from that edge.
    float position = fromEnd ? -inset - size * (1 - pivotOnAxis) : inset + size * pivotOnAxis;
    if (horizontal) {
        anchorMin = {anchor, anchorMin.y};
        anchorMax = {anchor, anchorMax.y};
        sizeDelta = {size, sizeDelta.y};
        anchoredPosition = {position, anchoredPosition.y};
    } else {
        anchorMin = {anchorMin.x, anchor};
        anchorMax = {anchorMax.x, anchor};
        sizeDelta = {sizeDelta.x, size};
        anchoredPosition = {anchoredPosition.x, position};
    }
}

// The point in the parent's space that anchoredPosition is measured from: the pivot's share of the
// way between the anchors. A parent rect from -100 to 100 with both anchors at 0.25 gives -50.
Vector2 RectTransform::AnchorReference() const {
    auto* p = AsRect(parent());
    if (!p) return {};
    Rect r = p->rect();
    Vector2 lo{r.x + r.width * anchorMin.x, r.y + r.height * anchorMin.y};
    Vector2 hi{r.x + r.width * anchorMax.x, r.y + r.height * anchorMax.y};
    return {math::Lerp(lo.x, hi.x, pivot.x), math::Lerp(lo.y, hi.y, pivot.y)};
}

// Only z comes from the stored _localPosition; x and y follow the parent's rect, so they change
// when the parent is resized.
Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition = Vector2{position.x, position.y} - AnchorReference();
    // anchoredPosition carries no z, so a change of depth is stored and invalidated separately.
    if (_localPosition.z != position.z) {
        _localPosition.z = position.z;
        Invalidate();
    }
}

}  // namespace engine
