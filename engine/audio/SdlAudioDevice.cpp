#include "engine/audio/SdlAudioDevice.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace engine::audio {
namespace {

// Without a sound card the ALSA library prints its own lines about every missing card while SDL probes,
// though the caller already says in one line that there is no sound. Its error handler is set through the
// library itself, looked up at run time, so a system without it (or SDL without ALSA) changes nothing.
// SDL reaches the same library instance, loaded once per process under its soname.
class QuietAlsaWhileProbing {
public:
    QuietAlsaWhileProbing() {
        _library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!_library) return;
        void* set = dlsym(_library, "snd_lib_error_set_handler");
        if (!set) return;
        std::memcpy(&_setHandler, &set, sizeof set);
        _setHandler(&Ignore);
    }
    ~QuietAlsaWhileProbing() {
        // Null restores the library's default handler, for whatever it reports once the card plays.
        if (_setHandler) _setHandler(nullptr);
        if (_library) dlclose(_library);
    }
    QuietAlsaWhileProbing(const QuietAlsaWhileProbing&) = delete;
    QuietAlsaWhileProbing& operator=(const QuietAlsaWhileProbing&) = delete;

private:
    // The library's snd_lib_error_handler_t.
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* _library = nullptr;
    int (*_setHandler)(Handler) = nullptr;
};

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
    const QuietAlsaWhileProbing quiet;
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
