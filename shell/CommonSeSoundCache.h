#pragma once
// The sound clips of effects, ambience and music, kept by a text key and shared by the whole client; a
// stored none or a destroyed clip is a miss.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

class CommonSeSoundCache {
public:
    static CommonSeSoundCache& Instance();

    // Keeps `clip` under `key`, replacing any earlier entry; an empty clip is kept too.
    void Add(std::string key, std::shared_ptr<engine::audio::AudioClip> clip);
    // The clip under `key`; empty when there is none or it was destroyed.
    std::shared_ptr<engine::audio::AudioClip> Get(std::string_view key) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::shared_ptr<engine::audio::AudioClip>, Hash, std::equal_to<>>
        _cacheAudioClip;
};
