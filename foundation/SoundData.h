#pragma once
// One request to the sound manager to play a clip: how it treats what the label already plays, whether
// it loops, and at what volume.

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"

// What a play does to the label's current sound: Add plays alongside it, Replay cross-fades to the new one,
// NotPlaySame leaves the same clip alone while it fades in or plays.
enum class SoundPlayMode { Add = 0, Replay = 1, NotPlaySame = 2 };

struct SoundData {
    SoundData(std::shared_ptr<engine::audio::AudioClip> clip, SoundPlayMode playMode, float volume,
              bool isLoop)
        : clip(std::move(clip)), PlayMode(playMode), IsLoop(isLoop), PlayVolume(volume) {}

    std::shared_ptr<engine::audio::AudioClip> clip;
    SoundPlayMode PlayMode;
    bool IsLoop;
    float PlayVolume;
    float ResourceVolume = 1;
    float IntroTime = 0;
    std::string Tag;
    // The file the clip came from, when known.
    std::string FileName;

    float Volume() const { return PlayVolume * ResourceVolume; }
    // Names the audio's scene object.
    std::string Name() const {
        if (!FileName.empty()) return FileName;
        return clip ? clip->Name() : std::string();
    }
};
