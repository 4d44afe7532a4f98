/*
 * Answers locale, zone and clock queries from one mutex-guarded state: a non-empty override wins,
 * otherwise the environment is read on first need and remembered. ToLocal adds the zone's offset
 * and then does plain calendar arithmetic; LocalNow feeds it from UtcNow, and MonthName asks ICU
 * with the current locale id. The mutex is not recursive, so no method here calls another Culture
 * method while holding it.
 */
#include "foundation/Culture.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

namespace Utils {

namespace {

struct State {
    std::mutex mutex;
    // Optional, so that "not read yet" is distinct from a value; the overrides below use an empty
    // string for "none".
    std::optional<std::string> environmentLocale;
    std::optional<std::string> environmentZone;
    std::string localeOverride;
    std::string zoneOverride;
    Culture::Clock clock;
};

State& Shared() {
    // Built on the first call, with initialisation the language makes thread-safe, so static
    // initialisers elsewhere may call Culture too.
    static State state;
    return state;
}

std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string id(value);
        id = id.substr(0, id.find_first_of(".@"));  // "de_DE.UTF-8@euro" is "de_DE"
        if (id.empty() || id == "C" || id == "POSIX") {
            // Ends the search instead of trying the next variable: LC_ALL=C gives "en_US" even
            // when LANG names German.
            break;
        }
        return id;
    }
    return "en_US";
}

std::string ZoneFromEnvironment() {
    // ICU hands over ownership of the detected zone, hence the unique_ptr.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    std::string text;
    if (zone) {
        zone->getID(id).toUTF8String(text);
    }
    return text.empty() ? "Etc/UTC" : text;
}

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil_from_days).
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Moves the origin to 1 March of year 0, so a leap day falls at the end of its counting year.
    // Day 0 becomes 719468: era 4, day 135080 of the era, year 369 of the era, day 306 of that
    // year, which comes out as 1 January 1970.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the year that began the March before, so they belong to the next
    // civil year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // Built-in division rounds towards zero: -1 / 1000 is 0, while the floor needed for times
    // before 1970 is -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Zones are costly to build and asked for often by the chat, so the last one is kept per thread.
int64_t ZoneOffsetMilliseconds(int64_t unixMilliseconds) {
    thread_local std::string cachedId;
    thread_local std::unique_ptr<icu::TimeZone> cached;
    const std::string id = Culture::TimeZoneId();
    // Comparing the id on each call lets a thread notice a zone set by SetTimeZone, even from
    // another thread.
    if (!cached || id != cachedId) {
        cached.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
        cachedId = id;
    }
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false tells ICU that the instant is UTC, not local time. Both offsets are in
    // milliseconds; on failure the offset is 0, so the time is shown as UTC.
    cached->getOffset(static_cast<UDate>(unixMilliseconds), false, raw, dst, status);
    return U_SUCCESS(status) ? int64_t{raw} + dst : 0;
}

}  // namespace

std::string Culture::LocaleId() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (!state.localeOverride.empty()) {
        return state.localeOverride;
    }
    if (!state.environmentLocale) {
        state.environmentLocale = LocaleFromEnvironment();
    }
    return *state.environmentLocale;
}

std::string Culture::TimeZoneId() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (!state.zoneOverride.empty()) {
        return state.zoneOverride;
    }
    if (!state.environmentZone) {
        state.environmentZone = ZoneFromEnvironment();
    }
    return *state.environmentZone;
}

std::chrono::system_clock::time_point Culture::UtcNow() {
    Clock clock;
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        // The clock is copied out and run after the lock is released, so a replacement clock may
        // itself call Culture without a deadlock.
        clock = state.clock;
    }
    return clock ? clock() : std::chrono::system_clock::now();
}

LocalDateTime Culture::ToLocal(int64_t unixMilliseconds) {
    const int64_t local = unixMilliseconds + ZoneOffsetMilliseconds(unixMilliseconds);
    // Flooring keeps the second of the day between 0 and 86399. A local value of -1 ms gives
    // second -1, day -1 and second of day 86399: 23:59:59 on 31 December 1969.
    const int64_t seconds = FloorDiv(local, 1000);
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t secondOfDay = seconds - days * 86400;
    LocalDateTime result;
    CivilFromDays(days, result.Year, result.Month, result.Day);
    result.Hour = static_cast<int>(secondOfDay / 3600);
    result.Minute = static_cast<int>(secondOfDay / 60 % 60);
    result.Second = static_cast<int>(secondOfDay % 60);
    return result;
}

LocalDateTime Culture::LocalNow() {
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(UtcNow());
    return ToLocal(now.time_since_epoch().count());
}

std::string Culture::MonthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(LocaleId().c_str()), status);
    if (U_FAILURE(status)) {
        return {};
    }
    int32_t count = 0;
    // The array belongs to symbols, so it may be read only while that object lives.
    const icu::UnicodeString* months =
        symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
    std::string name;
    if (months != nullptr && month <= count) {
        months[month - 1].toUTF8String(name);
    }
    return name;
}

void Culture::SetLocale(std::string localeId) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.localeOverride = std::move(localeId);
}

void Culture::SetTimeZone(std::string timeZoneId) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.zoneOverride = std::move(timeZoneId);
}

void Culture::SetClock(Clock clock) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.clock = std::move(clock);
}

}  // namespace Utils
