#pragma once
// The base of the layout groups: padding, the alignment of the children inside the padded area, the list
// of children it places (active, not ignoring layout), and the sizes it reports to the groups and fitters
// above it. A group lays out again when its children or its own size change (checked before each layout
// pass) or when a child's graphic says its size changed.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    void CalculateLayoutInputHorizontal() override;

    // Queues a layout of this group (after changing its settings).
    void SetDirty();

    // Every enabled group looks for changed children or size and queues itself; run before layout passes.
    static void CheckAllForChanges();

protected:
    RectTransform* rectTransform() const { return AsRect(transform()); }
    const std::vector<RectTransform*>& rectChildren() const { return _children; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Where a block of this size (padding excluded) starts inside the padded area, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the left (axis 0) or top (axis 1) edge, with or without setting its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectChildren();
    std::uint64_t Signature() const;

    std::vector<RectTransform*> _children;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
    std::uint64_t _signature = 0;
};

}  // namespace engine::ui
