#pragma once
// Showing a picture the content may lack.

#include <memory>
#include <utility>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

namespace Kit {

// A picture without its sprite (one the content lacks) is not drawn as a blank plate; no image, nothing.
inline void ShowPicture(engine::ui::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

}  // namespace Kit
