/*
 * Works out how long one pass of a clip lasts and which frame of a track shows at a given time.
 */
#include "engine/graphics/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::length() const {
    if (_length > 0) return _length;
    std::size_t frames = 0;
    for (const auto& track : tracks) frames = std::max(frames, track.frames.size());
    return static_cast<float>(frames) * frameTime;
}

std::size_t AnimationClip::FrameAt(const SpriteTrack& track, double seconds) const {
    if (track.frames.empty() || !(frameTime > 0)) return 0;
    const double pass = length();
    double t = std::max(0.0, seconds);
    if (loop && pass > 0) t = std::fmod(t, pass);
    const double frame = std::floor(t / frameTime);
    const double last = static_cast<double>(track.frames.size() - 1);
    // A track shorter than the pass holds its last frame: 3 frames of 0.1 s, asked at 0.45 s, give
    // 4, clamped to 2.
    return static_cast<std::size_t>(std::clamp(frame, 0.0, last));
}

}  // namespace engine
