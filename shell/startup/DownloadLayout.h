#pragma once
// The small builders the download page and its confirmation window share: a canvas at the 720x1280
// reference layout, placed rectangles, labels and a plain white sprite for fills.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace DownloadLayout {

// A root canvas scaling the reference layout to the screen, halfway between width and height.
engine::ui::Canvas* ReferenceCanvas(engine::GameObject& root);

// A child rectangle: anchors, pivot, size (added to the anchors' span) and position from the anchors.
engine::GameObject* Place(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 sizeDelta,
                          engine::Vector2 position);
// A child of a fixed size, anchored and pivoted at the middle of the parent's bottom edge.
engine::GameObject* FromBottom(engine::GameObject& parent, const char* name, engine::Vector2 size, float y);

engine::ui::Text* Label(engine::GameObject& o, float size, engine::Color colour);

// One white texel-block sprite, for images that fill part way.
std::shared_ptr<engine::Sprite> WhiteSprite();

}  // namespace DownloadLayout
