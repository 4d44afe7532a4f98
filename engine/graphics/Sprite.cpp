/*
 * Builds sprites and ties their life to their texture's: a textured sprite registers a callback
 * that destroys it along with the texture, and its destructor takes that callback back.
 */
#include "engine/graphics/Sprite.h"

#include <utility>

#include "engine/graphics/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name) {
    return Create(nullptr, rect, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, std::string name, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_rect = rect;
    sprite->_packingRect = rect;
    sprite->_pivot = pivot;
    // Zero, negative and NaN values fall back to 100, because size() divides by this.
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->_border = border;
    sprite->SetName(std::move(name));
    if (texture) {
        // The sprite keeps the texture's memory, so the callback can never outlive its target.
        Sprite* raw = sprite.get();
        sprite->_textureCallback = texture->AddDestroyedCallback([raw] {
            // Marks the callback as spent, so the destructor does not remove it again.
            raw->_textureCallback = 0;
            Object::Destroy(raw);
        });
        sprite->_texture = std::move(texture);
    }
    return sprite;
}

Sprite::~Sprite() {
    if (_texture && _textureCallback) _texture->RemoveDestroyedCallback(_textureCallback);
}

Texture2D* Sprite::texture() const {
    return engine::IsAlive(_texture.get()) ? _texture.get() : nullptr;
}

Rect Sprite::bounds() const {
    Vector2 s = size();
    // 200 by 100 pixels at 100 per unit with pivot (0.5, 0) gives x -1, y 0, width 2, height 1.
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

}  // namespace engine
