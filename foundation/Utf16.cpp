/*
 * Walks UTF-8 text one decoded character at a time: Length and Prefix both step by the bytes and
 * add up the units that CharacterAt returns, so their counts agree.
 */
#include "foundation/Utf16.h"

#include "engine/ui/Utf8.h"

namespace Utils::Utf16 {

Character CharacterAt(std::string_view text, size_t offset) {
    // A malformed byte decodes as one replacement character one byte long, which counts as one unit.
    const auto decoded = engine::ui::utf8::Decode(text, offset);
    return {decoded.length, decoded.c >= 0x10000 ? size_t{2} : size_t{1}};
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
        // With a limit of 3, "ab" followed by an emoji of 2 units stops at 2, since 2 + 2 exceeds
        // 3.
        if (taken + c.Units > units) {
            break;
        }
        offset += c.Bytes;
        taken += c.Units;
    }
    // The result points into the caller's text and must not outlive it.
    return text.substr(0, offset);
}

}  // namespace Utils::Utf16
