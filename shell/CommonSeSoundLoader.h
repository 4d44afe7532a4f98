#pragma once
// The clips of the sound effects, by the effect's name. Content bundles are not opened yet, so a clip is
// found only once start-up (or a test) has put it in the sound cache; a miss is empty, never an error.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

class CommonSeSoundLoader {
public:
    // Bundle "sound/sfx", cached under the name itself.
    static std::shared_ptr<engine::audio::AudioClip> LoadSFXAudioClip(std::string_view sfxAudioClipString);
};
