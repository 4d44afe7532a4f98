#pragma once
// The content records of the music: a track (its clip and time points), the tracks of one music group,
// and the clip of one kind of sound effect. Tracks are also what the world's ambience players play.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/CommonSoundType.h"

namespace Sound {

class BgmLoopSetting;

// A track's time points in seconds from the start of its clip. The player starts at IntroBeginAt and counts
// the track finished at LoopEndAt; the loop points are kept with the data but not used.
struct LoopSetting {
    float IntroBeginAt = 0;
    float LoopBeginAt = 0;
    float LoopEndAtFadeIn = 0;
    float LoopEndAt = 0;

    LoopSetting() = default;
    explicit LoopSetting(const BgmLoopSetting& setting);

    // Authoring: clamps the points into the clip (1000 seconds long without one) and puts the fade-in
    // point 5 seconds before the end.
    void Normalize(const std::shared_ptr<engine::audio::AudioClip>& audioClip);
};

// The standalone asset form of the same points.
class BgmLoopSetting {
public:
    BgmLoopSetting() = default;
    BgmLoopSetting(float introBeginAt, float loopBeginAt, float loopEndAt,
                   std::shared_ptr<engine::audio::AudioClip> audioClip);

    float IntroBeginAt() const { return _introBeginAt; }
    float LoopBeginAt() const { return _loopBeginAt; }
    float LoopEndAt() const { return _loopEndAt; }
    const std::shared_ptr<engine::audio::AudioClip>& AudioClip() const { return _audioClip; }
    // The clip's length in seconds, or not-a-number without a clip.
    float AudioTimeLength() const;

private:
    float _introBeginAt = 0;
    float _loopBeginAt = 0;
    float _loopEndAt = 1000;
    std::shared_ptr<engine::audio::AudioClip> _audioClip;
};

struct BgmData {
    // The clip is the asset's own; otherwise it is found by AudioClipString among the music clips, or the
    // ambience clips when IsAtmosphere.
    bool IsLocal = true;
    bool IsAtmosphere = false;
    std::shared_ptr<engine::audio::AudioClip> LocalAudioClip;
    std::string AudioClipString;
    Sound::LoopSetting LoopSetting;

    // Empty when the clip is not there.
    std::shared_ptr<engine::audio::AudioClip> AudioClip() const;
    // Authoring: normalises the time points to the local clip and records its name.
    void NormalizeAudio();
};

// The tracks of one music group, in play order. An empty entry is a track whose asset is missing.
struct BgmDataGroup {
    std::vector<std::shared_ptr<BgmData>> BgmDatas;
};

// Lets the content's data assets hold tracks and groups: "BgmData" (IsLocal, IsAtmosphere, LocalAudioClip,
// AudioClipString, LoopSetting) and "BgmDataGroup" (BgmDatas, each a reference {"asset": name} to a
// BgmData asset of the same bundle, an inline BgmData object, or null for a missing track). Safe to call
// more than once.
void RegisterBgmDataTypes();

// Where the tracks and effects that name their clip find it: the shell's sound loaders, which know the
// sound bundles, set it as the program starts. Unset, every named clip is missing.
struct ClipSource {
    using Find = std::shared_ptr<engine::audio::AudioClip> (*)(std::string_view name);
    Find music = nullptr;
    Find atmosphere = nullptr;
    Find effect = nullptr;
};
void SetClipSource(ClipSource source);

struct SFXLoadData {
    CommonSoundType SoundType = CommonSoundType::None;

    // The effect's clip, by the kind's name.
    std::shared_ptr<engine::audio::AudioClip> AudioClip() const;
};

}  // namespace Sound
