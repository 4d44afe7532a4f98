#pragma once
// Building interface rectangles in code, as every window and page here is built.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace UiRect {

// A child rectangle: anchors, pivot, size (added to the anchors' span) and position from the anchors.
engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 sizeDelta,
                          engine::Vector2 position);

}  // namespace UiRect
