#pragma once
// Puts a language, a time zone and a fixed clock in place for one test and restores the environment's after.

#include <chrono>
#include <string>

#include "foundation/Culture.h"

namespace testing_support {

class CultureScope {
public:
    explicit CultureScope(std::string locale, std::string zone = "Etc/UTC") {
        Utils::Culture::SetLocale(std::move(locale));
        Utils::Culture::SetTimeZone(std::move(zone));
    }
    ~CultureScope() {
        Utils::Culture::SetLocale({});
        Utils::Culture::SetTimeZone({});
        Utils::Culture::SetClock({});
    }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

    // The clock stops at `unixSeconds` (plus `extraMs`) until the scope ends.
    void StopClockAt(int64_t unixSeconds, int64_t extraMs = 0) {
        const auto at =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(unixSeconds * 1000 + extraMs));
        Utils::Culture::SetClock([at] { return at; });
    }
};

}  // namespace testing_support
