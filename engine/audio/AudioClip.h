#pragma once
// A decoded sound: interleaved 32-bit float samples in -1..1 with its channel count and rate. Clips belong
// to whoever decoded them (a content bundle, a test) and are shared by std::shared_ptr; a destroyed clip
// counts as absent through every handle, and the sources playing it fall silent.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::audio {

class AudioClip : public Object {
public:
    // `samples` interleaved, `channels` per frame; an incomplete last frame is dropped. Empty when `channels`
    // or `frequency` is not positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);

    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Sample frames (one sample per channel each).
    size_t samples() const { return _frames; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(_frames) / _frequency); }
    const std::vector<float>& data() const { return _data; }

private:
    int _channels = 1;
    int _frequency = 1;
    size_t _frames = 0;
    std::vector<float> _data;
};

}  // namespace engine::audio
