#pragma once
// Countdown and chat time-stamp texts taken from whole seconds.

#include <cstdint>
#include <string>

namespace Utils {

class TimeSpanExtension {
public:
    // "MM:SS" of a countdown (hours dropped), as the idle fisherman shows it.
    static std::string ToTimeShortMinuteFormatString(int64_t seconds);
    // The stamp of a chat line sent `seconds` after 1970-01-01 00:00:00 UTC: "Now" within three minutes
    // (or in the future), "HH:mm" within a day, else "dd Mmm HH:mm" in the phone's zone and language.
    static std::string ToTimeFormatString(int64_t seconds);
};

}  // namespace Utils
