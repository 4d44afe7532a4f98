/*
 * Looks sprites up by text key and treats a destroyed one as absent. The furniture and the mob
 * caches are separate instances of one class, so equal keys in them do not collide.
 */
#include "foundation/SpriteCache.h"

#include <utility>

SpriteCache& SpriteCache::Instance() {
    static SpriteCache cache;
    return cache;
}

void SpriteCache::Add(std::string key, std::shared_ptr<engine::Sprite> sprite) {
    _cacheSprite.insert_or_assign(std::move(key), std::move(sprite));
}

std::shared_ptr<engine::Sprite> SpriteCache::Get(std::string_view key) {
    const auto it = _cacheSprite.find(key);
    if (it == _cacheSprite.end()) {
        return nullptr;
    }
    if (!engine::IsAlive(it->second.get())) {
        // A destroyed sprite is never handed out again; forget it so its memory goes too.
        _cacheSprite.erase(it);
        return nullptr;
    }
    return it->second;
}

void AtlasSpriteCache::Add(std::string key, std::shared_ptr<engine::Sprite> sprite) {
    _cacheSprite.insert_or_assign(std::move(key), std::move(sprite));
}

// Being const, this lookup leaves a dead entry in place until Add replaces it.
std::shared_ptr<engine::Sprite> AtlasSpriteCache::Get(std::string_view key) const {
    const auto it = _cacheSprite.find(key);
    if (it == _cacheSprite.end() || !engine::IsAlive(it->second.get())) return nullptr;
    return it->second;
}

// The pointer stays good while other atlases are added, since the map does not move its elements
// when it grows.
const SpriteList* AtlasSpriteCache::GetSpriteAtlas(std::string_view atlas) const {
    const auto it = _cacheSpriteAtlas.find(atlas);
    return it != _cacheSpriteAtlas.end() ? &it->second : nullptr;
}

void AtlasSpriteCache::SetSpriteAtlas(std::string atlas, SpriteList sprites) {
    // emplace keeps an atlas already held under the name, so pointers given out earlier still see
    // the same list.
    _cacheSpriteAtlas.emplace(std::move(atlas), std::move(sprites));
}

FurnitureCache& FurnitureCache::Instance() {
    static FurnitureCache cache;
    return cache;
}

MobAndLootCache& MobAndLootCache::Instance() {
    static MobAndLootCache cache;
    return cache;
}
