/*
 * Chooses the device the mixer plays to: the sound card when one opens, otherwise a null device,
 * so the mixer can run either way.
 */
#include "engine/audio/AudioOutput.h"

#include <iostream>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioDevice.h"

namespace engine::audio {

bool OpenOutputDevice(bool headless) {
    if (headless) {
        AudioMixer::Instance().SetDevice(std::make_unique<NullAudioDevice>());
        return false;
    }
    std::string error;
    if (auto device = SdlAudioDevice::Open(&error)) {
        AudioMixer::Instance().SetDevice(std::move(device));
        return true;
    }
    std::cerr << "[audio] no sound output (" << (error.empty() ? "no device" : error)
              << "); playing to the null device\n";
    AudioMixer::Instance().SetDevice(std::make_unique<NullAudioDevice>());
    return false;
}

void CloseOutputDevice() {
    // Leaves a null device in place, with the samples it has kept, which also makes a second call
    // do nothing.
    if (AudioMixer::Instance().Device().Name() != "null") {
        AudioMixer::Instance().SetDevice(std::make_unique<NullAudioDevice>());
    }
}

}  // namespace engine::audio
