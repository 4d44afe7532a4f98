/*
 * Computes SHA-256 through libcrypto's EVP interface and keeps the first 16 bytes of the digest as
 * a Hash128. Bytes in memory and file contents pass through the same start, update and finish
 * steps, so equal contents give equal hashes by either route. Malformed text or an unreadable file
 * gives an empty optional, while a libcrypto failure throws std::runtime_error.
 */
#include "engine/assets/ContentHash.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Hex.h"

namespace engine {
namespace {

struct DigestDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using DigestPtr = std::unique_ptr<EVP_MD_CTX, DigestDeleter>;

DigestPtr StartSha256() {
    DigestPtr ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available from libcrypto");
    }
    return ctx;
}

std::array<std::uint8_t, 32> Finish(EVP_MD_CTX* ctx) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int length = 0;
    // Finalising ends the context's use: it takes no more updates unless it is initialised again.
    if (EVP_DigestFinal_ex(ctx, digest.data(), &length) != 1 || length != digest.size()) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    return digest;
}

Hash128 FirstHalf(const std::array<std::uint8_t, 32>& digest) {
    std::array<std::uint8_t, 16> half{};
    std::copy_n(digest.begin(), half.size(), half.begin());
    return Hash128(half);
}

}  // namespace

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes) {
    auto ctx = StartSha256();
    if (EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    return Finish(ctx.get());
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigitValue(text[2 * i]);
        const int low = HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit of a pair is the high half: "7f" gives 7 * 16 + 15 = 127.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Hash128(bytes);
}

Hash128 Hash128::Of(std::span<const std::uint8_t> bytes) {
    return FirstHalf(Sha256(bytes));
}

std::optional<Hash128> Hash128::OfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    auto ctx = StartSha256();
    std::vector<char> buffer(1 << 16);
    // The last block usually falls short, which sets the stream's fail state but still leaves its
    // bytes counted in gcount. A 70000-byte file is hashed as 65536 and then 4464 bytes.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(got)) != 1) {
            throw std::runtime_error("SHA-256 digest failed");
        }
    }
    // Reaching the end sets only the eof and fail bits, so bad() singles out a real read error.
    // Without this check a partly read file would get a hash.
    if (in.bad()) return std::nullopt;
    return FirstHalf(Finish(ctx.get()));
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : _bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0xf];
    }
    return text;
}

bool Hash128::IsZero() const {
    for (std::uint8_t b : _bytes) {
        if (b != 0) return false;
    }
    return true;
}

}  // namespace engine
