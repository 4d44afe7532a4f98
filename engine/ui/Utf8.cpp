/*
 * Converts between UTF-8 and code points. ToUtf32 and Length both step by the length Decode
 * reports, which is at least 1, so they finish on any input and agree on the count. Append is the
 * matching writer, used by FromUtf32.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui::utf8 {

// pos must be below s.size(), as the first byte is read before any bounds check.
Decoded Decode(std::string_view s, std::size_t pos) {
    constexpr Decoded kBad{0xFFFD, 1};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) return {b0, 1};
    std::size_t n = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    // A continuation byte in lead position gives n = 0, and a lead above 0xF4 could only start a
    // value past 0x10FFFF.
    if (n == 0 || b0 > 0xF4 || pos + n > s.size()) return kBad;
    // The mask keeps the lead byte's value bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E3 81 82
    // starts as 3, becomes 0xC1, then 0x3042.
    char32_t c = b0 & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return kBad;
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by length, so C0 80, which yields 0 in two bytes, is refused.
    if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kBad;
    return {c, n};
}

std::u32string ToUtf32(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        Decoded d = Decode(s, i);
        out += d.c;
        i += d.length;
    }
    return out;
}

void Append(std::string& out, char32_t c) {
    // Replaced here so that what is written can be decoded again as the same character.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromUtf32(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) Append(out, c);
    return out;
}

std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += Decode(s, i).length) ++n;
    return n;
}

}  // namespace engine::ui::utf8
