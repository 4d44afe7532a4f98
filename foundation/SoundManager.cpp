/*
 * Turns the game's music and effect calls into group and label pairs for a back end made on first
 * use. Music has a single label, so a new track takes over from the one before. Effects without a
 * label use the clip's name, so clips with different names do not replace each other.
 */
#include "foundation/SoundManager.h"

#include <utility>

namespace {
// Effects cut short by a replay fade this fast, so a quick second click does not smear into the first.
constexpr float kSeFadeOutTime = 0.02f;
}  // namespace

// Queries such as IsPlayingBgm come through here too, so even they make the back end.
SoundManagerSystemInterface& SoundManager::System() {
    if (!_system) {
        _system = std::make_unique<SoundManagerSystem>(this);
        // Only the music's state would be saved; the game never saves sound state.
        _system->Init({std::string(IdBgm)});
    }
    return *_system;
}

void SoundManager::PlayBgm(std::shared_ptr<engine::audio::AudioClip> clip, float fadeInTime,
                           float fadeOutTime) {
    if (!clip) return;
    // Music does not loop: once a track has run out its label is empty, and asking for the same
    // clip starts it again.
    System().Play(IdBgm, IdBgm, SoundData(std::move(clip), SoundPlayMode::NotPlaySame, defaultVolume, false),
                  fadeInTime, fadeOutTime);
}

void SoundManager::StopBgm(float fadeTime) {
    System().StopGroup(IdBgm, fadeTime);
}

bool SoundManager::IsPlayingBgm() {
    return System().IsPlaying(IdBgm, IdBgm);
}

void SoundManager::PlaySe(std::shared_ptr<engine::audio::AudioClip> clip, std::string_view label,
                          SoundPlayMode playMode, bool isLoop) {
    if (!clip) return;
    PlaySe(std::move(clip), defaultVolume, label, playMode, isLoop);
}

void SoundManager::PlaySe(std::shared_ptr<engine::audio::AudioClip> clip, float volume,
                          std::string_view label, SoundPlayMode playMode, bool isLoop) {
    if (!clip) return;
    // The name is taken before the clip is moved into SoundData, after which the pointer here
    // would be null.
    std::string name = label.empty() ? clip->Name() : std::string(label);
    System().Play(IdSe, name, SoundData(std::move(clip), playMode, volume, isLoop), 0, kSeFadeOutTime);
}

void SoundManager::StopSeAll(float fadeTime) {
    System().StopGroup(IdSe, fadeTime);
}

void SoundManager::SetBgmVolume(float volume) {
    System().SetMasterVolume(IdBgm, volume);
}

engine::audio::AudioSource* SoundManagerExtensions::GetBgmAudioSource(SoundManager& manager) {
    return manager.System().GetAudioSource(SoundManager::IdBgm, SoundManager::IdBgm);
}
