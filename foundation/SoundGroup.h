#pragma once
// A named group of the sound manager ("Bgm", "Se"): its labels' players, whether several labels may sound
// at once, and the group's share of the volume chain. Lives on a child object of the manager named after
// the group. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "foundation/SoundAudioPlayer.h"
#include "foundation/SoundData.h"

class SoundManager;

class SoundGroup : public engine::Component {
public:
    // In the order the labels were first played.
    std::vector<std::pair<std::string, engine::Ref<SoundAudioPlayer>>> playerList;
    bool multiPlay = false;
    bool autoDestoryPlayer = false;
    float masterVolume = 1;
    float groupVolume = 1;
    // Groups whose sounding lowers this one to the manager's duckVolume.
    std::vector<engine::Ref<SoundGroup>> duckGroups;
    float DuckVolume = 1;
    float duckVelocity = 0;

    void Init(SoundManager* manager);

    // Plays under `label`; a single-play group first fades out its other labels over `fadeOutTime`.
    void Play(std::string_view label, const SoundData& data, float fadeInTime, float fadeOutTime);
    void Stop(std::string_view label, float fadeTime);
    void StopAll(float fadeTime);
    void StopAllIgnoreLoop(float fadeTime);
    bool IsPlaying(std::string_view label) const;
    // Any label's current audio sounds.
    bool IsPlaying() const;
    SoundAudioPlayer* GetPlayer(std::string_view label) const;
    // The clips of the players' current sources, in player order.
    std::vector<std::shared_ptr<engine::audio::AudioClip>> GetPlayingData() const;
    // The factor for sounds of `tag`: this group's volumes and balance, the manager's master and tagged
    // volumes, and the duck.
    float GetVolume(std::string_view tag) const;

    // Called by a player that removes itself.
    void RemovePlayer(const SoundAudioPlayer* player);

protected:
    void Update() override;

private:
    SoundAudioPlayer* GetOrCreatePlayer(std::string_view label);

    engine::Ref<SoundManager> _manager;
};
