#include "foundation/BgmData.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "foundation/QmDebugger.h"
#include "shell/CommonSeSoundLoader.h"
#include "shell/MusicSoundLoader.h"

namespace Sound {

LoopSetting::LoopSetting(const BgmLoopSetting& setting)
    : IntroBeginAt(setting.IntroBeginAt()),
      LoopBeginAt(setting.LoopBeginAt()),
      LoopEndAt(setting.LoopEndAt()) {}

void LoopSetting::Normalize(const std::shared_ptr<engine::audio::AudioClip>& audioClip) {
    const float length = audioClip ? audioClip->length() : 1000.0f;
    QmDebugger::LogWarning("Audio End At : " + std::to_string(length));
    IntroBeginAt = std::clamp(IntroBeginAt, 0.0f, length);
    LoopEndAt = std::clamp(LoopEndAt, IntroBeginAt, length);
    LoopBeginAt = std::clamp(LoopBeginAt, 0.0f, LoopEndAt);
    LoopEndAtFadeIn = LoopEndAt - 5;
}

BgmLoopSetting::BgmLoopSetting(float introBeginAt, float loopBeginAt, float loopEndAt,
                               std::shared_ptr<engine::audio::AudioClip> audioClip)
    : _introBeginAt(introBeginAt),
      _loopBeginAt(loopBeginAt),
      _loopEndAt(loopEndAt),
      _audioClip(std::move(audioClip)) {}

float BgmLoopSetting::AudioTimeLength() const {
    return _audioClip ? _audioClip->length() : std::numeric_limits<float>::quiet_NaN();
}

std::shared_ptr<engine::audio::AudioClip> BgmData::AudioClip() const {
    if (IsLocal) return engine::IsAlive(LocalAudioClip.get()) ? LocalAudioClip : nullptr;
    return IsAtmosphere ? MusicSoundLoader::LoadATMAudioClip(AudioClipString)
                        : MusicSoundLoader::LoadMusicAudioClip(AudioClipString);
}

void BgmData::NormalizeAudio() {
    LoopSetting.Normalize(LocalAudioClip);
    if (LocalAudioClip) AudioClipString = LocalAudioClip->Name();
}

std::shared_ptr<engine::audio::AudioClip> SFXLoadData::AudioClip() const {
    return CommonSeSoundLoader::LoadSFXAudioClip(ToString(SoundType));
}

}  // namespace Sound
