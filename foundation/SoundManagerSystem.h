#pragma once
// The sound manager's back end: the table of groups by name and what can be asked of them. Questions
// about a group or label that does not exist answer none or false and create nothing; plays and volume
// settings create the group they name. Main thread only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/SoundData.h"

class SoundGroup;
class SoundManager;

class SoundManagerSystemInterface {
public:
    virtual ~SoundManagerSystemInterface() = default;

    // `saveGroupNames`: the groups whose state a save would keep.
    virtual void Init(std::vector<std::string> saveGroupNames) = 0;
    virtual void Play(std::string_view group, std::string_view label, const SoundData& data, float fadeInTime,
                      float fadeOutTime) = 0;
    virtual void Stop(std::string_view group, std::string_view label, float fadeTime) = 0;
    virtual bool IsPlaying(std::string_view group, std::string_view label) const = 0;
    // The source of the label's current audio.
    virtual engine::audio::AudioSource* GetAudioSource(std::string_view group,
                                                       std::string_view label) const = 0;
    virtual void StopGroup(std::string_view group, float fadeTime) = 0;
    // Stops the group's sounds that do not loop.
    virtual void StopGroupIgnoreLoop(std::string_view group, float fadeTime) = 0;
    virtual void StopAll(float fadeTime) = 0;
    virtual float GetMasterVolume(std::string_view group) const = 0;
    virtual void SetMasterVolume(std::string_view group, float volume) = 0;
    virtual float GetGroupVolume(std::string_view group) const = 0;
    virtual void SetGroupVolume(std::string_view group, float volume) = 0;
    virtual bool IsMultiPlay(std::string_view group) const = 0;
    virtual void SetMultiPlay(std::string_view group, bool multiPlay) = 0;
    // Nothing loads in the background: clips are decoded before they are played.
    virtual bool IsLoading() const = 0;
    virtual SoundGroup* GetGroup(std::string_view name) const = 0;
};

class SoundManagerSystem final : public SoundManagerSystemInterface {
public:
    explicit SoundManagerSystem(SoundManager* manager) : _manager(manager) {}

    void Init(std::vector<std::string> saveGroupNames) override;
    void Play(std::string_view group, std::string_view label, const SoundData& data, float fadeInTime,
              float fadeOutTime) override;
    void Stop(std::string_view group, std::string_view label, float fadeTime) override;
    bool IsPlaying(std::string_view group, std::string_view label) const override;
    engine::audio::AudioSource* GetAudioSource(std::string_view group, std::string_view label) const override;
    void StopGroup(std::string_view group, float fadeTime) override;
    void StopGroupIgnoreLoop(std::string_view group, float fadeTime) override;
    void StopAll(float fadeTime) override;
    float GetMasterVolume(std::string_view group) const override;
    void SetMasterVolume(std::string_view group, float volume) override;
    float GetGroupVolume(std::string_view group) const override;
    void SetGroupVolume(std::string_view group, float volume) override;
    bool IsMultiPlay(std::string_view group) const override;
    void SetMultiPlay(std::string_view group, bool multiPlay) override;
    bool IsLoading() const override { return false; }
    SoundGroup* GetGroup(std::string_view name) const override;

    const std::vector<std::string>& SaveGroupNames() const { return _saveGroupNames; }

private:
    SoundGroup* GetGroupAndCreateIfMissing(std::string_view name);

    SoundManager* _manager;  // owns this system
    std::map<std::string, engine::Ref<SoundGroup>, std::less<>> groups;
    std::vector<std::string> _saveGroupNames;
};
