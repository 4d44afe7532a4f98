/*
 * Turns integers and floating-point values into localized text through ICU. The public functions
 * pick one of two formatters cached per thread and pass the value to a shared helper. Integers go
 * to ICU directly, while floating-point values are first written as their shortest decimal digits.
 * If ICU fails on a finite value, unlocalized digits are returned instead.
 */
#include "foundation/NumberText.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <charconv>
#include <cmath>
#include <memory>

#include "foundation/Culture.h"

namespace Utils::NumberText {

namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;
using icu::number::Precision;

// Formatters of the phone's language with ordinary digits 0-9 (the platform's number texts never use a
// language's own digits). Built once per thread and language.
struct Formatters {
    // The language the two formatters were built for, compared on each call to notice a change of
    // language.
    std::string localeId;
    LocalizedNumberFormatter plain;    // no grouping, every digit kept
    LocalizedNumberFormatter grouped;  // thousands separators from 1000 up, no decimals
};

// Being thread-local, the cache needs no lock. The returned reference holds until the same thread
// calls this again after a language change, which replaces the object, so don't store it.
const Formatters& NumberFormats() {
    thread_local std::unique_ptr<Formatters> cached;
    const std::string id = Culture::LocaleId();
    if (!cached || cached->localeId != id) {
        icu::Locale locale(id.c_str());
        UErrorCode status = U_ZERO_ERROR;
        // Asks ICU for the Latin digit set while the separators and signs still follow the
        // language.
        locale.setKeywordValue("numbers", "latn", status);
        cached = std::make_unique<Formatters>(Formatters{
            id,
            NumberFormatter::withLocale(locale).grouping(UNUM_GROUPING_OFF).precision(Precision::unlimited()),
            NumberFormatter::withLocale(locale)
                .grouping(UNUM_GROUPING_ON_ALIGNED)
                .precision(Precision::integer()),
        });
    }
    return *cached;
}

// Gives an empty text when formatting had already failed; callers check status to choose their
// fallback.
std::string ToUtf8(const icu::number::FormattedNumber& number, UErrorCode& status) {
    std::string text;
    if (U_SUCCESS(status)) {
        number.toString(status).toUTF8String(text);
    }
    return text;
}

std::string FormatInteger(const LocalizedNumberFormatter& formatter, int64_t value) {
    UErrorCode status = U_ZERO_ERROR;
    const auto number = formatter.formatInt(value, status);
    std::string text = ToUtf8(number, status);
    // The fallback has no thousands separators, even for the grouped formatter.
    return U_SUCCESS(status) ? text : std::to_string(value);
}

template <class Real>
std::string FormatShortest(Real value) {
    const LocalizedNumberFormatter& formatter = NumberFormats().plain;
    UErrorCode status = U_ZERO_ERROR;
    // Infinity and NaN have no decimal digits to hand to formatDecimal, so ICU writes its own
    // symbols for them.
    if (!std::isfinite(value)) {
        const auto number = formatter.formatDouble(static_cast<double>(value), status);
        return ToUtf8(number, status);
    }
    // In fixed notation the largest double has 309 digits and the smallest needs 324 decimals, so
    // 512 characters are enough.
    char digits[512];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (error != std::errc()) {
        return std::to_string(value);
    }
    // Passing digits instead of the number keeps a float short: 0.1f widened to double would come
    // out as 0.10000000149011612.
    const auto number =
        formatter.formatDecimal(icu::StringPiece(digits, static_cast<int32_t>(end - digits)), status);
    std::string text = ToUtf8(number, status);
    return U_SUCCESS(status) ? text : std::string(digits, end);
}

}  // namespace

std::string Plain(int64_t value) {
    return FormatInteger(NumberFormats().plain, value);
}
std::string Grouped(int64_t value) {
    return FormatInteger(NumberFormats().grouped, value);
}
std::string Shortest(double value) {
    return FormatShortest(value);
}
std::string Shortest(float value) {
    return FormatShortest(value);
}

}  // namespace Utils::NumberText
