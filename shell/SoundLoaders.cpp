#include "engine/assets/DataAsset.h"
#include "foundation/BgmData.h"
#include "shell/CommonSeSoundCache.h"
#include "shell/CommonSeSoundLoader.h"
#include "shell/ContentBundleManager.h"
#include "shell/MusicSoundLoader.h"

namespace {

std::shared_ptr<engine::audio::AudioClip> CachedClip(std::string key, std::string_view bundle,
                                                     std::string_view asset) {
    CommonSeSoundCache& cache = CommonSeSoundCache::Instance();
    if (auto found = cache.Get(key)) return found;
    auto loaded = ContentBundleManager::LoadAudioClipFromContentBundle(bundle, asset);
    cache.Add(std::move(key), loaded);
    return loaded;
}

}  // namespace

std::shared_ptr<engine::audio::AudioClip> CommonSeSoundLoader::LoadSFXAudioClip(
    std::string_view sfxAudioClipString) {
    return CachedClip(std::string(sfxAudioClipString), "sound/sfx", sfxAudioClipString);
}

std::shared_ptr<engine::audio::AudioClip> MusicSoundLoader::LoadATMAudioClip(
    std::string_view atmAudioString) {
    return CachedClip(AtmKey(atmAudioString), "sound/atm", atmAudioString);
}

std::shared_ptr<engine::audio::AudioClip> MusicSoundLoader::LoadMusicAudioClip(
    std::string_view musicAudioString) {
    return CachedClip(MusicKey(musicAudioString), "sound/music", musicAudioString);
}

std::shared_ptr<Sound::BgmData> MusicSoundLoader::LoadBgmData(std::string_view bgmDataString) {
    if (bgmDataString.empty()) return nullptr;
    const auto data = ContentBundleManager::LoadBgmDataFromContentBundle("sound/bgmdata", bgmDataString);
    return data ? data->As<Sound::BgmData>() : nullptr;
}
