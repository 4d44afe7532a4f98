#pragma once
// A named set of sprites over one or more textures, looked up by sprite name.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Sprite;
class Texture2D;

class SpriteAtlas : public Object {
public:
    explicit SpriteAtlas(std::string name = {}) { SetName(std::move(name)); }

    // Keeps the sprite under its own name, replacing one of the same name; its texture joins the atlas.
    void Add(std::shared_ptr<Sprite> sprite);
    // The sprite of that name; nullptr when there is none or it was destroyed.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    const std::vector<std::shared_ptr<Texture2D>>& textures() const { return _textures; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::shared_ptr<Sprite>, Hash, std::equal_to<>> _sprites;
    std::vector<std::shared_ptr<Texture2D>> _textures;
};

}  // namespace engine
