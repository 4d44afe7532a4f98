#pragma once
// Turns "play this clip in that group under this label" into audio sources on scene objects below the
// manager, with fades, play modes and a layered volume: the game's music plays in group "Bgm" under label
// "Bgm", its effects in group "Se". The defaults below are those of a manager made by code; a scene may set
// others on its component. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/SceneSingleton.h"
#include "foundation/SoundData.h"
#include "foundation/SoundManagerSystem.h"

class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr std::string_view FullName = "SoundManager";

    static constexpr std::string_view IdBgm = "Bgm";
    static constexpr std::string_view IdSe = "Se";
    // A tag name of the tagged master volumes; the game sets none.
    static constexpr std::string_view TaggedMasterVolumeOthers = "Others";

    struct TaggedMasterVolume {
        std::string tag;
        float volume = 1;
    };

    float masterVolume = 1.0f;
    // Extra factors for the sounds of a tag.
    std::vector<TaggedMasterVolume> taggedMasterVolumes;
    float duckVolume = 0.5f;
    float duckFadeTime = 0.1f;
    // The fade callers use when they have none.
    float defaultFadeTime = 0.2f;
    // The play volume of music, and of effects played without one.
    float defaultVolume = 1.0f;

    // The back end, made on first use.
    SoundManagerSystemInterface& System();
    bool HasSystem() const { return _system != nullptr; }

    // The clip in "Bgm" under "Bgm", not looping; the clip already playing there is left alone.
    void PlayBgm(std::shared_ptr<engine::audio::AudioClip> clip, float fadeInTime, float fadeOutTime);
    void StopBgm(float fadeTime);
    bool IsPlayingBgm();
    // An effect in "Se" under `label` (the clip's name when empty), at defaultVolume or at `volume`,
    // fading in at once and out over 0.02 seconds.
    void PlaySe(std::shared_ptr<engine::audio::AudioClip> clip, std::string_view label,
                SoundPlayMode playMode, bool isLoop);
    void PlaySe(std::shared_ptr<engine::audio::AudioClip> clip, float volume, std::string_view label,
                SoundPlayMode playMode, bool isLoop);
    void StopSeAll(float fadeTime);
    // The music group's master volume: 0 silences the music at once without stopping it.
    void SetBgmVolume(float volume);

private:
    std::unique_ptr<SoundManagerSystem> _system;
};

class SoundManagerExtensions {
public:
    // The source of the music that plays now, or empty.
    static engine::audio::AudioSource* GetBgmAudioSource(SoundManager& manager);
};
