#pragma once
// Clips everything below it to its rectangle (a scroll view's viewport): drawing cuts quads at the edge,
// and the pointer raycast ignores points outside.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectMask2D : public Cloneable<RectMask2D> {
public:
    // Its rectangle in the canvas's drawing space (the bounds of its world corners).
    Rect canvasRect() const;
    // The intersection of every enabled mask on `object` and above it; none when there is no mask.
    static std::optional<Rect> ClipFor(const GameObject& object);
};

}  // namespace engine::ui
