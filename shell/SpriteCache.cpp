#include "shell/SpriteCache.h"

#include <utility>

SpriteCache& SpriteCache::Instance() {
    static SpriteCache cache;
    return cache;
}

void SpriteCache::Add(std::string key, std::shared_ptr<engine::Sprite> sprite) {
    _sprites.insert_or_assign(std::move(key), std::move(sprite));
}

std::shared_ptr<engine::Sprite> SpriteCache::Get(std::string_view key) {
    const auto it = _sprites.find(key);
    if (it == _sprites.end()) {
        return nullptr;
    }
    if (!engine::IsAlive(it->second.get())) {
        // A destroyed sprite is never handed out again; forget it so its memory goes too.
        _sprites.erase(it);
        return nullptr;
    }
    return it->second;
}
