#pragma once
// A room's looping ambient sound: a day track and, where the room has one, a night track, cross-faded when
// the world's night flag changes. Loud only in the gaps between music tracks, silent with music off.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "foundation/BgmData.h"

class AtmospherePlayer : public engine::Cloneable<AtmospherePlayer> {
public:
    static constexpr const char* TemplateTypeName = "AtmospherePlayer";
    // Also lets templates name a track ("_atmospherePlayerData": "Town_Wind"), read from the music data
    // when the template is built.
    static void RegisterTemplateType();

    std::shared_ptr<Sound::BgmData> _atmospherePlayerData;
    std::shared_ptr<Sound::BgmData> _atmospherePlayerDataNight;
    engine::Ref<engine::audio::AudioSource> _audioSource;
    float _soundVolumeForFade = 1;
    engine::rx::Disposable _disposableForMusicState;
    engine::rx::Disposable _disposableForMusicWaiting;
    engine::rx::Disposable _disposableForNightState;
    bool _isRemoteData = false;
    std::string _atmospherePlayerDataString;
    std::string _atmospherePlayerDataNightString;
    // How often and how long the start waits for a remote day track.
    int remoteWaitCount = 20;
    float remoteWaitSeconds = 0.2f;

    void UpdateVolume();
    engine::Routine ForChangeAudioDayNight(bool isNight);
    void StopATM();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartAtmosphere();
    void Replace(engine::rx::Disposable& slot, engine::rx::Disposable next);

    engine::RoutineHandle _crossFade;
    engine::RoutineHandle _start;
};
