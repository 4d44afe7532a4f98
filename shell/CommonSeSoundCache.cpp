/*
 * Keeps one process-wide table, made on first use; Add replaces entries and Get filters destroyed
 * clips at look-up, so a dead entry stays until its key is added again.
 */
#include "shell/CommonSeSoundCache.h"

#include <utility>

CommonSeSoundCache& CommonSeSoundCache::Instance() {
    static CommonSeSoundCache cache;
    return cache;
}

void CommonSeSoundCache::Add(std::string key, std::shared_ptr<engine::audio::AudioClip> clip) {
    _cacheAudioClip.insert_or_assign(std::move(key), std::move(clip));
}

std::shared_ptr<engine::audio::AudioClip> CommonSeSoundCache::Get(std::string_view key) const {
    const auto it = _cacheAudioClip.find(key);
    if (it == _cacheAudioClip.end() || !engine::IsAlive(it->second.get())) return nullptr;
    return it->second;
}
