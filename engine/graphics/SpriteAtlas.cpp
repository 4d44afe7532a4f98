/*
 * Stores sprites by name and gathers their distinct textures; lookups pass over destroyed sprites,
 * though the map still holds and counts them.
 */
#include "engine/graphics/SpriteAtlas.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    // Replacing a sprite later does not take its old texture off this list.
    if (const auto& texture = sprite->sharedTexture();
        texture && std::find(_textures.begin(), _textures.end(), texture) == _textures.end()) {
        _textures.push_back(texture);
    }
    // The pointer is emptied only inside insert_or_assign, after Name() was read.
    _sprites.insert_or_assign(sprite->Name(), std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = _sprites.find(name);
    if (it == _sprites.end() || !engine::IsAlive(it->second.get())) return nullptr;
    return it->second;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& [name, sprite] : _sprites) {
        if (engine::IsAlive(sprite.get())) out.push_back(sprite);
    }
    // Hash map order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    return out;
}

}  // namespace engine
