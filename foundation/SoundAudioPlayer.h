#pragma once
// The sounds of one label of a sound group: the current audio, the one fading out behind it, and every
// other audio still sounding. Lives on a child object of the group named after the label. Main thread only.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "foundation/SoundAudio.h"
#include "foundation/SoundData.h"

class SoundGroup;

class SoundAudioPlayer : public engine::Component {
public:
    std::string Label;
    engine::Ref<SoundGroup> Group;
    engine::Ref<SoundAudio> Audio;
    engine::Ref<SoundAudio> FadeOutAudio;
    std::vector<engine::Ref<SoundAudio>> AudioList;
    // The audios started in the frame CurrentFrame; older entries count as gone.
    std::vector<engine::Ref<SoundAudio>> CurrentFrameAudioList;
    long long CurrentFrame = -1;

    // Hands the data over according to its play mode.
    void Play(const SoundData& data, float fadeInTime, float fadeOutTime);
    // Fades out every audio of the label over `fadeTime` (at once without one).
    void Stop(float fadeTime);
    // Fades out only the audios that do not loop.
    void StopIgnoreLoop(float fadeTime);
    // The current audio waits to start or sounds, and is not fading out.
    bool IsPlaying() const;
    // The current audio's source, or empty.
    engine::audio::AudioSource* GetAudioSource() const;

    // Called by an audio as it ends.
    void OnAudioEnded(SoundAudio* audio);

private:
    SoundAudio* StartAudio(const SoundData& data, float fadeInTime, float delay);
    bool StartedThisFrame(const engine::audio::AudioClip* clip);

    bool _handingOver = false;
};
