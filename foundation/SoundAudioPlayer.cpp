/*
 * Applies a play mode to the audios of one label and tracks them until they end. StartAudio puts
 * each on a child object of its own, and the audio reports back through OnAudioEnded, which drops
 * it from the lists. That call can come in the middle of a stop, so the stopping loops walk a copy
 * of AudioList.
 */
#include "foundation/SoundAudioPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/SoundGroup.h"

void SoundAudioPlayer::Play(const SoundData& data, float fadeInTime, float fadeOutTime) {
    // Ending the fading-out audio below must not take the player away while it starts the new one.
    _handingOver = true;
    switch (data.PlayMode) {
        case SoundPlayMode::Add:
            // The same clip asked for twice in one frame sounds once, as two copies in step would
            // only be louder. Audio then stays as it was; otherwise it moves to the newest one,
            // and the earlier audios play on in AudioList.
            if (!StartedThisFrame(data.clip.get())) Audio = StartAudio(data, fadeInTime, 0);
            break;
        case SoundPlayMode::NotPlaySame:
            if (Audio && Audio->Data().clip == data.clip &&
                (Audio->status == SoundStreamStatus::FadeIn || Audio->status == SoundStreamStatus::Play)) {
                break;
            }
            [[fallthrough]];
        case SoundPlayMode::Replay: {
            if (FadeOutAudio) FadeOutAudio->End();
            FadeOutAudio = nullptr;
            if (Audio) {
                FadeOutAudio = Audio;
                // Without a fade time this ends the audio at once, and OnAudioEnded empties both
                // Audio and FadeOutAudio during the call.
                Audio->FadeOut(fadeOutTime);
            }
            // NotPlaySame plays one after the other: with a fadeOutTime of 0.5 the new clip starts
            // 0.5 seconds later, when the old one has faded. Replay starts it now, so the two
            // overlap.
            float delay = data.PlayMode == SoundPlayMode::NotPlaySame ? fadeOutTime : 0;
            Audio = StartAudio(data, fadeInTime, delay);
            break;
        }
    }
    _handingOver = false;
}

SoundAudio* SoundAudioPlayer::StartAudio(const SoundData& data, float fadeInTime, float delay) {
    engine::GameObject* object = scene()->CreateObject(data.Name(), transform());
    auto* audio = object->AddComponent<SoundAudio>();
    audio->Setup(this, data);
    AudioList.emplace_back(audio);
    long long frame = engine::Time::frameCount();
    // The first start in a new frame drops the entries of the earlier one, which keeps the list
    // short.
    if (CurrentFrame != frame) CurrentFrameAudioList.clear();
    CurrentFrame = frame;
    CurrentFrameAudioList.emplace_back(audio);
    audio->Begin(fadeInTime, delay);
    return audio;
}

bool SoundAudioPlayer::StartedThisFrame(const engine::audio::AudioClip* clip) {
    if (CurrentFrame != engine::Time::frameCount()) return false;
    return std::any_of(
        CurrentFrameAudioList.begin(), CurrentFrameAudioList.end(),
        [clip](const engine::Ref<SoundAudio>& a) { return a && a->Data().clip.get() == clip; });
}

void SoundAudioPlayer::Stop(float fadeTime) {
    auto audios = AudioList;  // ending audios leave the list
    for (auto& audio : audios) {
        if (audio) audio->FadeOut(fadeTime);
    }
}

void SoundAudioPlayer::StopIgnoreLoop(float fadeTime) {
    auto audios = AudioList;
    for (auto& audio : audios) {
        if (audio && !audio->Data().IsLoop) audio->FadeOut(fadeTime);
    }
}

bool SoundAudioPlayer::IsPlaying() const {
    return Audio && Audio->IsPlaying();
}

engine::audio::AudioSource* SoundAudioPlayer::GetAudioSource() const {
    return Audio && !Audio->IsEnded() ? Audio->AudioSource.Get() : nullptr;
}

// Also sweeps out references whose audio is already gone, since one left behind would keep the
// list from becoming empty. The player leaves the group before it is destroyed, so the label's
// next play makes a new one.
void SoundAudioPlayer::OnAudioEnded(SoundAudio* audio) {
    std::erase_if(AudioList, [audio](const engine::Ref<SoundAudio>& a) { return !a || a.Get() == audio; });
    if (Audio == audio) Audio = nullptr;
    if (FadeOutAudio == audio) FadeOutAudio = nullptr;
    if (AudioList.empty() && !_handingOver && Group && Group->autoDestoryPlayer) {
        Group->RemovePlayer(this);
        engine::Object::Destroy(gameObject());
    }
}
