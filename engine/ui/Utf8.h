#pragma once
// UTF-8 in and out for the text code: malformed bytes read as U+FFFD one byte at a time, so any input
// (a player's text) decodes and nothing reads past the end.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// The code point at `pos` and the bytes it takes (1 for a malformed byte).
struct Decoded {
    char32_t c;
    std::size_t length;
};
Decoded Decode(std::string_view s, std::size_t pos);

std::u32string ToUtf32(std::string_view s);
void Append(std::string& out, char32_t c);
std::string FromUtf32(std::u32string_view s);

// Code points in `s`.
std::size_t Length(std::string_view s);

}  // namespace engine::ui::utf8
