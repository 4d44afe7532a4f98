#pragma once
// One sounding of a clip under a sound manager label: an engine audio source on its own scene object,
// with its fade in and out. Made per play, destroyed when it ends. Main thread only.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "foundation/SoundData.h"

class SoundAudioPlayer;

enum class SoundStreamStatus { None = 0, FadeIn = 1, Play = 2, FadeOut = 3 };

// A value moving in a straight line from valueBegin to valueEnd over `time` seconds.
struct LinearValue {
    float time = 0;
    float timeCurrent = 0;
    float valueBegin = 0;
    float valueEnd = 0;
    float valueCurrent = 0;

    void Start(float from, float to, float duration);
    void Step(float elapsed);
    bool IsDone() const { return timeCurrent >= time; }
};

class SoundAudio : public engine::Component {
public:
    SoundStreamStatus status = SoundStreamStatus::None;
    engine::Ref<engine::audio::AudioSource> AudioSource;
    engine::Ref<SoundAudioPlayer> Player;
    LinearValue fadeValue;

    const SoundData& Data() const { return _data; }
    // Gives the audio its data and source (which does not play yet); done once, right after adding it.
    void Setup(SoundAudioPlayer* player, SoundData data);
    // Sets the volume and plays after `delay` seconds, fading in over `fadeInTime`.
    void Begin(float fadeInTime, float delay);
    // From FadeIn or Play with a fade time, fades out from where it is; otherwise ends now.
    void FadeOut(float fadeTime);
    // Stops the source, destroys the object and lets the player forget it.
    void End();
    bool IsEnded() const { return _ended; }
    // Waiting out its delay, or its source sounding and not on its way out.
    bool IsPlaying() const;

protected:
    void Update() override;
    // After the frame's updates, so the volume of this frame's fades and master changes is what sounds.
    void LateUpdate() override;

private:
    void StartSounding();
    float TargetVolume() const;

    SoundData _data{nullptr, SoundPlayMode::Add, 1, false};
    float _fadeInTime = 0;
    float _delay = 0;
    bool _waiting = false;
    bool _ended = false;
};
