#pragma once
// The clips of the music and ambience tracks, by the track's clip name, from their bundles and kept in the
// sound cache, and the background-music data assets (uncached). A miss is empty, never an error.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Sound {
struct BgmData;
struct BgmDataGroup;
}  // namespace Sound

class MusicSoundLoader {
public:
    // Bundle "sound/atm", cached under "atm_" + name.
    static std::shared_ptr<engine::audio::AudioClip> LoadATMAudioClip(std::string_view atmAudioString);
    // Bundle "sound/music", cached under "music_" + name.
    static std::shared_ptr<engine::audio::AudioClip> LoadMusicAudioClip(std::string_view musicAudioString);
    // The data asset of that name from "sound/bgmdata" when it is a BgmData; none for an empty name.
    static std::shared_ptr<Sound::BgmData> LoadBgmData(std::string_view bgmDataString);
    // The music group asset of that name from "sound/bgmdata"; none when it is missing or of another type,
    // and none with an error line when the content cannot be read. No cache.
    static std::shared_ptr<Sound::BgmDataGroup> LoadBgmDataGroup(std::string_view groupName);

    static std::string AtmKey(std::string_view name) { return "atm_" + std::string(name); }
    static std::string MusicKey(std::string_view name) { return "music_" + std::string(name); }
};
