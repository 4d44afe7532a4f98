#pragma once
// Turns the bytes of a WAV or OGG Vorbis file into a clip. Decoding needs no open audio device (content
// is loaded before, and without, one). Bytes come from downloaded content, so anything malformed gives
// an empty clip and a reason, never a crash.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// RIFF WAVE in any encoding SDL reads (8, 16, 32-bit integer, float, ADPCM ...), kept at its own rate.
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name, std::string* error = nullptr);
// An Ogg Vorbis stream; every chained part must keep the first part's channels and rate.
std::shared_ptr<AudioClip> DecodeOgg(std::string_view bytes, std::string name, std::string* error = nullptr);
// Either of the above, chosen by the file's first bytes.
std::shared_ptr<AudioClip> DecodeAudio(std::string_view bytes, std::string name,
                                       std::string* error = nullptr);

}  // namespace engine::audio
