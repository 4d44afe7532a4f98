/*
 * Gives each label its own player and works out the volume factor that sounding audios ask for. A
 * player is made on its label's first play and may take itself out of playerList through
 * RemovePlayer while it is being stopped, so the stopping loops walk a copy. Update moves
 * DuckVolume, and GetVolume multiplies it in.
 */
#include "foundation/SoundGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/SmoothDamp.h"
#include "foundation/SoundManager.h"
#include "foundation/VolumeAdjustment.h"

void SoundGroup::Init(SoundManager* manager) {
    _manager = manager;
    DuckVolume = 1;
}

SoundAudioPlayer* SoundGroup::GetPlayer(std::string_view label) const {
    for (const auto& [name, player] : playerList) {
        if (name == label && player) return player.Get();
    }
    return nullptr;
}

SoundAudioPlayer* SoundGroup::GetOrCreatePlayer(std::string_view label) {
    if (auto* player = GetPlayer(label)) return player;
    // Clears entries whose player is gone, so a label has one entry at most. A label made again
    // goes to the end of the order.
    std::erase_if(playerList, [label](const auto& entry) { return entry.first == label || !entry.second; });
    engine::GameObject* object = scene()->CreateObject(std::string(label), transform());
    auto* player = object->AddComponent<SoundAudioPlayer>();
    player->Label = std::string(label);
    player->Group = this;
    playerList.emplace_back(std::string(label), player);
    return player;
}

void SoundGroup::Play(std::string_view label, const SoundData& data, float fadeInTime, float fadeOutTime) {
    SoundAudioPlayer* player = GetOrCreatePlayer(label);
    // The player for this label is already in the list, so a size of 2 means there is at least one
    // other to silence.
    if (!multiPlay && playerList.size() >= 2) {
        auto others = playerList;  // stopping may remove players
        for (auto& [name, other] : others) {
            if (other && other.Get() != player) other->Stop(fadeOutTime);
        }
    }
    player->Play(data, fadeInTime, fadeOutTime);
}

void SoundGroup::Stop(std::string_view label, float fadeTime) {
    if (auto* player = GetPlayer(label)) player->Stop(fadeTime);
}

void SoundGroup::StopAll(float fadeTime) {
    auto players = playerList;
    for (auto& [name, player] : players) {
        if (player) player->Stop(fadeTime);
    }
}

void SoundGroup::StopAllIgnoreLoop(float fadeTime) {
    auto players = playerList;
    for (auto& [name, player] : players) {
        if (player) player->StopIgnoreLoop(fadeTime);
    }
}

bool SoundGroup::IsPlaying(std::string_view label) const {
    auto* player = GetPlayer(label);
    return player && player->IsPlaying();
}

bool SoundGroup::IsPlaying() const {
    return std::any_of(playerList.begin(), playerList.end(),
                       [](const auto& entry) { return entry.second && entry.second->IsPlaying(); });
}

// Music that is being stopped stays in the result until its fade ends, although IsPlaying already
// answers false for it.
std::vector<std::shared_ptr<engine::audio::AudioClip>> SoundGroup::GetPlayingData() const {
    std::vector<std::shared_ptr<engine::audio::AudioClip>> clips;
    for (const auto& [name, player] : playerList) {
        if (!player) continue;
        if (auto* source = player->GetAudioSource()) clips.push_back(source->clip());
    }
    return clips;
}

// The factors multiply: groupVolume 0.5, a rate of 1, masterVolume 1, the manager's 0.8, a
// matching tag of 0.5 and a duck of 0.5 give 0.1. A tag listed twice counts twice, and any factor
// of 0 silences the sound. The rate is looked up by the scene object's name, so renaming the
// object can change the volume.
float SoundGroup::GetVolume(std::string_view tag) const {
    float volume = groupVolume * VolumeAdjustment::GetVolumeRate(gameObject()->Name()) * masterVolume;
    if (_manager) {
        volume *= _manager->masterVolume;
        for (const auto& tagged : _manager->taggedMasterVolumes) {
            if (tagged.tag == tag) volume *= tagged.volume;
        }
    }
    return volume * DuckVolume;
}

void SoundGroup::RemovePlayer(const SoundAudioPlayer* player) {
    std::erase_if(playerList,
                  [player](const auto& entry) { return !entry.second || entry.second.Get() == player; });
}

void SoundGroup::Update() {
    // With nothing to duck for, the volume returns to 1 at once, without the smoothing below.
    if (!_manager || _manager->duckVolume == 1 || duckGroups.empty()) {
        DuckVolume = 1;
        return;
    }
    const bool ducked = std::any_of(duckGroups.begin(), duckGroups.end(),
                                    [](const engine::Ref<SoundGroup>& g) { return g && g->IsPlaying(); });
    const float target = ducked ? _manager->duckVolume : 1.0f;
    // duckVelocity carries the speed of the movement from frame to frame; a fresh value each time
    // would make it uneven.
    DuckVolume = engine::SmoothDamp(DuckVolume, target, duckVelocity, _manager->duckFadeTime,
                                    engine::Time::unscaledDeltaTime());
    // Smoothing closes in on the target ever more slowly, so the last step is a jump: 0.5005
    // becomes 0.5.
    if (std::fabs(DuckVolume - target) < 0.001f) {
        DuckVolume = target;
        duckVelocity = 0;
    }
}
