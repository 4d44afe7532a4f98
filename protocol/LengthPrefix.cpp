/*
 * Converts lengths to and from seven-bit groups, lowest group first, with the high bit set on
 * every byte but the last. The writers size the prefix before storing anything, and the reader
 * keeps no state, so after Incomplete it must be given the prefix from its first byte again.
 */
#include "protocol/LengthPrefix.h"

namespace protocol {

std::size_t LengthPrefixSize(std::uint32_t length) {
    std::size_t size = 1;
    // For 300 one shift leaves 2, so the size is 2 and the bytes are 0xAC 0x02.
    while (length >= 0x80) {
        length >>= 7;
        ++size;
    }
    return size;
}

std::size_t WriteLengthPrefix(std::uint32_t length, std::span<std::uint8_t> out) {
    const std::size_t size = LengthPrefixSize(length);
    if (out.size() < size) {
        return 0;
    }
    for (std::size_t i = 0; i + 1 < size; ++i) {
        out[i] = static_cast<std::uint8_t>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    out[size - 1] = static_cast<std::uint8_t>(length);
    return size;
}

void AppendLengthPrefix(std::uint32_t length, std::vector<std::uint8_t>& out) {
    std::uint8_t buffer[kMaxLengthPrefixBytes];
    const std::size_t size = WriteLengthPrefix(length, buffer);
    out.insert(out.end(), buffer, buffer + size);
}

LengthPrefix ReadLengthPrefix(std::span<const std::uint8_t> bytes) {
    // Five groups can reach bit 34; a 32-bit value would lose the top bits and could pass the
    // limit check.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t byte = bytes[i];
        value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            if (value > kMaxMessageLength) {
                return {PrefixStatus::Malformed, 0, i + 1};
            }
            return {PrefixStatus::Complete, static_cast<std::uint32_t>(value), i + 1};
        }
        // A fifth byte that still asks for more makes the prefix longer than 32 bits can need.
        if (i + 1 == kMaxLengthPrefixBytes) {
            return {PrefixStatus::Malformed, 0, i + 1};
        }
    }
    return {PrefixStatus::Incomplete, 0, bytes.size()};
}

}  // namespace protocol
