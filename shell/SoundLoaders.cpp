#include "shell/CommonSeSoundCache.h"
#include "shell/CommonSeSoundLoader.h"
#include "shell/MusicSoundLoader.h"

std::shared_ptr<engine::audio::AudioClip> CommonSeSoundLoader::LoadSFXAudioClip(
    std::string_view sfxAudioClipString) {
    return CommonSeSoundCache::Instance().Get(sfxAudioClipString);
}

std::shared_ptr<engine::audio::AudioClip> MusicSoundLoader::LoadATMAudioClip(
    std::string_view atmAudioString) {
    return CommonSeSoundCache::Instance().Get(AtmKey(atmAudioString));
}

std::shared_ptr<engine::audio::AudioClip> MusicSoundLoader::LoadMusicAudioClip(
    std::string_view musicAudioString) {
    return CommonSeSoundCache::Instance().Get(MusicKey(musicAudioString));
}
