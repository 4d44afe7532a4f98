#pragma once
// The game's front end to sound. Music goes by room group: a random track of the group starts, then the
// tracks follow in list order, each cut at its end point, faded out and followed by a 5-second pause and,
// while a coin toss keeps coming up heads, 60-second silences. Effects go by kind. It keeps the two
// switches of the settings page and the two flags the world's ambience follows. Everything sounds through
// the sound manager: music in "Bgm" under "Bgm", effects in "Se" under "common". Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routines/Routine.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "foundation/BgmData.h"
#include "foundation/CommonSoundType.h"
#include "foundation/SceneSingleton.h"
#include "foundation/SoundManager.h"

namespace Sound {

// The music group of a room, and its index among the groups.
enum class MusicIndex {
    PUBLIC_ROOM = 0,  // also the group the client starts with
    RADEZODI_WOODS = 1,
    HOME = 2,
    NO_BACKGROUND_MUSIC = 3,  // an empty group: entering it stops the music
};
inline constexpr int kMusicIndexCount = 4;
// The member's name, which also names the group's asset in the content; empty outside the enumeration.
std::string_view ToString(MusicIndex index);

class SoundPlayer : public SceneSingleton<SoundPlayer> {
public:
    static constexpr std::string_view FullName = "Sound.SoundPlayer";

    static constexpr float TIME_FOR_BETWEEN_MUSIC = 5.0f;
    static constexpr float TIME_FOR_SLEEPING_MUSIC = 60.0f;

    // Music switched on.
    engine::rx::ReactiveProperty<bool> IsMusicState{false};
    // From a group change or a track's end until the next track starts.
    engine::rx::ReactiveProperty<bool> IsMusicInWaitingTime{false};

    // Content: the music groups by MusicIndex (a missing group counts as empty), and the effect kinds that
    // have a clip. The content arrives after the start-up group was chosen, so a current group with no
    // track sounding starts again from the new lists.
    void SetMusicGroups(std::vector<BgmDataGroup> groups);
    void SetSoundEffects(std::vector<SFXLoadData> effects) { _sfxAudioClips = std::move(effects); }

    // The manager, found once and kept while it lives.
    ::SoundManager* SoundManager();

    // Switches to a group; the group already current keeps its track going.
    void PlayRandomBgm(MusicIndex currentMusicIndex);
    // Music off: silent at once, the sequence goes on unheard.
    void PauseBgm();
    void UnPauseBgm();
    void StopBgm();

    void PlayCommonSound(CommonSoundType type);
    // At `volumme` (0 to 1), for attack swings heard from afar.
    void PlayCommonSound(CommonSoundType type, float volumme);
    void StopSeAll();
    // Muting leaves effects already sounding alone.
    void SetSeMute(bool isMute) { _isSeMute = isMute; }
    bool IsSeMute() const { return _isSeMute; }

    // Seconds into the music's source; not-a-number without one, or while a track is current and the
    // source is not playing its clip. Writing is ignored in the same cases.
    float BgmPlayTime();
    void SetBgmPlayTime(float seconds);

    MusicIndex CurrentMusicIndex() const { return static_cast<MusicIndex>(_currentIndex); }
    int CurrentMusicSongInsize() const { return _currentMusicIndex; }
    // The current track's clip name, or empty between tracks.
    std::string NowPlayingBgmName() const;
    // The clips a group of the manager plays; none before the manager is used or without that group.
    std::optional<std::vector<std::shared_ptr<engine::audio::AudioClip>>> GetPlayingAudioClip(
        std::string_view groupname) const;

protected:
    // Watches for the current track's end.
    void Update() override;

private:
    engine::Routine StartOfGroup();
    engine::Routine NextTrack();
    engine::Routine PlayBgm(std::shared_ptr<BgmData> bgm, float fadeInTime, float fadeOutTime);
    engine::Routine Silences();
    const BgmDataGroup* CurrentGroup() const;
    std::shared_ptr<BgmData> CurrentTrack() const;
    void StopRoutines();
    // The music's source, unless a track is current and the source is not playing its clip.
    engine::audio::AudioSource* TrackSource();

    std::vector<BgmDataGroup> _randomBgmDataList;
    std::vector<SFXLoadData> _sfxAudioClips;
    engine::Ref<::SoundManager> _soundManager;
    engine::RoutineHandle _routineForPlayMusic;
    engine::RoutineHandle _routineForEndOfMusic;
    std::shared_ptr<BgmData> _nowPlayingBgm;
    // The track to play had no asset or clip: it counts as ended at once.
    bool _trackMissing = false;
    engine::tween::Tween _musicFadeOut;
    int _currentIndex = -1;
    int _currentMusicIndex = 0;
    bool _isSeMute = false;
};

}  // namespace Sound
