#include "engine/audio/SdlAudioDevice.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace engine::audio {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The ring is sized for the highest rate SDL may pick; the callback only ever reads the ring.
    std::unique_ptr<SdlAudioDevice> device(
        new SdlAudioDevice(48000, static_cast<size_t>(kMaxRate * kRingSeconds) * kChannels));
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // The rate may differ (the mixer follows it); format and channels SDL converts for us.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0 || have.freq <= 0 || have.freq > kMaxRate) {
        if (error) *error = id == 0 ? SDL_GetError() : "unusable output rate " + std::to_string(have.freq);
        if (id != 0) SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->_id = id;
    device->_rate = have.freq;
    std::vector<float> lead(static_cast<size_t>(have.freq * kLeadSeconds) * kChannels, 0.0f);
    device->_ring.Push(lead.data(), lead.size());
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_id != 0) {
        SDL_CloseAudioDevice(_id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Submit(const float* samples, size_t frames) {
    // Past this much waiting sound the game has run ahead of the card; the excess would only add delay.
    const auto limit = static_cast<size_t>(_rate * kRingSeconds) * kChannels;
    const size_t waiting = _ring.Size();
    if (waiting >= limit) return;
    _ring.Push(samples, std::min(frames * kChannels, limit - waiting));
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
    auto* out = reinterpret_cast<float*>(stream);
    size_t wanted = static_cast<size_t>(std::max(length, 0)) / sizeof(float);
    size_t got = self ? static_cast<SdlAudioDevice*>(self)->_ring.Pop(out, wanted) : 0;
    std::fill(out + got, out + wanted, 0.0f);
}

}  // namespace engine::audio
