#pragma once
// The sprite caches of the sprite loader, made on first use and shared by the whole client:
// - SpriteCache: general sprites by a text key (also pictures fetched by address, keyed by it), with the
//   avatar item atlas and the skin atlas;
// - FurnitureCache and MobAndLootCache: picked sprites by key and their atlases by atlas name.
// A stored none or a destroyed sprite is a miss, so the next request loads again. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Sprite.h"

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

namespace detail {
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
template <class T>
using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
}  // namespace detail

class SpriteCache {
public:
    static SpriteCache& Instance();

    // Keeps `sprite` under `key`, replacing any earlier entry of that key; none is kept too.
    void Add(std::string key, std::shared_ptr<engine::Sprite> sprite);
    // The sprite under `key`; empty when there is none or it was destroyed.
    std::shared_ptr<engine::Sprite> Get(std::string_view key);
    // Forgets every sprite and the item atlas; the skin atlas stays. The world controller's start and the
    // page router's end call it, so a restarted game loads its pictures afresh.
    void Clear() {
        _cacheSprite.clear();
        _cacheSpriteAtlas.reset();
    }

    const std::optional<SpriteList>& SpriteAtlas() const { return _cacheSpriteAtlas; }
    void SetSpriteAtlas(SpriteList sprites) { _cacheSpriteAtlas = std::move(sprites); }
    const std::optional<SpriteList>& SkinSpriteAtlas() const { return _cacheSkinSpriteAtlas; }
    void SetSkinSpriteAtlas(SpriteList sprites) { _cacheSkinSpriteAtlas = std::move(sprites); }
    // Everything, the skin atlas too: for tests, whose bundles close between them.
    void ResetForTesting() {
        Clear();
        _cacheSkinSpriteAtlas.reset();
    }

private:
    detail::KeyMap<std::shared_ptr<engine::Sprite>> _cacheSprite;
    std::optional<SpriteList> _cacheSpriteAtlas;
    std::optional<SpriteList> _cacheSkinSpriteAtlas;
};

// Picked sprites by key and atlases by name; neither is ever emptied.
class AtlasSpriteCache {
public:
    void Add(std::string key, std::shared_ptr<engine::Sprite> sprite);
    std::shared_ptr<engine::Sprite> Get(std::string_view key) const;
    // The atlas of that name; none while it has not been loaded.
    const SpriteList* GetSpriteAtlas(std::string_view atlas) const;
    // Only called for a name not held yet.
    void SetSpriteAtlas(std::string atlas, SpriteList sprites);
    void ResetForTesting() {
        _cacheSprite.clear();
        _cacheSpriteAtlas.clear();
    }

private:
    detail::KeyMap<std::shared_ptr<engine::Sprite>> _cacheSprite;
    detail::KeyMap<SpriteList> _cacheSpriteAtlas;
};

class FurnitureCache : public AtlasSpriteCache {
public:
    static FurnitureCache& Instance();
};

class MobAndLootCache : public AtlasSpriteCache {
public:
    static MobAndLootCache& Instance();
};
