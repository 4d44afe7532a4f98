#pragma once
// The game connection's framing as the stand-in reads it: a base-128 varint length of at most five bytes,
// then that many bytes of one message. Written here from the wire rules, not borrowed from the client, so
// the two sides cannot agree on the same mistake.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace localstack {

// Frames longer than this close the connection: nothing the client sends comes near it.
inline constexpr std::size_t kMaxFrameBytes = 4 * 1024 * 1024;

// The prefix and body of one message.
std::string EncodeFrame(std::string_view body);

// Cuts the bytes of one connection into frame bodies as they arrive.
class FrameReader {
public:
    enum class Status {
        Frame,      // `body` holds the next frame
        NeedMore,   // the buffer ends inside a prefix or a body
        Oversized,  // the prefix announces more than the cap: close the connection
        Malformed,  // the prefix runs past five bytes or past 32 bits: close the connection
    };
    struct Result {
        Status status = Status::NeedMore;
        std::string body;
        std::uint64_t announced = 0;  // the length the prefix gave (Frame, Oversized)
    };

    explicit FrameReader(std::size_t maxFrameBytes = kMaxFrameBytes) : _maxFrameBytes(maxFrameBytes) {}

    void Append(std::string_view bytes) { _buffer.append(bytes); }
    // The next frame, if whole. After Oversized or Malformed the reader stays in that state.
    Result Next();
    std::size_t Buffered() const { return _buffer.size() - _start; }

private:
    std::size_t _maxFrameBytes;
    std::string _buffer;
    std::size_t _start = 0;
    Status _broken = Status::NeedMore;
};

}  // namespace localstack
