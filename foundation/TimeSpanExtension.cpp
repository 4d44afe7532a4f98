#include "foundation/TimeSpanExtension.h"

#include <algorithm>
#include <chrono>

#include "foundation/CompositeFormat.h"
#include "foundation/Culture.h"
#include "foundation/Utf16.h"

namespace Utils {

namespace {

// Chat stamps come from the server: keep them within the years 1 to 9999 so no arithmetic can overflow.
constexpr int64_t kFirstSecond = -62135596800;  // 0001-01-01 00:00:00 UTC
constexpr int64_t kLastSecond = 253402300799;   // 9999-12-31 23:59:59 UTC

}  // namespace

std::string TimeSpanExtension::ToTimeShortMinuteFormatString(int64_t seconds) {
    return Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
}

std::string TimeSpanExtension::ToTimeFormatString(int64_t seconds) {
    const int64_t messageMs = std::clamp(seconds, kFirstSecond, kLastSecond) * 1000;
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(Culture::UtcNow());
    const int64_t ageMs = now.time_since_epoch().count() - messageMs;
    const LocalDateTime local = Culture::ToLocal(messageMs);
    const std::string clock = Format("{0:D2}:{1:D2}", local.Hour, local.Minute);
    if (ageMs >= 86400 * int64_t{1000}) {
        // A month name of fewer than three characters is used whole.
        const std::string month = Culture::MonthName(local.Month);
        return Format("{0:D2} {1} {2}", local.Day, Utf16::Prefix(month, 3), clock);
    }
    if (ageMs <= 180 * int64_t{1000}) {
        return "Now";
    }
    return clock;
}

}  // namespace Utils
