#pragma once
// A scene stepped by a scripted clock whose sound goes to a null device at 1 kHz, so 0.01 s is 10 samples
// and every level can be read back exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"

namespace soundtest {

struct SoundFixture : ::testing::Test {
    engine::Scene scene;
    engine::audio::NullAudioDevice* device = nullptr;

    void SetUp() override {
        auto owned = std::make_unique<engine::audio::NullAudioDevice>(1000);
        device = owned.get();
        engine::audio::AudioMixer::Instance().SetDevice(std::move(owned));
    }
    void TearDown() override { engine::audio::AudioMixer::Instance().SetDevice(nullptr); }

    // A mono clip at 1 kHz holding `level` throughout.
    static std::shared_ptr<engine::audio::AudioClip> Clip(std::string name, float seconds,
                                                          float level = 0.5f) {
        auto frames = static_cast<size_t>(std::lround(seconds * 1000));
        return engine::audio::AudioClip::Create(std::move(name), 1, 1000, std::vector<float>(frames, level));
    }

    void Run(double seconds, float step = 0.01f) {
        for (long i = std::lround(seconds / step); i > 0; --i) scene.Step(step);
    }
    // The left sample of the newest frame mixed.
    float Level() const {
        return device->Samples().empty() ? 0.0f : device->Samples()[device->Samples().size() - 2];
    }
};

}  // namespace soundtest
