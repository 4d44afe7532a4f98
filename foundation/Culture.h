#pragma once
// The phone's language, time zone and clock as the formats see them. They come from the environment
// (LC_ALL, LC_NUMERIC, LANG; TZ or the system zone); tests put their own in place.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Utils {

// A civil date and time in some zone.
struct LocalDateTime {
    int Year = 1970;
    int Month = 1;  // 1 to 12
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

class Culture {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // An ICU locale id such as "de_DE"; the C and POSIX locales count as "en_US".
    static std::string LocaleId();
    // An Olson zone id such as "Europe/Berlin".
    static std::string TimeZoneId();
    // The phone's current UTC time. Safe from any thread.
    static std::chrono::system_clock::time_point UtcNow();

    // `unixMilliseconds` since 1970-01-01 00:00:00 UTC as a date and time in the phone's zone.
    static LocalDateTime ToLocal(int64_t unixMilliseconds);
    // Today in the phone's zone.
    static LocalDateTime LocalNow();
    // The full name of `month` (1 to 12) in the phone's language, as a name standing alone.
    static std::string MonthName(int month);

    // Replacements for tests; an empty argument restores the environment's.
    static void SetLocale(std::string localeId);
    static void SetTimeZone(std::string timeZoneId);
    static void SetClock(Clock clock);
};

}  // namespace Utils
