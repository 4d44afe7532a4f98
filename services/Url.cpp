/*
 * Splits, decodes and builds addresses by scanning bytes, with no full parse or validation. The
 * scheme readers share one scanner, while the query reader and writer rely on the percent coders,
 * so pairs written by one come back unchanged from the other. Malformed input is not an error: it
 * gives an empty result or passes through as it stands.
 */
#include "services/Url.h"

#include <cctype>

#include "engine/core/Hex.h"

namespace services {

namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsSchemeChar(unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
}

// Length of the scheme at the front of `text` (before its ":"), or 0.
size_t SchemeLength(std::string_view text) {
    // A scheme must start with a letter, so "1a:" has none.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
    size_t i = 1;
    while (i < text.size() && IsSchemeChar(static_cast<unsigned char>(text[i]))) ++i;
    return i < text.size() && text[i] == ':' ? i : 0;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // The byte must be unsigned: a negative char would index outside kHex and is not valid
        // input for isalnum. Byte 0xE9 becomes "%E9".
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Both digits must lie inside the text, so a trailing "%4" is copied as it is. "%41" gives
        // 4 * 16 + 1 = 65, the letter "A".
        if (c == '%' && i + 2 < text.size() && engine::HexDigitValue(text[i + 1]) >= 0 &&
            engine::HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(engine::HexDigitValue(text[i + 1]) * 16 +
                                     engine::HexDigitValue(text[i + 2]));
            // Skipping the digits means decoded output is never decoded again: "%2541" gives
            // "%41", and "%2B" stays a plus even when plusIsSpace is set.
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string SchemeOf(std::string_view address) {
    std::string scheme(address.substr(0, SchemeLength(address)));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool IsLinkAddress(std::string_view text) {
    size_t n = SchemeLength(text);
    return n > 0 && text.substr(n, 3) == "://";
}

// The pointer refers to the stored entry, so a later Add may leave it dangling.
const std::string* QueryParameters::Find(std::string_view key) const {
    for (const auto& [k, v] : _entries) {
        if (k == key) return &v;
    }
    return nullptr;
}

QueryParameters DecodeQuery(std::string_view address) {
    QueryParameters parameters;
    // The fragment goes first, so a "?" that stands after "#" does not start a query.
    address = address.substr(0, address.find('#'));
    size_t mark = address.find('?');
    if (mark == std::string_view::npos) return parameters;
    std::string_view query = address.substr(mark + 1);
    while (!query.empty()) {
        size_t end = query.find('&');
        std::string_view entry = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        if (entry.empty()) continue;
        // Only the first "=" divides the entry: "a=b=c" has the key "a" and the value "b=c".
        size_t eq = entry.find('=');
        std::string_view key = entry.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : entry.substr(eq + 1);
        // Decoding comes after the splitting, so an encoded "%26" or "%3D" ends up inside a key or
        // value and does not act as a separator.
        parameters.Add(PercentDecode(key, true), PercentDecode(value, true));
    }
    return parameters;
}

std::string WithQuery(std::string_view base, const QueryParameters& parameters) {
    std::string out(base);
    char separator = '?';
    for (const auto& [key, value] : parameters.Entries()) {
        out += separator;
        out += PercentEncode(key);
        out += '=';
        out += PercentEncode(value);
        separator = '&';
    }
    return out;
}

}  // namespace services
