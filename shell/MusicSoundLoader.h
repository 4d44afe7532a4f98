#pragma once
// The clips of the music and ambience tracks, by the track's clip name. As with the effects, a clip is
// found only once start-up (or a test) has put it in the sound cache; a miss is empty, never an error.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

class MusicSoundLoader {
public:
    // Bundle "sound/atm", cached under "atm_" + name.
    static std::shared_ptr<engine::audio::AudioClip> LoadATMAudioClip(std::string_view atmAudioString);
    // Bundle "sound/music", cached under "music_" + name.
    static std::shared_ptr<engine::audio::AudioClip> LoadMusicAudioClip(std::string_view musicAudioString);

    static std::string AtmKey(std::string_view name) { return "atm_" + std::string(name); }
    static std::string MusicKey(std::string_view name) { return "music_" + std::string(name); }
};
