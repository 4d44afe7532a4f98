/*
 * Writes and reads frames made of a varint length and a body; the reader gathers arriving bytes in
 * one buffer and moves a start offset past each frame it hands out.
 */
#include "tools/localstack/Framing.h"

namespace localstack {

// Seven bits go out per byte, lowest first, with the top bit set while more follow: 300 becomes AC
// 02. An empty body still yields one zero byte.
std::string EncodeFrame(std::string_view body) {
    std::string frame;
    std::uint64_t length = body.size();
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        frame.push_back(static_cast<char>(byte));
    } while (length != 0);
    frame.append(body);
    return frame;
}

FrameReader::Result FrameReader::Next() {
    if (_broken != Status::NeedMore) return {_broken, {}, 0};
    const std::string_view pending = std::string_view(_buffer).substr(_start);
    std::uint64_t length = 0;
    std::size_t used = 0;
    bool whole = false;
    while (used < pending.size()) {
        const auto byte = static_cast<std::uint8_t>(pending[used]);
        // Five groups can carry 35 bits, so the sum is held in 64 and checked against 32 bits
        // below.
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * used);
        ++used;
        if ((byte & 0x80) == 0) {
            whole = true;
            break;
        }
        if (used == 5) break;
    }
    if (!whole) {
        if (used == 5 || length > 0xFFFFFFFFull) {
            _broken = Status::Malformed;
            return {_broken, {}, 0};
        }
        return {Status::NeedMore, {}, 0};
    }
    if (length > 0xFFFFFFFFull) {
        _broken = Status::Malformed;
        return {_broken, {}, 0};
    }
    // Judged from the prefix alone, without waiting for the body.
    if (length > _maxFrameBytes) {
        _broken = Status::Oversized;
        return {_broken, {}, length};
    }
    // Nothing is consumed yet, so the next call reads the prefix again.
    if (pending.size() - used < length) return {Status::NeedMore, {}, length};
    Result result{Status::Frame, std::string(pending.substr(used, length)), length};
    _start += used + length;
    // Compact once the consumed head outweighs what is left, so a long session keeps a small buffer.
    if (_start > 4096 && _start * 2 > _buffer.size()) {
        _buffer.erase(0, _start);
        _start = 0;
    }
    return result;
}

}  // namespace localstack
