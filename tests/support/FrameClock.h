#pragma once
// Steps a scene frame by frame until a condition holds, bounded by real time so a broken test ends.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Scene.h"

namespace testsupport {

inline bool StepUntil(engine::Scene& scene, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(5000),
                      float delta = 1.0f / 60) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        scene.Step(delta);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps `frames` frames with a short real pause between them, so bytes in flight can land.
inline void StepFrames(engine::Scene& scene, int frames, float delta = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) {
        scene.Step(delta);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace testsupport
