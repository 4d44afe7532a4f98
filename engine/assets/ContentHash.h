#pragma once
// The 128-bit content hash of a bundle: the first 16 bytes of the SHA-256 of its archive. Its text form is
// 32 lower-case hexadecimal digits, which Parse reads back; that text is what the platform manifest and the
// stored bundle index carry, so a cached archive can always be checked against the key it is stored under.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Hash128 {
public:
    Hash128() = default;
    explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

    // 32 hexadecimal digits of either case; none for anything else.
    static std::optional<Hash128> Parse(std::string_view text);
    // The hash of these bytes.
    static Hash128 Of(std::span<const std::uint8_t> bytes);
    // The hash of a file's contents, read a block at a time; none when it cannot be read.
    static std::optional<Hash128> OfFile(const std::filesystem::path& file);

    std::string ToString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return _bytes; }
    bool IsZero() const;

    bool operator==(const Hash128&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

// SHA-256 of the bytes.
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes);

}  // namespace engine
