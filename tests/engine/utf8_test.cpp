// The one UTF-8 decoder the text code and the name rules share: what a player's or the server's bytes
// decode to, malformed ones included, one byte at a time.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Utf8.h"

namespace {

using engine::ui::utf8::Decode;

TEST(Utf8Test, DecodesEveryLengthAndTakesMalformedBytesOneAtATime) {
    struct Case {
        const char* what;
        std::string bytes;
        char32_t c;
        std::size_t length;
    };
    const Case cases[] = {
        {"ascii", "a", U'a', 1},
        {"two bytes", "\xC3\xA9", U'\u00E9', 2},
        {"three bytes", "\xE3\x81\x82", U'\u3042', 3},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"last plane's end", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"lone continuation", "\x80z", 0xFFFD, 1},
        {"overlong two", "\xC0\xAF", 0xFFFD, 1},
        {"overlong three", "\xE0\x80\xAF", 0xFFFD, 1},
        {"encoded surrogate", "\xED\xA0\x80", 0xFFFD, 1},
        {"past the last plane", "\xF4\x90\x80\x80", 0xFFFD, 1},
        {"lead F5", "\xF5\x80\x80\x80", 0xFFFD, 1},
        {"lead FF", "\xFF", 0xFFFD, 1},
        {"cut at the end", "\xE3\x81", 0xFFFD, 1},
        {"continuation missing", "\xE3\x41\x82", 0xFFFD, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = Decode(c.bytes, 0);
        EXPECT_EQ(decoded.c, c.c);
        EXPECT_EQ(decoded.length, c.length);
    }
    // Decoding resumes right after a bad byte, so the letter behind it survives.
    EXPECT_EQ(engine::ui::utf8::ToUtf32("\xE3\x41"), std::u32string(U"\uFFFDA"));
}

}  // namespace
