#pragma once
// Placement of a scene object: local position, scale and rotation about z, relative to its parent.
// The parent and children live on the GameObject; the hierarchy calls here forward to it.
//
// Each transform keeps its local-to-world map (and a RectTransform its rectangle) until something it
// depends on changes: a setter here, a field of a RectTransform assigned, a new parent. A change marks the
// transform and everything below it stale, so a point read in a steady frame costs one multiply.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// The map of a transform's local space to world space: x and y through a 2 x 2 matrix, z scaled on its
// own (rotation is about z only), then moved. Doubles, so deep hierarchies add no rounding of their own.
struct LocalToWorld {
    double xx = 1, xy = 0, yx = 0, yy = 1, zz = 1;  // x' = xx x + yx y, y' = xy x + yy y, z' = zz z
    double tx = 0, ty = 0, tz = 0;

    Vector3 Apply(Vector3 p) const {
        return {static_cast<float>(xx * p.x + yx * p.y + tx), static_cast<float>(xy * p.x + yy * p.y + ty),
                static_cast<float>(zz * p.z + tz)};
    }
    // Where a move of `d` in local space goes, without the translation.
    Vector3 ApplyVector(Vector3 d) const {
        return {static_cast<float>(xx * d.x + yx * d.y), static_cast<float>(xy * d.x + yy * d.y),
                static_cast<float>(zz * d.z)};
    }
};

class Transform : public Cloneable<Transform> {
public:
    Transform() = default;
    Transform(const Transform& other);

    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    // Degrees, counter-clockwise.
    float localRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees);

    // The kept map of local points to world space; recomputed only after a change above or here.
    const LocalToWorld& localToWorld() const;
    // Differs from every earlier value of any transform whenever the map was worked out again, so what
    // was derived from the map may be kept while this stays the same.
    std::uint64_t worldStamp() const {
        localToWorld();
        return _stamp;
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    // The product of the scales up the hierarchy.
    Vector3 lossyScale() const;

    // Local point of this transform to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    // Moves this object under `parent` (nullptr: to the scene root), last among its siblings.
    // With worldPositionStays the world placement is kept, otherwise the local placement.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // The direct child with this name, or a path of names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

protected:
    // Marks this transform's map (and rectangle) stale, and all below it; a no-op when already stale,
    // since then everything below is too.
    void Invalidate();
    // Recomputes what is stale; RectTransform adds its rectangle.
    virtual void Refresh() const;

    Vector3 _localPosition;
    // Set by RectTransform: AsRect answers without a dynamic_cast, which the layout pass made per node.
    bool _isRect = false;
    mutable LocalToWorld _toWorld;
    mutable bool _stale = true;
    mutable std::uint64_t _stamp = 0;

private:
    friend class GameObject;
    friend RectTransform* AsRect(Transform* t);
    friend const RectTransform* AsRect(const Transform* t);

    Vector3 _localScale = Vector3::One();
    float _localRotationZ = 0;
};

// Placement of a user-interface element inside its parent's rectangle.
class RectTransform : public Cloneable<RectTransform, Transform> {
public:
    // A Vector2 field that tells its RectTransform when it is assigned, so the kept rectangle and map
    // follow. Assign it whole (`rect->sizeDelta = {w, rect->sizeDelta.y}`): a write to one coordinate
    // alone (`sizeDelta.x = w`) is not seen. A copy of it is a plain value, tied to no transform.
    class Field : public Vector2 {
    public:
        Field(const Field& other) : Vector2(other) {}
        Field& operator=(const Field& other) { return *this = static_cast<const Vector2&>(other); }
        Field& operator=(Vector2 value) {
            if (static_cast<const Vector2&>(*this) != value) {
                Vector2::operator=(value);
                if (_owner) _owner->Invalidate();
            }
            return *this;
        }
        Field& operator+=(Vector2 o) { return *this = *this + o; }
        Field& operator-=(Vector2 o) { return *this = *this - o; }

    private:
        friend class RectTransform;
        Field(RectTransform* owner, Vector2 value) : Vector2(value), _owner(owner) {}
        RectTransform* _owner = nullptr;
    };

    RectTransform() { _isRect = true; }
    RectTransform(const RectTransform& other);

    Field anchorMin{this, {0.5f, 0.5f}};
    Field anchorMax{this, {0.5f, 0.5f}};
    Field pivot{this, {0.5f, 0.5f}};
    Field anchoredPosition{this, {0, 0}};
    Field sizeDelta{this, {100, 100}};

    // The element's rectangle in its own local space (the pivot at the origin); kept like the map.
    Rect rect() const;

    // The rectangle's corners in world space: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };
    // Makes the rectangle `size` long on the axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` from it and `size` long along the axis
    // across that edge (how layout groups place children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

protected:
    void Refresh() const override;

private:
    // Where the anchors place the pivot in the parent's local space.
    Vector2 AnchorReference() const;

    mutable Rect _rect;
};

// The transform as a RectTransform, or nullptr when it is a plain one (or null): dynamic_cast's answer.
inline RectTransform* AsRect(Transform* t) {
    return t && t->_isRect ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRect(const Transform* t) {
    return t && t->_isRect ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace engine
