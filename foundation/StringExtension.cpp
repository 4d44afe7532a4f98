/*
 * Turns amounts, durations, names and chat text into display strings, and also makes random
 * strings, digests and trimmed or split text. The public methods are mostly thin: money goes
 * through MoneyScale and then ScaledMoney, durations through WholeSeconds, short names through
 * Shorten, and letter case through ICU with one fixed locale. Texts are UTF-8, but display limits
 * count UTF-16 units, so a byte count must not be compared with them. Nothing is kept between
 * calls except the per-thread generator of RandomString.
 */
#include "foundation/StringExtension.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <climits>
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include "foundation/CompositeFormat.h"
#include "foundation/NumberText.h"
#include "foundation/Utf16.h"

namespace Utils {

namespace {

// Picks the largest threshold not above `value` (compared in single precision); -1 for none.
int MoneyScale(float value) {
    // The loop keeps the last match, so the thresholds must rise through the table. Zero and
    // negative amounts reach no threshold and stay at -1.
    int chosen = -1;
    for (size_t i = 0; i < StringExtension::SYMBOL_PRICES_VALUE.size(); ++i) {
        if (value / StringExtension::SYMBOL_PRICES_VALUE[i] >= 1) {
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

std::string ScaledMoney(float value, int scale) {
    // The result indexes both tables, so prices and symbols must stay in step, and a scale of -1
    // must be handled by the caller. For example, 1,125 gives 1.125, then 112.5, which rounds to
    // the even 112 and reads 1.12K, while 1,375 gives 137.5 and reads 1.38K.
    const float quotient = value / StringExtension::SYMBOL_PRICES_VALUE[static_cast<size_t>(scale)];
    // Two decimals, ties to even, as the shop has always shown them (999,999 gives 1000K).
    const double rounded = std::nearbyint(static_cast<double>(quotient) * 100.0) / 100.0;
    return NumberText::Shortest(rounded) +
           std::string(StringExtension::SYMBOL_PRICES[static_cast<size_t>(scale)]);
}

// Whole seconds of a duration, toward zero; nothing a float can hold overflows it.
int64_t WholeSeconds(float secs) {
    if (!std::isfinite(secs)) {
        return 0;
    }
    constexpr double kLimit = 1e15;
    // Converting a double outside the range of int64_t is undefined, so the value is clamped
    // before the cast. The cast then drops the fraction: 59.9 becomes 59 and -0.5 becomes 0.
    const double clamped = std::fmax(-kLimit, std::fmin(kLimit, static_cast<double>(secs)));
    return static_cast<int64_t>(clamped);
}

// A text of exactly `limit` units comes back whole. A longer one is cut to `keep` units and the
// three dots come on top, so the result can be `keep` + 3 units long.
std::string Shorten(std::string_view text, size_t limit, size_t keep) {
    if (Utf16::Length(text) <= limit) {
        return std::string(text);
    }
    return std::string(Utf16::Prefix(text, keep)) + "...";
}

std::string TitleCased(std::string_view text, bool lowerFirst) {
    // ICU reads the locale name as a C string, so ci must end in a zero byte. A fixed locale keeps
    // the result the same whatever the device's language.
    const icu::Locale locale(StringExtension::ci.data());
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (lowerFirst) {
        unicode.toLower(locale);
    }
    // Without a break iterator of ours, ICU finds the words by the locale's rules: "hello WORLD"
    // becomes "Hello World".
    unicode.toTitle(nullptr, locale);
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

// Case mapping through ICU; a text that is not UTF-8 throughout is left as it is rather than mangled.
std::string CaseMapped(std::string_view text, bool upper) {
    // ICU lengths are signed 32-bit, so a longer text could not be passed on whole.
    if (text.size() > static_cast<size_t>(INT32_MAX)) return std::string(text);
    const auto length = static_cast<int32_t>(text.size());
    UErrorCode status = U_ZERO_ERROR;
    // A trial run with no output buffer, made only to check the text. Well-formed text normally
    // ends in the buffer overflow status, which ICU also counts as a failure, so it has to be let
    // through by name; any other failure means malformed UTF-8.
    u_strFromUTF8(nullptr, 0, nullptr, text.data(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(text);
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), length));
    const icu::Locale locale(StringExtension::ci.data());
    if (upper)
        unicode.toUpper(locale);
    else
        unicode.toLower(locale);
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

std::string LowerCased(std::string_view text) {
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale(StringExtension::ci.data()));
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

// The code point starting at `at` (advancing `at`), or -1 for a byte that starts none.
UChar32 NextCodePoint(std::string_view text, int32_t& at) {
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), at, static_cast<int32_t>(text.size()), c);
    return c;
}

// Steps `at` back to the start of the code point that ends there; `at` must be above 0.
UChar32 PreviousCodePoint(std::string_view text, int32_t& at) {
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, at, c);
    return c;
}

// An index below `bound` from the cryptographic source, without modulo bias.
uint32_t SecureIndex(uint32_t bound) {
    // The limit is a multiple of `bound`, so the draws below it give each remainder equally often.
    // With a bound of 10 it is 4294967290, and the six draws from there up are thrown away and
    // repeated. The bound must not be 0; Nonce makes sure of that by refusing an empty pool.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    for (;;) {
        uint32_t draw = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw) != 1) {
            throw std::runtime_error("the cryptographic random source failed");
        }
        if (draw < limit) {
            return draw % bound;
        }
    }
}

}  // namespace

std::string StringExtension::ToMoneyTypeA(int64_t priceValue) {
    const float value = static_cast<float>(priceValue);
    const int scale = MoneyScale(value);
    // Below the first threshold the integer itself is printed, not its float copy, so no digit is
    // lost. Negative amounts take this way too: -5,000 is never scaled.
    return scale < 0 ? NumberText::Plain(priceValue) : ScaledMoney(value, scale);
}

std::string StringExtension::ToMoneyTypeA(int32_t priceValue) {
    return ToMoneyTypeA(int64_t{priceValue});
}

std::string StringExtension::ToMoneyTypeA(float priceValue) {
    const int scale = MoneyScale(priceValue);
    return scale < 0 ? NumberText::Shortest(priceValue) : ScaledMoney(priceValue, scale);
}

std::string StringExtension::ToMoneyTypeB(int64_t priceValue) {
    return NumberText::Grouped(priceValue);
}

std::string StringExtension::ToMoneyTypeB(int32_t priceValue) {
    return ToMoneyTypeB(int64_t{priceValue});
}

std::string StringExtension::ToDateTimeA(float secs) {
    const int64_t total = WholeSeconds(secs);
    const int64_t days = total / 86400;
    // 7,325 seconds split into 2 hours, 2 minutes and 5 seconds, shown as hours and minutes; 125
    // seconds have no hour and show 2 minutes and 5 seconds.
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    // Callers switch to this text at one day or less; a whole day would otherwise read as nothing left.
    if (days == 1 && hours == 0 && minutes == 0 && seconds == 0) {
        return "24h:00m Left";
    }
    if (hours > 0) {
        return Format(FORMAT_WITH_HOURS_NOSECONDS_FOR_SHOP, hours, minutes);
    }
    return Format(FORMAT_WITH_MINUTES_FOR_SHOP, minutes, seconds);
}

std::string StringExtension::ToDateTimeB(float secs) {
    const int64_t total = WholeSeconds(secs);
    // Whole hours are left out: 3,725 seconds show 2 minutes and 5 seconds.
    return Format(FORMAT_WITH_MINUTES, total / 60 % 60, total % 60);
}

std::string StringExtension::ToShortName(std::string_view username) {
    return Shorten(username, LIMIT_FOR_USER_NAME_LENGTH, 20);
}

std::string StringExtension::ToPendingShortName(std::string_view username) {
    return Shorten(username, LIMIT_FOR_PENDING_USER_NAME_LENGTH, 10);
}

std::string StringExtension::ToFacebookShortName(std::string_view username) {
    return Shorten(username, LIMIT_FOR_FACEBOOK_USER_NAME_LENGTH, 10);
}

std::string StringExtension::ToShortHomeDescription(std::string_view homeName) {
    return Shorten(homeName, LIMIT_FOR_HOME_NAME_LENGTH, 44);
}

std::string StringExtension::ToChatMessengerString(std::string_view messenger, bool isUser) {
    const size_t cut = isUser ? MAX_MESSENGER_USER_LENGTH : MAX_MESSENGER_OTHER_USER_LENGTH;
    const size_t line = isUser ? NEW_LINE_USER_LENGTH : NEW_LINE_OTHER_USER_LENGTH;
    const std::string_view text = Utf16::Prefix(messenger, cut);
    if (Utf16::Length(text) <= line) {
        return std::string(text);
    }
    // The break comes after line - 1 units, and the rest follows as one piece without further
    // breaks. Prefix returns the leading bytes of the text, so the size of `first` is the byte
    // offset at which the rest begins.
    const std::string_view first = Utf16::Prefix(text, line - 1);
    std::string result(first);
    result += NEW_LINE;
    result += text.substr(first.size());
    result += NEW_LINE;
    return result;
}

// Uses the same cut and line lengths as ToChatMessengerString and is true exactly when that method
// adds no breaks, so the two must change together.
bool StringExtension::ToCheckMessengerChatLine(std::string_view messenger, bool isUser) {
    const size_t cut = isUser ? MAX_MESSENGER_USER_LENGTH : MAX_MESSENGER_OTHER_USER_LENGTH;
    const size_t line = isUser ? NEW_LINE_USER_LENGTH : NEW_LINE_OTHER_USER_LENGTH;
    return Utf16::Length(Utf16::Prefix(messenger, cut)) <= line;
}

std::string StringExtension::ToTitleCase(std::string_view str) {
    return ToTitleCase(str, TitleCase::First);
}

std::string StringExtension::ToTitleCase(std::string_view str, TitleCase tcase) {
    if (tcase == TitleCase::All) {
        return TitleCased(str, true);
    }
    // Only the first blank-separated word is title-cased; the words are joined again with the same blanks.
    const size_t blank = str.find(' ');
    if (blank == std::string_view::npos) {
        return TitleCased(str, true);
    }
    // The second part begins with the blank itself, which keeps the spacing: "hELLO BIG World"
    // becomes "Hello big world". With a leading blank the first word is empty and the whole text
    // is lowercased.
    return TitleCased(str.substr(0, blank), true) + LowerCased(str.substr(blank));
}

std::string StringExtension::RandomString(int size, bool lowerCase) {
    // A general-purpose generator, seeded once per thread, whose output can be predicted; values
    // that must not be guessed come from Nonce. A size of 0 or less gives an empty text.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> letter(0, 25);
    std::string text;
    for (int i = 0; i < size; ++i) {
        text += static_cast<char>((lowerCase ? 'a' : 'A') + letter(generator));
    }
    return text;
}

std::string StringExtension::Nonce(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                   std::string_view custom) {
    std::string source(custom);
    if (useNum) {
        source += "0123456789";
    }
    if (useLow) {
        source += "abcdefghijklmnopqrstuvwxyz";
    }
    if (useUpp) {
        source += "ABCDEF";
    }
    if (useSpe) {
        source += "!\"#$%&'()+,-./:;<=>?@[\\]^_~{|}`";
    }
    // The pool holds characters, not bytes, so a custom "é" is drawn whole.
    std::vector<std::string_view> pool;
    for (size_t offset = 0; offset < source.size();) {
        const size_t bytes = Utf16::CharacterAt(source, offset).Bytes;
        pool.push_back(std::string_view(source).substr(offset, bytes));
        offset += bytes;
    }
    // Tested before the pool, so a length of 0 gives an empty text even when there is nothing to
    // draw from.
    if (length <= 0) {
        return {};
    }
    if (pool.empty()) {
        throw std::invalid_argument("Nonce: no characters to draw from");
    }
    std::string nonce;
    for (int i = 0; i < length; ++i) {
        nonce += pool[SecureIndex(static_cast<uint32_t>(pool.size()))];
    }
    return nonce;
}

std::string StringExtension::Sha256(std::string_view pass) {
    // Empty input gives an empty text, not the digest of zero bytes, so callers can still see that
    // nothing was entered.
    if (pass.empty()) {
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(pass.data(), pass.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        // The high half of the byte comes first, so 0xAF reads "AF". The digest is 64 uppercase
        // digits, which matters wherever it is compared as text.
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

std::string StringExtension::ToUpper(std::string_view text) {
    return CaseMapped(text, true);
}

std::string StringExtension::ToLower(std::string_view text) {
    return CaseMapped(text, false);
}

std::string StringExtension::Trim(std::string_view text) {
    if (text.size() > static_cast<size_t>(INT32_MAX)) return std::string(text);
    // ASCII is decided here; only other characters ask ICU.
    auto asciiBlank = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    int32_t begin = 0;
    const auto size = static_cast<int32_t>(text.size());
    while (begin < size) {
        const auto byte = static_cast<unsigned char>(text[static_cast<size_t>(begin)]);
        if (byte < 0x80) {
            if (!asciiBlank(byte)) break;
            ++begin;
            continue;
        }
        int32_t next = begin;
        const UChar32 c = NextCodePoint(text, next);
        // A byte that cannot be decoded ends the trimming and is kept, as is everything behind it.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        begin = next;
    }
    int32_t end = size;
    // Stops at `begin`, so a text of blanks alone, where the first loop has reached the end, gives
    // an empty result.
    while (end > begin) {
        const auto byte = static_cast<unsigned char>(text[static_cast<size_t>(end - 1)]);
        if (byte < 0x80) {
            if (!asciiBlank(byte)) break;
            --end;
            continue;
        }
        int32_t previous = end;
        const UChar32 c = PreviousCodePoint(text, previous);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return std::string(text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
}

std::vector<std::string> StringExtension::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is added even when empty, so n separators give n + 1
    // pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace Utils
