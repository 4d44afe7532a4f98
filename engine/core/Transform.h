#pragma once
// Placement of a scene object: local position, scale and rotation about z, relative to its parent.
// The parent and children live on the GameObject; the hierarchy calls here forward to it.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Cloneable<Transform> {
public:
    Transform() = default;

    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    // Degrees, counter-clockwise.
    float localRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees) { _localRotationZ = degrees; }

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
    Vector3 _localPosition;

private:
    Vector3 _localScale = Vector3::One();
    float _localRotationZ = 0;
};

// Placement of a user-interface element inside its parent's rectangle.
class RectTransform : public Cloneable<RectTransform, Transform> {
public:
    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 pivot = {0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta = {100, 100};

    // The element's rectangle in its own local space (the pivot at the origin).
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

private:
    // Where the anchors place the pivot in the parent's local space.
    Vector2 AnchorReference() const;
};

}  // namespace engine
