#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace engine::audio {

NullAudioDevice::NullAudioDevice(int sampleRate)
    : maxKeptFrames(static_cast<size_t>(std::max(sampleRate, 1))), _rate(std::max(sampleRate, 1)) {}

void NullAudioDevice::Submit(const float* samples, size_t frames) {
    _framesMixed += frames;
    _kept.insert(_kept.end(), samples, samples + frames * kChannels);
    // Trimmed only once twice the limit is held, so a long run moves the buffer about once a second.
    const size_t limit = maxKeptFrames * kChannels;
    if (_kept.size() > 2 * limit)
        _kept.erase(_kept.begin(), _kept.end() - static_cast<std::ptrdiff_t>(limit));
}

}  // namespace engine::audio
