/*
 * Carries one clip from its start delay through fade-in, steady play and fade-out to its own
 * removal. Setup must come before Begin, because StartSounding plays the source that Setup adds.
 * Update moves the status and the fade on in unscaled time, and LateUpdate then writes the
 * resulting volume to the source. A finished fade-out and a clip that has run out both go through
 * End.
 */
#include "foundation/SoundAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/SoundAudioPlayer.h"
#include "foundation/SoundGroup.h"

namespace {
// Closer than this to the source's volume is not worth a write.
constexpr float kVolumeEpsilon = 1e-4f;
}  // namespace

void LinearValue::Start(float from, float to, float duration) {
    time = duration;
    timeCurrent = 0;
    valueBegin = from;
    valueEnd = to;
    valueCurrent = from;
}

// From 1 to 0 over 0.2 seconds, 0.05 seconds in, the ratio is 0.25 and the value 0.75. A duration
// of 0 goes straight to valueEnd.
void LinearValue::Step(float elapsed) {
    timeCurrent = std::min(timeCurrent + elapsed, time);
    float ratio = time > 0 ? std::clamp(timeCurrent / time, 0.0f, 1.0f) : 1.0f;
    valueCurrent = valueBegin + (valueEnd - valueBegin) * ratio;
}

void SoundAudio::Setup(SoundAudioPlayer* player, SoundData data) {
    Player = player;
    _data = std::move(data);
    auto* source = gameObject()->AddComponent<engine::audio::AudioSource>();
    source->SetClip(_data.clip);
    source->SetLoop(_data.IsLoop);
    AudioSource = source;
}

void SoundAudio::Begin(float fadeInTime, float delay) {
    _fadeInTime = fadeInTime;
    if (delay > 0) {
        _delay = delay;
        _waiting = true;
        return;
    }
    StartSounding();
}

void SoundAudio::StartSounding() {
    _waiting = false;
    if (_fadeInTime > 0) {
        status = SoundStreamStatus::FadeIn;
        fadeValue.Start(fadeValue.valueCurrent, 1, _fadeInTime);
    } else {
        status = SoundStreamStatus::Play;
        fadeValue.Start(1, 1, 0);
    }
    // The volume is set before Play, so a fade-in from 0 does not open with a moment at the
    // source's earlier volume.
    if (AudioSource) {
        AudioSource->SetVolume(TargetVolume());
        AudioSource->Play();
    }
}

// An audio still waiting out its delay has status None, so it ends here without having sounded. A
// second call during a fade-out also ends it at once.
void SoundAudio::FadeOut(float fadeTime) {
    if (_ended) return;
    if (fadeTime > 0 && (status == SoundStreamStatus::FadeIn || status == SoundStreamStatus::Play)) {
        status = SoundStreamStatus::FadeOut;
        fadeValue.Start(fadeValue.valueCurrent, 0, fadeTime);
        return;
    }
    End();
}

// _ended is set first, which makes repeated calls harmless. The player is told last, as it may
// destroy its own object in response.
void SoundAudio::End() {
    if (_ended) return;
    _ended = true;
    status = SoundStreamStatus::None;
    if (AudioSource) AudioSource->Stop();
    engine::Object::Destroy(gameObject());
    if (Player) Player->OnAudioEnded(this);
}

bool SoundAudio::IsPlaying() const {
    if (_ended || status == SoundStreamStatus::FadeOut) return false;
    return _waiting || (AudioSource && AudioSource->isPlaying());
}

void SoundAudio::Update() {
    if (_ended) return;
    const float elapsed = engine::Time::unscaledDeltaTime();
    if (_waiting) {
        _delay -= elapsed;
        if (_delay <= 0) StartSounding();
        return;
    }
    // The end of a clip is looked for only in Play: one shorter than its fade-in is removed after
    // the fade has finished.
    switch (status) {
        case SoundStreamStatus::FadeIn:
            fadeValue.Step(elapsed);
            if (fadeValue.IsDone()) status = SoundStreamStatus::Play;
            break;
        case SoundStreamStatus::Play:
            if (!_data.IsLoop && !(AudioSource && AudioSource->isPlaying())) End();
            break;
        case SoundStreamStatus::FadeOut:
            fadeValue.Step(elapsed);
            if (fadeValue.IsDone()) End();
            break;
        case SoundStreamStatus::None:
            break;
    }
}

// Worked out afresh on each call, so a changed group or master volume reaches audios that already
// sound.
float SoundAudio::TargetVolume() const {
    SoundGroup* group = Player ? Player->Group.Get() : nullptr;
    return fadeValue.valueCurrent * _data.Volume() * (group ? group->GetVolume(_data.Tag) : 1.0f);
}

void SoundAudio::LateUpdate() {
    if (_ended || _waiting || !AudioSource) return;
    const float volume = TargetVolume();
    if (std::fabs(volume - AudioSource->volume()) > kVolumeEpsilon) AudioSource->SetVolume(volume);
}
