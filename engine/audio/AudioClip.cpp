/*
 * Builds clips from decoded samples, making sure the data holds whole frames only.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine::audio {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    if (channels <= 0 || frequency <= 0) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    clip->_channels = channels;
    clip->_frequency = frequency;
    // Integer division drops an incomplete frame: 7 stereo samples give 3 frames, and the resize
    // below cuts the data to 6.
    clip->_frames = samples.size() / static_cast<size_t>(channels);
    samples.resize(clip->_frames * static_cast<size_t>(channels));
    clip->_data = std::move(samples);
    return clip;
}

}  // namespace engine::audio
