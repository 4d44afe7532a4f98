#pragma once
// A component that plays one clip (looping or not) and any number of one-shots on top. An object may carry
// several. A source never plays on its own when added: it sounds from Play on, advanced by the mixer with
// the frame clock. Disabling it, or its object, stops it. Main thread only.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine::audio {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // A new clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // 0..1.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // Playback speed, and so pitch; 0 holds the position.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);

    // Plays the clip from the start (a later SetTime seeks). Nothing without a live clip, or while the
    // component is not active and enabled.
    void Play();
    // Stops the clip and the one-shots and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding. A non-looping clip stops by itself at its end and rewinds.
    bool isPlaying() const;

    // Seconds into the clip; setting it seeks (clamped to the clip).
    float time() const;
    void SetTime(float seconds);

    // Plays `clip` once over whatever plays, at volume × volumeScale, leaving the source's own clip alone.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // in clip frames
        float scale = 1;
        bool loop = false;
    };
    // Adds `frames` stereo frames at `rate` into `out` and advances; false once nothing plays.
    static bool RenderVoice(Voice& voice, float gain, double pitch, float* out, size_t frames, int rate);
    void Render(float* out, size_t frames, int rate);

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    double _position = 0;
    bool _playing = false;
    bool _paused = false;
    std::vector<Voice> _oneShots;
};

}  // namespace engine::audio
