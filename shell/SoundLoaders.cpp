/*
 * Fetches clips and music data from the content bundles and hands them to the sound player. Clips
 * go through one shared cache, where key prefixes tell music and ambience from effects of the same
 * name; the data assets are read anew each time. Update polls until the bundles are open, fills
 * effects and music separately, then switches the component off.
 */
#include "shell/SoundLoaders.h"

#include "engine/assets/DataAsset.h"
#include "foundation/BgmData.h"
#include "foundation/QmDebugger.h"
#include "foundation/SoundPlayer.h"
#include "shell/CommonSeSoundCache.h"
#include "shell/CommonSeSoundLoader.h"
#include "shell/ContentBundleManager.h"
#include "shell/MusicSoundLoader.h"

namespace {

constexpr std::string_view kEffectBundle = "sound/sfx";
constexpr std::string_view kMusicBundle = "sound/music";
constexpr std::string_view kMusicDataBundle = "sound/bgmdata";

bool IsOpen(std::string_view bundle) {
    return ContentBundleManager::GetLoadedContentBundle(bundle).first != nullptr;
}

std::shared_ptr<engine::audio::AudioClip> CachedClip(std::string key, std::string_view bundle,
                                                     std::string_view asset) {
    CommonSeSoundCache& cache = CommonSeSoundCache::Instance();
    // Only a non-null hit ends the lookup here, so a name without a clip goes to the bundle again
    // on a later call.
    if (auto found = cache.Get(key)) return found;
    auto loaded = ContentBundleManager::LoadAudioClipFromContentBundle(bundle, asset);
    cache.Add(std::move(key), loaded);
    return loaded;
}

// Foundation's tracks and effects find their named clips through these loaders, without knowing the
// bundles; set before main, since the program links this file with the loader it starts.
[[maybe_unused]] const bool kClipSourceSet =
    (Sound::SetClipSource({&MusicSoundLoader::LoadMusicAudioClip, &MusicSoundLoader::LoadATMAudioClip,
                           &CommonSeSoundLoader::LoadSFXAudioClip}),
     true);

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
    // Both data loaders register the types ahead of the read, so neither depends on the other
    // having run first.
    Sound::RegisterBgmDataTypes();
    const auto data = ContentBundleManager::LoadBgmDataFromContentBundle(kMusicDataBundle, bgmDataString);
    return data ? data->As<Sound::BgmData>() : nullptr;
}

std::shared_ptr<Sound::BgmDataGroup> MusicSoundLoader::LoadBgmDataGroup(std::string_view groupName) {
    if (groupName.empty()) return nullptr;
    Sound::RegisterBgmDataTypes();
    const LoadedContentBundle* open = ContentBundleManager::GetLoadedContentBundle(kMusicDataBundle).first;
    // A group the bundle does not hold ends here quietly; only one that is there but fails to read
    // reaches the error line.
    if (!open || !open->m_ContentBundle || !open->m_ContentBundle->Contains(groupName)) return nullptr;
    std::string error;
    const auto data = open->m_ContentBundle->LoadDataAsset(groupName, &error);
    // A faulty group would otherwise just be silence with no word why.
    if (!data) {
        QmDebugger::LogError("The music group " + std::string(groupName) + " cannot be read: " + error);
        return nullptr;
    }
    return data->As<Sound::BgmDataGroup>();
}

std::vector<Sound::SFXLoadData> SoundContentLoader::LoadSoundEffects() {
    std::vector<Sound::SFXLoadData> effects;
    // Walks the kinds from 0 up to the first value without a name, so the enum values must run
    // without gaps: a kind after a gap would not be reached.
    for (int i = 0; !Sound::ToString(static_cast<Sound::CommonSoundType>(i)).empty(); ++i) {
        const Sound::SFXLoadData entry{static_cast<Sound::CommonSoundType>(i)};
        if (entry.SoundType != Sound::CommonSoundType::None && entry.AudioClip()) effects.push_back(entry);
    }
    return effects;
}

std::vector<Sound::BgmDataGroup> SoundContentLoader::LoadMusicGroups() {
    // Sized up front and filled by position, so a missing group leaves a default one in its slot
    // and the rest keep their index: without an asset for 1, group 2 still lands in slot 2.
    std::vector<Sound::BgmDataGroup> groups(Sound::kMusicIndexCount);
    for (int i = 0; i < Sound::kMusicIndexCount; ++i) {
        if (auto group =
                MusicSoundLoader::LoadBgmDataGroup(Sound::ToString(static_cast<Sound::MusicIndex>(i))))
            groups[static_cast<size_t>(i)] = *group;
    }
    return groups;
}

void SoundContentLoader::Update() {
    // The two steps do not wait for each other, so effects may arrive many frames before the
    // music. Each flag makes its step run once, whatever the load finds.
    if (!_effectsLoaded && IsOpen(kEffectBundle)) {
        _effectsLoaded = true;
        if (auto* player = Sound::SoundPlayer::Instance()) player->SetSoundEffects(LoadSoundEffects());
    }
    if (!_musicLoaded && IsOpen(kMusicDataBundle) && IsOpen(kMusicBundle)) {
        _musicLoaded = true;
        if (auto* player = Sound::SoundPlayer::Instance()) player->SetMusicGroups(LoadMusicGroups());
    }
    if (_effectsLoaded && _musicLoaded) SetEnabled(false);
}
