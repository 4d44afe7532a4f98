#pragma once
// The length in front of every message on the game connection: a raw base-128 varint of at
// most 32 bits. Reading it from untrusted bytes tells a prefix that has not fully arrived yet
// apart from one that can never be valid.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace protocol {

inline constexpr std::size_t kMaxLengthPrefixBytes = 5;
// protobuf parses at most INT_MAX bytes, so a longer message cannot be a valid frame.
inline constexpr std::uint32_t kMaxMessageLength = 0x7FFFFFFF;

// Bytes that WriteLengthPrefix uses for `length` (1 to 5).
std::size_t LengthPrefixSize(std::uint32_t length);

// Writes `length` at the start of `out`; returns the bytes written, or 0 (writing nothing)
// when `out` is too short.
std::size_t WriteLengthPrefix(std::uint32_t length, std::span<std::uint8_t> out);

void AppendLengthPrefix(std::uint32_t length, std::vector<std::uint8_t>& out);

enum class PrefixStatus {
    Complete,    // `length` holds the value
    Incomplete,  // the bytes end inside the prefix: wait for more
    Malformed,   // longer than 5 bytes, or a value above kMaxMessageLength: drop the connection
};

struct LengthPrefix {
    PrefixStatus status = PrefixStatus::Incomplete;
    std::uint32_t length = 0;
    // Bytes looked at: the prefix's own size when Complete, every given byte when Incomplete.
    std::size_t prefixBytes = 0;
};

// Reads the prefix at the start of `bytes`.
LengthPrefix ReadLengthPrefix(std::span<const std::uint8_t> bytes);

}  // namespace protocol
