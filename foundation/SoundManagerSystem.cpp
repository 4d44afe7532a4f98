/*
 * Keeps the sound groups by name and passes each request on to the group it names. Play and the
 * setters make a missing group, so a setting given before the first sound is kept. Stops and
 * queries never make one: they do nothing or answer with a default.
 */
#include "foundation/SoundManagerSystem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SoundGroup.h"
#include "foundation/SoundManager.h"

void SoundManagerSystem::Init(std::vector<std::string> saveGroupNames) {
    _saveGroupNames = std::move(saveGroupNames);
}

// An entry whose group has been destroyed yields null, so callers treat it like a name that was
// never used.
SoundGroup* SoundManagerSystem::GetGroup(std::string_view name) const {
    auto it = groups.find(name);
    return it == groups.end() ? nullptr : it->second.Get();
}

SoundGroup* SoundManagerSystem::GetGroupAndCreateIfMissing(std::string_view name) {
    if (auto* group = GetGroup(name)) return group;
    engine::GameObject* object = nullptr;
    // A group object already placed under the manager is taken over with the settings on its
    // component. One that is being destroyed is passed over, or new sounds would vanish with it.
    for (const auto& child : _manager->gameObject()->children()) {
        if (child->Name() == name && !child->IsDestroying()) {
            object = child.get();
            break;
        }
    }
    if (!object) object = _manager->scene()->CreateObject(std::string(name), _manager->transform());
    auto* group = object->GetComponent<SoundGroup>();
    if (!group) group = object->AddComponent<SoundGroup>();
    // Effects may overlap under different labels, and each label's player goes away once silent.
    // This overrides what a scene set on the component.
    if (name == SoundManager::IdSe) {
        group->multiPlay = true;
        group->autoDestoryPlayer = true;
    }
    group->Init(_manager);
    // The name may still hold a destroyed group; a plain insert would keep that dead entry.
    groups.insert_or_assign(std::string(name), group);
    return group;
}

void SoundManagerSystem::Play(std::string_view group, std::string_view label, const SoundData& data,
                              float fadeInTime, float fadeOutTime) {
    // Checked before the group is made, so a request without a live clip leaves no empty group
    // object behind.
    if (!engine::IsAlive(data.clip.get())) return;
    GetGroupAndCreateIfMissing(group)->Play(label, data, fadeInTime, fadeOutTime);
}

void SoundManagerSystem::Stop(std::string_view group, std::string_view label, float fadeTime) {
    if (auto* g = GetGroup(group)) g->Stop(label, fadeTime);
}

bool SoundManagerSystem::IsPlaying(std::string_view group, std::string_view label) const {
    auto* g = GetGroup(group);
    return g && g->IsPlaying(label);
}

engine::audio::AudioSource* SoundManagerSystem::GetAudioSource(std::string_view group,
                                                               std::string_view label) const {
    auto* g = GetGroup(group);
    auto* player = g ? g->GetPlayer(label) : nullptr;
    return player ? player->GetAudioSource() : nullptr;
}

void SoundManagerSystem::StopGroup(std::string_view group, float fadeTime) {
    if (auto* g = GetGroup(group)) g->StopAll(fadeTime);
}

void SoundManagerSystem::StopGroupIgnoreLoop(std::string_view group, float fadeTime) {
    if (auto* g = GetGroup(group)) g->StopAllIgnoreLoop(fadeTime);
}

void SoundManagerSystem::StopAll(float fadeTime) {
    // Stopping can remove players from a group but leaves this map alone, so no copy is needed
    // here.
    for (auto& [name, group] : groups) {
        if (group) group->StopAll(fadeTime);
    }
}

float SoundManagerSystem::GetMasterVolume(std::string_view group) const {
    auto* g = GetGroup(group);
    // 1 is neutral in the volume product and also what a new group starts with.
    return g ? g->masterVolume : 1.0f;
}

void SoundManagerSystem::SetMasterVolume(std::string_view group, float volume) {
    // Made when missing: music switched off before its first track must still start silent.
    GetGroupAndCreateIfMissing(group)->masterVolume = volume;
}

float SoundManagerSystem::GetGroupVolume(std::string_view group) const {
    auto* g = GetGroup(group);
    return g ? g->groupVolume : 1.0f;
}

// A factor separate from the master volume: 0.5 in both leaves 0.25.
void SoundManagerSystem::SetGroupVolume(std::string_view group, float volume) {
    GetGroupAndCreateIfMissing(group)->groupVolume = volume;
}

// Before its first use even "Se" answers false here; it becomes multi-play when the group is made.
bool SoundManagerSystem::IsMultiPlay(std::string_view group) const {
    auto* g = GetGroup(group);
    return g && g->multiPlay;
}

void SoundManagerSystem::SetMultiPlay(std::string_view group, bool multiPlay) {
    // The group is made first, so the value given here replaces the one "Se" gets on creation.
    GetGroupAndCreateIfMissing(group)->multiPlay = multiPlay;
}
