/*
 * Decodes WAV through SDL and Ogg Vorbis through libvorbisfile, both from memory, into interleaved
 * float samples for AudioClip::Create. DecodeAudio picks the decoder by the leading bytes.
 * Failures return null and put a reason in `error` if the caller passed one; success leaves it
 * untouched.
 */
#include "engine/audio/AudioDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::audio {
namespace {

void Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

// libvorbisfile reads through these from the bytes in memory.
struct MemoryReader {
    // A view only, so the caller's bytes must outlive the decoding. `at` stays within
    // 0..bytes.size(), which keeps the subtraction in Read from wrapping.
    std::string_view bytes;
    size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    // Follows fread and hands out whole items only: with 10 bytes left and a size of 4, at most 2
    // items are copied. Zero items tells the library the data has ended.
    size_t items = std::min(count, (reader->bytes.size() - reader->at) / size);
    std::memcpy(out, reader->bytes.data() + reader->at, items * size);
    reader->at += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader->at)
                                            : static_cast<ogg_int64_t>(reader->bytes.size());
    ogg_int64_t target = base + offset;
    // The very end is a valid target, which the library uses to find the stream's length. A
    // refused seek leaves the position as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(reader->bytes.size())) return -1;
    reader->at = static_cast<size_t>(target);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->at);
}

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name, std::string* error) {
    SDL_RWops* rw =
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX)));
    if (!rw) {
        Fail(error, SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` on success and failure alike, so no path here closes it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        Fail(error, std::string("not a readable WAV file: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        Fail(error, std::string("unsupported WAV sample format: ") + SDL_GetError());
        return nullptr;
    }
    // SDL converts in place and needs len_mult times the input: 8-bit samples, for one, grow
    // fourfold as floats.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Fail(error, std::string("WAV conversion failed: ") + SDL_GetError());
        return nullptr;
    }
    // Without a conversion len_cvt is not set by SDL_ConvertAudio, and the buffer already holds
    // floats, so the loaded length counts.
    size_t bytesOut = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytesOut / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return AudioClip::Create(std::move(name), spec.channels, spec.freq, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeOgg(std::string_view bytes, std::string name, std::string* error) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    // No close callback, since the reader lives on this stack frame. Once the open succeeds, every
    // way out must call ov_clear.
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        Fail(error, "not an Ogg Vorbis stream");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    if (channels <= 0 || rate <= 0 || rate > INT32_MAX) {
        ov_clear(&file);
        Fail(error, "Ogg Vorbis stream without channels or rate");
        return nullptr;
    }
    std::vector<float> samples;
    // Only a hint for reserving; the total is negative when unknown, and the loop below reads
    // until the end regardless.
    if (ogg_int64_t total = ov_pcm_total(&file, -1); total > 0) {
        samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // May give fewer frames than asked for. `pcm` points into the library's own buffers, one
        // array per channel, so it is copied out before the next read.
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
        if (frames < 0) {
            ov_clear(&file);
            Fail(error, "corrupt Ogg Vorbis data");
            return nullptr;
        }
        // A clip has a single channel count and rate, so a chained part that differs cannot be
        // appended.
        const vorbis_info* part = ov_info(&file, section);
        if (!part || part->channels != channels || part->rate != rate) {
            ov_clear(&file);
            Fail(error, "chained Ogg Vorbis parts differ in channels or rate");
            return nullptr;
        }
        for (long i = 0; i < frames; ++i) {
            // Turns per-channel arrays into frames: stereo comes out as L0 R0 L1 R1.
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return AudioClip::Create(std::move(name), channels, static_cast<int>(rate), std::move(samples));
}

std::shared_ptr<AudioClip> DecodeAudio(std::string_view bytes, std::string name, std::string* error) {
    if (bytes.starts_with("RIFF")) return DecodeWav(bytes, std::move(name), error);
    if (bytes.starts_with("OggS")) return DecodeOgg(bytes, std::move(name), error);
    Fail(error, "neither a WAV nor an Ogg file");
    return nullptr;
}

}  // namespace engine::audio
