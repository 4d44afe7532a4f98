/*
 * Builds text from a template in one left-to-right pass: FormatList copies literal runs, reduces
 * doubled braces and splits each item into an argument index and an optional format, which
 * FormatArg::Write applies. Write knows only the item's format, so FormatList catches its error
 * and throws again through Refuse with the whole template quoted. An error abandons the text built
 * so far; the caller never gets a partial result.
 */
#include "foundation/CompositeFormat.h"

#include <limits>
#include <stdexcept>

#include "foundation/NumberText.h"

namespace Utils {

namespace {

[[noreturn]] void Refuse(std::string_view why, std::string_view format) {
    throw std::invalid_argument(std::string(why) + " in the format \"" + std::string(format) + "\"");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "{0:D4}" pads to at least four digits; more than two digits of width is no format the game writes.
constexpr size_t kMaxWidthDigits = 2;
// An index longer than this cannot name an argument of any call.
constexpr size_t kMaxIndexDigits = 6;

// The width counts digits only, and the sign is added after the padding: -7 with width 4 gives
// "-0007".
std::string Digits(uint64_t magnitude, bool negative, size_t width) {
    std::string digits = std::to_string(magnitude);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string FormatArg::Write(std::string_view format) const {
    const bool integral = _kind == Kind::Signed || _kind == Kind::Unsigned;
    // The magnitude of the most negative value still fits the unsigned type.
    const bool negative = _kind == Kind::Signed && _signed < 0;
    // The negation is done in unsigned arithmetic, because negating the lowest int64_t as a signed
    // value would overflow. For -5 the cast gives 2^64 - 5, and 0 minus that wraps to 5.
    const uint64_t magnitude = _kind == Kind::Unsigned ? _unsigned
                               : negative              ? 0 - static_cast<uint64_t>(_signed)
                                                       : static_cast<uint64_t>(_signed);

    if (format.empty()) {
        switch (_kind) {
            case Kind::Signed:
            case Kind::Unsigned:
                return Digits(magnitude, negative, 0);
            case Kind::Bool:
                return _unsigned ? "True" : "False";
            case Kind::Real:
                // Widening a float to double is exact, so the cast back recovers the value passed
                // in and the float overload works on it.
                return _single ? NumberText::Shortest(static_cast<float>(_real))
                               : NumberText::Shortest(_real);
            case Kind::Text:
                return std::string(_text);
        }
        return {};
    }
    if (format[0] == 'D' || format[0] == 'd') {
        const std::string_view width = format.substr(1);
        if (!integral) throw std::invalid_argument("\"" + std::string(format) + "\" takes an integer");
        if (width.size() > kMaxWidthDigits)
            throw std::invalid_argument("width too large: " + std::string(format));
        // A bare "D" leaves this at 0, which means no padding.
        size_t digits = 0;
        for (char c : width) {
            if (!IsDigit(c)) throw std::invalid_argument("unknown format \"" + std::string(format) + "\"");
            digits = digits * 10 + static_cast<size_t>(c - '0');
        }
        return Digits(magnitude, negative, digits);
    }
    if (format == "n0" || format == "N0") {
        if (!integral) throw std::invalid_argument("\"n0\" takes an integer");
        // Grouped is given a signed value here; an unsigned one above the int64_t maximum would
        // turn negative in the cast.
        if (_kind == Kind::Unsigned &&
            _unsigned > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            throw std::invalid_argument("value too large for \"n0\"");
        }
        return NumberText::Grouped(_kind == Kind::Signed ? _signed : static_cast<int64_t>(_unsigned));
    }
    throw std::invalid_argument("unknown format \"" + std::string(format) + "\"");
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        // The literal run up to the next brace goes in at once.
        const size_t brace = format.find_first_of("{}", i);
        // With no brace left, npos also differs from i, so the tail of the template is copied here
        // and the loop ends.
        if (brace != i) {
            const size_t end = brace == std::string_view::npos ? format.size() : brace;
            out.append(format.substr(i, end - i));
            i = end;
            continue;
        }
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Refuse("a \"}\" without its \"{\"", format);
        }
        // Tested before an item is parsed, so "{{{0}}}" with 5 gives "{5}": the first pair becomes
        // a literal brace, then the item is read, then the last pair closes.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so an item's format cannot contain one.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) Refuse("a \"{\" without its \"}\"", format);
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        const std::string_view index = item.substr(0, colon);
        // The length limit keeps n at 999999 or less, so the sum below cannot overflow.
        if (index.empty() || index.size() > kMaxIndexDigits) Refuse("no argument index", format);
        size_t n = 0;
        for (char d : index) {
            if (!IsDigit(d)) Refuse("no argument index", format);
            n = n * 10 + static_cast<size_t>(d - '0');
        }
        if (n >= args.size()) Refuse("index " + std::to_string(n) + " without an argument", format);
        const std::string_view itemFormat =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        try {
            out += args.begin()[n].Write(itemFormat);
        } catch (const std::invalid_argument& e) {
            Refuse(e.what(), format);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace Utils
