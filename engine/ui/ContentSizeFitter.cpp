/*
 * Turns each axis's fit mode into a size read from LayoutUtility and writes it to the object's own
 * rectangle, one axis per layout call; enabling the component queues a layout.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(Axis::Horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(Axis::Vertical);
}

void ContentSizeFitter::Fit(Axis axis) {
    auto* rect = AsRect(transform());
    FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    // An unconstrained axis returns before anything is written, so the size it already has stays.
    if (!rect || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == Axis::Horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(AsRect(transform()));
}

void ContentSizeFitter::Awake() {
    // The fit works on a RectTransform, so the object is given one here.
    gameObject()->MakeRect();
}

void ContentSizeFitter::OnEnable() {
    SetDirty();
}

}  // namespace engine::ui
