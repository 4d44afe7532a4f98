#pragma once
// Text lengths counted in UTF-16 units, as the name rules and the bubble limits count "characters", over our
// UTF-8 texts. A cut never splits a surrogate pair or a UTF-8 sequence.

#include <cstddef>
#include <string_view>

namespace Utils::Utf16 {

// One character of UTF-8 text: its bytes and its UTF-16 units (2 above U+FFFF). A byte that starts no
// valid sequence stands alone as one unit, so untrusted text is measured without being changed.
struct Character {
    size_t Bytes = 0;
    size_t Units = 0;
};

// The character starting at byte `offset` of `text` (offset < text.size()).
Character CharacterAt(std::string_view text, size_t offset);

size_t Length(std::string_view text);

// The longest start of `text` of at most `units` units; a character that would straddle the limit is left
// out.
std::string_view Prefix(std::string_view text, size_t units);

}  // namespace Utils::Utf16
