#pragma once
// Where the mixer's output goes: interleaved stereo float frames at the device's rate. The null device
// keeps what it was given for tests to read and counts the frames; it is also what the client plays to
// when no sound card opens, and when run headless.

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioDevice {
public:
    static constexpr int kChannels = 2;

    virtual ~AudioDevice() = default;
    virtual int SampleRate() const = 0;
    // `frames` stereo frames (2 × frames floats), called on the main thread once a frame.
    virtual void Submit(const float* samples, size_t frames) = 0;
    virtual std::string_view Name() const = 0;
};

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 48000);

    int SampleRate() const override { return _rate; }
    void Submit(const float* samples, size_t frames) override;
    std::string_view Name() const override { return "null"; }

    // Every frame submitted since the device was made.
    size_t FramesMixed() const { return _framesMixed; }
    // The submitted samples (interleaved stereo), oldest first; the oldest go once more than twice
    // maxKeptFrames are held, leaving the newest maxKeptFrames.
    const std::vector<float>& Samples() const { return _kept; }
    void ClearSamples() { _kept.clear(); }

    // One second by default, so a long headless run keeps a bounded buffer; tests may raise it.
    size_t maxKeptFrames;

private:
    int _rate;
    size_t _framesMixed = 0;
    std::vector<float> _kept;
};

}  // namespace engine::audio
