#pragma once
// Well-formed Responses built from fuzz bytes through the schema's reflection: the bytes choose the payload
// kind, every value (often an extreme one), list lengths, oneof members and which records are left out.
// The same choices, recorded, make the seed inputs, so a seed decodes to exactly the message it was made
// from.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/protocol.pb.h"

namespace fuzz {

// Where the builder's decisions come from. `usual` is the ordinary answer, the one a recording keeps.
class Choices {
public:
    virtual ~Choices() = default;
    // An answer below n (1 <= n <= 65536).
    virtual uint32_t Pick(uint32_t n, uint32_t usual) = 0;
    virtual uint64_t Bits(uint64_t usual) = 0;
    // At most `max` bytes (max <= 65535).
    virtual std::string Bytes(size_t max, std::string_view usual) = 0;
};

// Reads the decisions front to back from the fuzz input; once it runs out, every answer is 0 or empty.
class InputChoices final : public Choices {
public:
    explicit InputChoices(std::span<const uint8_t> input) : _input(input) {}
    uint32_t Pick(uint32_t n, uint32_t usual) override;
    uint64_t Bits(uint64_t usual) override;
    std::string Bytes(size_t max, std::string_view usual) override;
    // Every byte of the input has been read.
    bool Exhausted() const { return _at >= _input.size(); }

private:
    uint8_t Next() { return _at < _input.size() ? _input[_at++] : 0; }

    std::span<const uint8_t> _input;
    size_t _at = 0;
};

// Gives the usual answer every time and keeps the input that makes InputChoices answer the same.
class RecordedChoices final : public Choices {
public:
    uint32_t Pick(uint32_t n, uint32_t usual) override;
    uint64_t Bits(uint64_t usual) override;
    std::string Bytes(size_t max, std::string_view usual) override;
    const std::vector<uint8_t>& Recorded() const { return _recorded; }

private:
    std::vector<uint8_t> _recorded;
};

// Bounds that keep every input fast however long its lists claim to be.
struct BuildLimits {
    int maxDepth = 6;         // records nested below the payload
    size_t maxValues = 4096;  // fields and list elements set, records included
    size_t maxTextBytes = 1 << 16;
};

struct BuiltResponse {
    Response response;
    bool withWorld = false;  // whether the converters run with a scene, and so a world, current
};

// The choices that make BuildResponse build `response` (with `withWorld`) under the default limits, so
// that a real server's answer can be a seed. False where the builder cannot make it exactly (a text past
// ASCII or over 64 bytes, a list of over 255 elements); the choices then build the nearest message.
bool EncodeResponse(const Response& response, bool withWorld, RecordedChoices& choices);

// Picks the payload kind over every member of Response's payload oneof (`usualKind` is its index there),
// whether a world runs, then fills the payload.
BuiltResponse BuildResponse(Choices& choices, int usualKind = 0, const BuildLimits& limits = {});

}  // namespace fuzz
