/*
 * Plays one main clip, which can loop and be sought, plus any number of overlapping one-shots.
 * Enabling registers the source with the mixer, which then calls Render to add its voices to a
 * shared stereo buffer. Pausing holds all voices at once, and volume and pitch apply to all of
 * them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioMixer.h"

namespace engine::audio {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // _position counts frames of the old clip, so it must be reset before the swap; one-shots end
    // as well.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, so it is tested first.
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !engine::IsAlive(_clip.get())) return;
    _position = 0;
    _playing = true;
    _paused = false;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _position = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (_playing || !_oneShots.empty()) _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

bool AudioSource::isPlaying() const {
    return (_playing || !_oneShots.empty()) && !_paused;
}

float AudioSource::time() const {
    if (!_clip) return 0;
    return static_cast<float>(_position / _clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!_clip || std::isnan(seconds)) return;
    // Seeking to the very end is allowed; a clip that does not loop then finishes at the next
    // render.
    _position = std::clamp(static_cast<double>(seconds) * _clip->frequency(), 0.0,
                           static_cast<double>(_clip->samples()));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled() || !engine::IsAlive(clip.get())) return;
    _oneShots.push_back({std::move(clip), 0, std::max(volumeScale, 0.0f), false});
    // Also resumes a paused main clip, as there is one pause flag for all voices.
    _paused = false;
}

void AudioSource::OnEnable() {
    AudioMixer::Instance().Add(this);
}

void AudioSource::OnDisable() {
    // Playback is dropped, not held, so enabling the source again stays silent until Play.
    Stop();
    AudioMixer::Instance().Remove(this);
}

// Adds one voice to `out`, advances its position and returns false once it has finished.
bool AudioSource::RenderVoice(Voice& voice, float gain, double pitch, float* out, size_t frames, int rate) {
    const AudioClip* clip = voice.clip.get();
    if (!engine::IsAlive(clip) || clip->samples() == 0) return false;
    const auto total = static_cast<double>(clip->samples());
    const size_t last = clip->samples() - 1;
    const size_t channels = static_cast<size_t>(clip->channels());
    const float* data = clip->data().data();
    // Clip frames per output frame: 44100 Hz into 48000 Hz at pitch 1 steps by 0.91875.
    const double step = pitch * clip->frequency() / rate;
    for (size_t i = 0; i < frames; ++i) {
        if (voice.position >= total) {
            if (!voice.loop) break;
            // Keeps the overshoot so loops stay in time: 100.5 in a clip of 100 frames becomes
            // 0.5.
            voice.position = std::fmod(voice.position, total);
        }
        // Linear between neighbouring frames; at the same rate and pitch 1 every sample is copied as it is.
        const auto at = static_cast<size_t>(voice.position);
        const auto frac = static_cast<float>(voice.position - static_cast<double>(at));
        // Past the last frame a loop blends into the first, while other voices hold the last.
        const size_t next = at < last ? at + 1 : (voice.loop ? 0 : at);
        const float* a = data + at * channels;
        const float* b = data + next * channels;
        const float left = a[0] + (b[0] - a[0]) * frac;
        // Mono goes to both sides; channels beyond the second are not heard.
        const float right = channels > 1 ? a[1] + (b[1] - a[1]) * frac : left;
        out[2 * i] += left * gain;
        out[2 * i + 1] += right * gain;
        voice.position += step;
    }
    if (!voice.loop && voice.position >= total) {
        voice.position = 0;
        return false;
    }
    return true;
}

void AudioSource::Render(float* out, size_t frames, int rate) {
    if (_paused) return;
    if (_playing) {
        // A temporary voice, so the advanced position is written back below.
        Voice main{_clip, _position, 1, _loop};
        _playing = RenderVoice(main, _volume, _pitch, out, frames, rate);
        _position = main.position;
    }
    std::erase_if(_oneShots, [&](Voice& shot) {
        // Volume is read at each render, so changing it affects one-shots already sounding: 0.5
        // with a scale of 0.8 plays at 0.4.
        return !RenderVoice(shot, _volume * shot.scale, _pitch, out, frames, rate);
    });
}

}  // namespace engine::audio
