/*
 * Runs the music as a chain of routines watched by Update. PlayRandomBgm picks a track and starts
 * StartOfGroup; once the track plays, Update polls its time and at the end point starts NextTrack,
 * which moves on round the list. _nowPlayingBgm is the hinge: it is set once a clip has gone to
 * the manager, and while it is empty Update does nothing unless _trackMissing reports a track
 * without a clip. Older routines are stopped before new ones start, so a single chain moves
 * _currentMusicIndex.
 */
#include "foundation/SoundPlayer.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/SoundGroup.h"

namespace Sound {
namespace {
// In seconds. PlayBgm waits this same time after stopping a track that still sounds, so the fade
// is over before the next clip starts.
constexpr float kStopFadeTime = 0.1f;
constexpr float kTrackFadeOutTime = 2.0f;
constexpr std::string_view kSeLabel = "common";
}  // namespace

std::string_view ToString(MusicIndex index) {
    switch (index) {
        case MusicIndex::PUBLIC_ROOM:
            return "PUBLIC_ROOM";
        case MusicIndex::RADEZODI_WOODS:
            return "RADEZODI_WOODS";
        case MusicIndex::HOME:
            return "HOME";
        case MusicIndex::NO_BACKGROUND_MUSIC:
            return "NO_BACKGROUND_MUSIC";
    }
    return {};
}

void SoundPlayer::SetMusicGroups(std::vector<BgmDataGroup> groups) {
    _randomBgmDataList = std::move(groups);
    if (_currentIndex < 0 || _nowPlayingBgm) return;
    const int index = _currentIndex;
    // PlayRandomBgm ignores the index already current, so it is cleared first: with group 0
    // current, the call below sees a change from -1 to 0 and draws a track.
    _currentIndex = -1;
    PlayRandomBgm(static_cast<MusicIndex>(index));
}

::SoundManager* SoundPlayer::SoundManager() {
    if (!_soundManager) _soundManager = ::SoundManager::Instance();
    return _soundManager.Get();
}

// The pointer leads into the list that SetMusicGroups replaces, so the routines look it up again
// after a wait and never hold it across one.
const BgmDataGroup* SoundPlayer::CurrentGroup() const {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_randomBgmDataList.size())) return nullptr;
    return &_randomBgmDataList[static_cast<size_t>(_currentIndex)];
}

std::shared_ptr<BgmData> SoundPlayer::CurrentTrack() const {
    const BgmDataGroup* group = CurrentGroup();
    if (!group || _currentMusicIndex < 0 || _currentMusicIndex >= static_cast<int>(group->BgmDatas.size())) {
        return nullptr;
    }
    return group->BgmDatas[static_cast<size_t>(_currentMusicIndex)];
}

void SoundPlayer::StopRoutines() {
    _routineForPlayMusic.Stop();
    _routineForEndOfMusic.Stop();
}

void SoundPlayer::PlayRandomBgm(MusicIndex currentMusicIndex) {
    const int index = static_cast<int>(currentMusicIndex);
    if (index == _currentIndex) return;
    _currentIndex = index;
    _nowPlayingBgm = nullptr;
    _trackMissing = false;
    IsMusicInWaitingTime.SetValue(true);
    StopRoutines();
    const BgmDataGroup* group = CurrentGroup();
    // With nothing to play no routine starts; the waiting flag stays true and Update finds nothing
    // to end until a group is started again.
    if (!group || group->BgmDatas.empty()) {
        StopBgm();
        return;
    }
    _currentMusicIndex = engine::Random::Range(0, static_cast<int>(group->BgmDatas.size()));
    _routineForPlayMusic = StartRoutine(StartOfGroup());
}

// The upper bound is left out, so a toss gives 0 or 1: tosses of 1, 1, 0 wait 120 seconds, and a
// first 0 does not wait.
engine::Routine SoundPlayer::Silences() {
    while (engine::Random::Range(0, 2) == 1) co_await engine::Seconds(TIME_FOR_SLEEPING_MUSIC);
}

engine::Routine SoundPlayer::StartOfGroup() {
    co_await Silences();
    if (IsMusicState.Value()) UnPauseBgm();
    IsMusicInWaitingTime.SetValue(false);
    co_await PlayBgm(CurrentTrack(), 0, 0);
}

// The track is taken by value, which keeps it alive across the wait even if the lists are replaced
// meanwhile.
engine::Routine SoundPlayer::PlayBgm(std::shared_ptr<BgmData> bgm, float fadeInTime, float fadeOutTime) {
    auto clip = bgm ? bgm->AudioClip() : nullptr;
    if (!clip) {
        // The next Update treats this as an ended track, so the step to the following one still
        // goes through NextTrack's pause and a list without clips cannot spin.
        _trackMissing = true;
        co_return;
    }
    if (_nowPlayingBgm && SoundManager()->IsPlayingBgm()) {
        SoundManager()->StopBgm(kStopFadeTime);
        co_await engine::Seconds(kStopFadeTime);
    }
    SoundManager()->PlayBgm(clip, fadeInTime, fadeOutTime);
    // Set before the seek, because TrackSource checks the source against this track's clip.
    _nowPlayingBgm = bgm;
    SetBgmPlayTime(bgm->LoopSetting.IntroBeginAt);
}

void SoundPlayer::Update() {
    bool ended = _trackMissing;
    if (_nowPlayingBgm) {
        const float time = BgmPlayTime();
        // A source that stopped or a clip that ran out ends the track too, or the music would stay silent.
        ended = std::isnan(time) || time >= _nowPlayingBgm->LoopSetting.LoopEndAt;
    }
    if (!ended) return;
    _trackMissing = false;
    _routineForPlayMusic.Stop();
    // Cleared at once, or the next Update would find the same track ended and start the pause
    // over.
    _nowPlayingBgm = nullptr;
    _routineForEndOfMusic.Stop();
    _routineForEndOfMusic = StartRoutine(NextTrack());
}

engine::Routine SoundPlayer::NextTrack() {
    // With music off the volume is already 0, and a fade that starts from 1 would make the track
    // heard.
    if (IsMusicState.Value()) {
        _musicFadeOut.Kill();
        _musicFadeOut = engine::tween::To(1.0f, 0.0f, kTrackFadeOutTime, [this](float volume) {
                            SoundManager()->SetBgmVolume(volume);
                        }).SetLink(this);
    }
    IsMusicInWaitingTime.SetValue(true);
    _nowPlayingBgm = nullptr;
    const BgmDataGroup* group = CurrentGroup();
    const int count = group ? static_cast<int>(group->BgmDatas.size()) : 0;
    // Wraps round the list: of 3 tracks, index 2 is followed by 0, and a single track repeats.
    _currentMusicIndex = count > 0 ? (_currentMusicIndex + 1) % count : 0;
    co_await engine::Seconds(TIME_FOR_BETWEEN_MUSIC);
    co_await Silences();
    // The fade-out ended at volume 0, so without this the next track would play unheard.
    if (IsMusicState.Value()) UnPauseBgm();
    IsMusicInWaitingTime.SetValue(false);
    co_await PlayBgm(CurrentTrack(), 0, 0);
}

void SoundPlayer::PauseBgm() {
    // The switch owns the volume: a track's fade-out still running would otherwise write over it.
    _musicFadeOut.Kill();
    SoundManager()->SetBgmVolume(0);
    IsMusicState.SetValue(false);
}

void SoundPlayer::UnPauseBgm() {
    _musicFadeOut.Kill();
    SoundManager()->SetBgmVolume(1);
    IsMusicState.SetValue(true);
}

void SoundPlayer::StopBgm() {
    SoundManager()->StopBgm(kStopFadeTime);
}

void SoundPlayer::PlayCommonSound(CommonSoundType type) {
    PlayCommonSound(type, SoundManager()->defaultVolume);
}

void SoundPlayer::PlayCommonSound(CommonSoundType type, float volumme) {
    if (type == CommonSoundType::None || _isSeMute) return;
    for (const SFXLoadData& entry : _sfxAudioClips) {
        if (entry.SoundType != type) continue;
        SoundManager()->PlaySe(entry.AudioClip(), volumme, kSeLabel, SoundPlayMode::Replay, false);
        return;
    }
}

void SoundPlayer::StopSeAll() {
    SoundManager()->StopSeAll(SoundManager()->defaultFadeTime);
}

engine::audio::AudioSource* SoundPlayer::TrackSource() {
    engine::audio::AudioSource* source = SoundManagerExtensions::GetBgmAudioSource(*SoundManager());
    if (!source) return nullptr;
    if (_nowPlayingBgm && (!source->isPlaying() || source->clip() != _nowPlayingBgm->AudioClip()))
        return nullptr;
    return source;
}

float SoundPlayer::BgmPlayTime() {
    engine::audio::AudioSource* source = TrackSource();
    return source ? source->time() : std::numeric_limits<float>::quiet_NaN();
}

void SoundPlayer::SetBgmPlayTime(float seconds) {
    if (engine::audio::AudioSource* source = TrackSource()) source->SetTime(seconds);
}

std::string SoundPlayer::NowPlayingBgmName() const {
    if (!_nowPlayingBgm) return {};
    auto clip = _nowPlayingBgm->AudioClip();
    return clip ? clip->Name() : std::string();
}

std::optional<std::vector<std::shared_ptr<engine::audio::AudioClip>>> SoundPlayer::GetPlayingAudioClip(
    std::string_view groupname) const {
    // Reads the member instead of calling SoundManager(), so asking never looks up the manager. No
    // value means no such group, while an empty list comes from the group itself.
    if (!_soundManager || !_soundManager->HasSystem()) return std::nullopt;
    SoundGroup* group = _soundManager->System().GetGroup(groupname);
    if (!group) return std::nullopt;
    return group->GetPlayingData();
}

}  // namespace Sound
