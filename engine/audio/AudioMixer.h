#pragma once
// Mixes every playing source into the output device. Once a frame, after the late updates, a hidden
// object of the scene ("AudioMixer", made with its first source) renders exactly the frame's real seconds
// of sound, carrying the fraction of a sample over, so a test that steps the clock by hand gets exact
// sample counts from the null device. Main thread only; the device alone may hand the sound to another
// thread.

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"

namespace engine {
class Scene;
}

namespace engine::audio {

class AudioSource;

class AudioMixer {
public:
    static AudioMixer& Instance();

    // A null device at 48 kHz until another is set.
    AudioDevice& Device() const { return *_device; }
    // Replaces the device (the old one closes); the fraction carried over is dropped.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    // Renders `seconds` of the sources of `scene` into the device.
    void Mix(const Scene* scene, double seconds);

private:
    friend class AudioSource;
    AudioMixer();
    void Add(AudioSource* source);
    void Remove(const AudioSource* source);

    std::unique_ptr<AudioDevice> _device;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<float> _buffer;
    double _carry = 0;  // sample frames owed from earlier frames, below one
};

}  // namespace engine::audio
