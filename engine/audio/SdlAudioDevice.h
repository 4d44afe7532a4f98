#pragma once
// The sound card through SDL2: the default output, stereo 32-bit float, at whatever rate SDL gives.
// The main thread's mixer writes into a lock-free ring once a frame; SDL's audio thread drains it in our
// own callback, which touches nothing else (no game state, no lock) and plays silence when the ring runs
// dry. Needs an audio driver: with none (no sound card, as in CI) Open fails and the caller falls back to
// the null device. SDL_AUDIODRIVER=dummy gives a device that opens and plays to nowhere.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SpscRing.h"

namespace engine::audio {

class SdlAudioDevice final : public AudioDevice {
public:
    // The opened default output, or empty with the reason in `error`.
    static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int SampleRate() const override { return _rate; }
    // Frames that do not fit in the ring (the game running ahead of the card) are dropped.
    void Submit(const float* samples, size_t frames) override;
    std::string_view Name() const override { return "sdl"; }

    // Seconds of sound the ring holds, and the silence it starts with so the first frames do not run dry.
    static constexpr double kRingSeconds = 0.25;
    static constexpr double kLeadSeconds = 0.05;
    static constexpr int kMaxRate = 192000;

private:
    SdlAudioDevice(int rate, size_t ringSamples) : _rate(rate), _ring(ringSamples) {}
    static void Callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID _id = 0;
    int _rate;
    SpscRing<float> _ring;
};

}  // namespace engine::audio
