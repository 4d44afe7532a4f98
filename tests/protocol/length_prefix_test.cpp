/*
 * Pins down how a frame length is written and read as a base-128 prefix of at most five bytes.
 * Known pairs go through the writer, the size function and the reader; cut-off or malformed input
 * must give the right status, and a buffer that is too small must be refused.
 */
#include "protocol/LengthPrefix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/protocol/WireBytes.h"

using protocol::PrefixStatus;
using protocol::ReadLengthPrefix;

namespace {

// Conversion to uint8_t turns a negative char back into its byte value, so "80" compares as 128.
std::vector<std::uint8_t> Raw(const char* hex) {
    const std::string bytes = wire_test::Bytes(hex);
    return {bytes.begin(), bytes.end()};
}

TEST(LengthPrefix, WritesAndReadsBack) {
    struct Case {
        std::uint32_t length;
        const char* hex;
    };
    // Each byte holds seven bits, lowest first: 300 is 2 * 128 + 44, so 44 with the high bit set
    // gives AC, then 02.
    const Case cases[] = {
        {0, "00"},      {127, "7F"},          {128, "80 01"},
        {300, "AC 02"}, {16'384, "80 80 01"}, {0x7FFFFFFF, "FF FF FF FF 07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<std::uint8_t> out;
        protocol::AppendLengthPrefix(c.length, out);
        EXPECT_EQ(out, Raw(c.hex));
        EXPECT_EQ(protocol::LengthPrefixSize(c.length), out.size());

        // A frame's bytes follow the prefix; the reader stops at the prefix's end.
        out.push_back(0x0A);
        const auto read = ReadLengthPrefix(out);
        EXPECT_EQ(read.status, PrefixStatus::Complete);
        EXPECT_EQ(read.length, c.length);
        EXPECT_EQ(read.prefixBytes, out.size() - 1);
    }
}

TEST(LengthPrefix, TellsIncompleteFromMalformed) {
    struct Case {
        const char* name;
        const char* hex;
        PrefixStatus status;
        std::uint32_t length;
        std::size_t prefixBytes;
    };
    // In these rows prefixBytes stops at five and length stays 0 unless the status is Complete. In
    // "80 80 80 80 08" the last byte adds 8 << 28, or 2^31, one past the largest length accepted.
    const Case cases[] = {
        {"nothing yet", "", PrefixStatus::Incomplete, 0, 0},
        {"cut after one byte", "AC", PrefixStatus::Incomplete, 0, 1},
        {"cut after four bytes", "80 80 80 80", PrefixStatus::Incomplete, 0, 4},
        {"six-byte prefix", "80 80 80 80 80 01", PrefixStatus::Malformed, 0, 5},
        {"fifth byte still asking for more", "FF FF FF FF FF", PrefixStatus::Malformed, 0, 5},
        {"2^31", "80 80 80 80 08", PrefixStatus::Malformed, 0, 5},
        {"2^32 - 1", "FF FF FF FF 0F", PrefixStatus::Malformed, 0, 5},
        {"beyond 32 bits", "80 80 80 80 70", PrefixStatus::Malformed, 0, 5},
        {"2^31 - 1", "FF FF FF FF 07", PrefixStatus::Complete, 0x7FFFFFFF, 5},
        {"longer than needed but valid", "80 00", PrefixStatus::Complete, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadLengthPrefix(Raw(c.hex));
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.length, c.length);
        EXPECT_EQ(read.prefixBytes, c.prefixBytes);
    }
}

TEST(LengthPrefix, WriterRefusesAShortBuffer) {
    std::uint8_t buffer[2] = {0xEE, 0xEE};
    // 16384 needs three bytes, so the writer returns 0 and leaves the first byte alone.
    EXPECT_EQ(protocol::WriteLengthPrefix(16'384, buffer), 0u);
    EXPECT_EQ(buffer[0], 0xEE);
    EXPECT_EQ(protocol::WriteLengthPrefix(300, buffer), 2u);
    EXPECT_EQ(buffer[0], 0xAC);
}

}  // namespace
