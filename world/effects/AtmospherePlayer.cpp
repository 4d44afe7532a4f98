/*
 * Plays one looping clip and keeps its volume in step with the music and the time of day. The
 * start routine resolves the tracks, subscribes to the music flags and the night flag, then sets
 * the first clip going. Volume changes pass through UpdateVolume, which combines the shared fade
 * value with the state of the music. A change of the night flag runs a routine that lowers that
 * fade, swaps the clip and raises it again.
 */
#include "world/effects/AtmospherePlayer.h"

#include <algorithm>

#include "engine/assets/ComponentFactory.h"
#include "foundation/QmDebugger.h"
#include "foundation/SoundPlayer.h"
#include "shell/MusicSoundLoader.h"
#include "world/GameController.h"

namespace {
constexpr float kFadeStep = 0.05f;
constexpr float kFadeWait = 0.2f;
// Twenty float steps of 0.05 land a hair off 0 and 1; the fade counts them as there.
constexpr float kFadeSlack = 1e-4f;

// The product of the fade, a gap factor and a music factor. With music on and the fade at 0.5 this
// gives 0.5 * 1 * 0.4 = 0.2 between tracks, and 0.05 while a track plays. The clamp matters
// because the fade runs slightly past both ends. Without a sound player the result is 0.
float AmbienceVolume(float fade) {
    auto* sound = Sound::SoundPlayer::Instance();
    if (!sound) return 0;
    const float gap = sound->IsMusicInWaitingTime.Value() ? 1.0f : 0.25f;
    const float on = sound->IsMusicState.Value() ? 0.4f : 0.0f;
    return std::clamp(fade, 0.0f, 1.0f) * gap * on;
}

std::shared_ptr<engine::audio::AudioClip> ClipOf(const std::shared_ptr<Sound::BgmData>& track) {
    return track ? track->AudioClip() : nullptr;
}
}  // namespace

void AtmospherePlayer::RegisterTemplateType() {
    // Holds a member pointer and returns a setter that loads the named track into that member, so
    // both track fields share one loader.
    auto byName = [](std::shared_ptr<Sound::BgmData> AtmospherePlayer::*slot) {
        return [slot](AtmospherePlayer& player, const std::string& name) {
            player.*slot = MusicSoundLoader::LoadBgmData(name);
        };
    };
    engine::ComponentFactory::Register<AtmospherePlayer>(TemplateTypeName)
        .FieldWith<std::string>("_atmospherePlayerData", byName(&AtmospherePlayer::_atmospherePlayerData))
        .FieldWith<std::string>("_atmospherePlayerDataNight",
                                byName(&AtmospherePlayer::_atmospherePlayerDataNight))
        .Field("_audioSource", &AtmospherePlayer::_audioSource)
        .Field("_isRemoteData", &AtmospherePlayer::_isRemoteData)
        .Field("_atmospherePlayerDataString", &AtmospherePlayer::_atmospherePlayerDataString)
        .Field("_atmospherePlayerDataNightString", &AtmospherePlayer::_atmospherePlayerDataNightString);
}

void AtmospherePlayer::Start() {
    _start = StartRoutine(StartAtmosphere());
}

void AtmospherePlayer::OnDestroy() {
    // The callbacks hold a bare pointer to this component, so they must not outlive it.
    _disposableForMusicState.Dispose();
    _disposableForMusicWaiting.Dispose();
    _disposableForNightState.Dispose();
}

void AtmospherePlayer::Replace(engine::rx::Disposable& slot, engine::rx::Disposable next) {
    slot.Dispose();
    slot = std::move(next);
}

engine::Routine AtmospherePlayer::StartAtmosphere() {
    if (_isRemoteData) {
        // With _isRemoteData set, the names replace whatever tracks the template put into the two
        // slots.
        _atmospherePlayerData = MusicSoundLoader::LoadBgmData(_atmospherePlayerDataString);
        _atmospherePlayerDataNight = MusicSoundLoader::LoadBgmData(_atmospherePlayerDataNightString);
        for (int i = 0; !_atmospherePlayerData && i < remoteWaitCount; ++i)
            co_await engine::Seconds(remoteWaitSeconds);
        if (!_atmospherePlayerData) QmDebugger::Log("Can't looad bgm data " + _atmospherePlayerDataString);
    }
    // Without a day track there is nothing to play, by day or by night.
    if (!_atmospherePlayerData) co_return;

    if (auto* sound = Sound::SoundPlayer::Instance()) {
        Replace(_disposableForMusicState,
                sound->IsMusicState.Subscribe([this](const bool&) { UpdateVolume(); }));
        Replace(_disposableForMusicWaiting,
                sound->IsMusicInWaitingTime.Subscribe([this](const bool&) { UpdateVolume(); }));
    }
    std::shared_ptr<Sound::BgmData> first = _atmospherePlayerData;
    // Without a night track nobody listens to the night flag, and the day track plays around the
    // clock.
    if (_atmospherePlayerDataNight) {
        GameController* world = GameController::Instance();
        if (world) {
            Replace(_disposableForNightState, world->IsNightProperty.Subscribe([this](const bool& isNight) {
                // One fade at a time: a new one takes over from where the running one left the sound.
                if (_crossFade) StopRoutine(_crossFade);
                _crossFade = StartRoutine(ForChangeAudioDayNight(isNight));
            }));
            if (world->IsNightProperty.Value()) first = _atmospherePlayerDataNight;
        }
    }
    if (!_audioSource) co_return;
    _audioSource->SetClip(ClipOf(first));
    _audioSource->SetLoop(true);
    _audioSource->Play();
}

void AtmospherePlayer::UpdateVolume() {
    if (_audioSource) _audioSource->SetVolume(AmbienceVolume(_soundVolumeForFade));
}

// Fades out in steps of 0.05 every 0.2 seconds, about four seconds, then takes about as long to
// fade in.
engine::Routine AtmospherePlayer::ForChangeAudioDayNight(bool isNight) {
    _soundVolumeForFade = 1;
    for (;;) {
        UpdateVolume();
        if (_soundVolumeForFade < -kFadeSlack) break;
        _soundVolumeForFade -= kFadeStep;
        co_await engine::Seconds(kFadeWait);
    }
    // The loop above leaves at about -0.05; the fade-in has to start from exactly 0.
    _soundVolumeForFade = 0;
    if (_audioSource) {
        _audioSource->Stop();
        _audioSource->SetClip(ClipOf(isNight ? _atmospherePlayerDataNight : _atmospherePlayerData));
        _audioSource->Play();
    }
    while (_soundVolumeForFade < 1 - kFadeSlack) {
        _soundVolumeForFade += kFadeStep;
        co_await engine::Seconds(kFadeWait);
        UpdateVolume();
    }
    // Drops the small rounding error that the twenty additions leave.
    _soundVolumeForFade = 1;
}

void AtmospherePlayer::StopATM() {
    // Subscriptions go first, so that a change of the night flag cannot start a new fade after the
    // running one is stopped.
    _disposableForMusicState.Dispose();
    _disposableForMusicWaiting.Dispose();
    _disposableForNightState.Dispose();
    if (_crossFade) StopRoutine(_crossFade);
    if (_audioSource) _audioSource->Stop();
}
