#pragma once
// Building interface rectangles in code, as every window and page here is built.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace UiRect {

// A child rectangle: anchors, pivot, size (added to the anchors' span) and position from the anchors.
engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 sizeDelta,
                          engine::Vector2 position);

// Centred text on `o` that takes no taps and never reads markup: what it shows may be typed by a player or
// sent by a server.
engine::ui::Text* PlainLabel(engine::GameObject& o, float size, engine::Color colour);

// Makes `root` a rectangle holding a canvas laid out on the 720 by 1280 upright reference. Windows match
// halfway between width and height (0.5), pages the height (1), so the landscape screen shows them whole.
engine::ui::Canvas* UprightCanvas(engine::GameObject& root, float matchWidthOrHeight = 0.5f,
                                  bool overrideSorting = true);

}  // namespace UiRect
