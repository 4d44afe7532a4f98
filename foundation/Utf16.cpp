#include "foundation/Utf16.h"

#include <cstdint>

namespace Utils::Utf16 {

Character CharacterAt(std::string_view text, size_t offset) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[offset + i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) {
        return {1, 1};
    }
    size_t size = 0;
    uint32_t min = 0;
    uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return {1, 1};
    }
    if (offset + size > text.size()) {
        return {1, 1};
    }
    for (size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {1, 1};
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, encoded surrogates and values past U+10FFFF are not characters.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {1, 1};
    }
    return {size, code >= 0x10000 ? size_t{2} : size_t{1}};
}

size_t Length(std::string_view text) {
    size_t units = 0;
    for (size_t offset = 0; offset < text.size();) {
        const Character c = CharacterAt(text, offset);
        offset += c.Bytes;
        units += c.Units;
    }
    return units;
}

std::string_view Prefix(std::string_view text, size_t units) {
    size_t offset = 0;
    size_t taken = 0;
    while (offset < text.size()) {
        const Character c = CharacterAt(text, offset);
        if (taken + c.Units > units) {
            break;
        }
        offset += c.Bytes;
        taken += c.Units;
    }
    return text.substr(0, offset);
}

}  // namespace Utils::Utf16
