#include "engine/graphics/Sprite.h"

#include <utility>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->SetName(std::move(name));
    return sprite;
}

}  // namespace engine
