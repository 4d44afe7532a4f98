#pragma once
// The clips of the sound effects, by the effect's name, from the bundle "sound/sfx" and kept in the sound
// cache. A missing clip is empty, never an error.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

class CommonSeSoundLoader {
public:
    // Cached under the name itself.
    static std::shared_ptr<engine::audio::AudioClip> LoadSFXAudioClip(std::string_view sfxAudioClipString);
};
