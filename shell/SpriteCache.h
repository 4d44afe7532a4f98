#pragma once
// Sprites kept by a text key (a picture's address), made on first use and shared by the whole client.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Sprite.h"

class SpriteCache {
  public:
    static SpriteCache& Instance();

    // Keeps `sprite` under `key`, replacing any earlier entry of that key.
    void Add(std::string key, std::shared_ptr<engine::Sprite> sprite);
    // The sprite under `key`; empty when there is none or it was destroyed.
    std::shared_ptr<engine::Sprite> Get(std::string_view key);
    // Forgets every sprite; the page router does so when it goes, so a restarted game downloads afresh.
    void Clear() { _sprites.clear(); }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>, Hash, std::equal_to<>> _sprites;
};
