#include "foundation/TimeSpanExtension.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/foundation/CultureScope.h"

using testing_support::CultureScope;
using Utils::TimeSpanExtension;

TEST(TimeSpanExtensionTest, ShortMinuteCountdownDropsHours) {
    EXPECT_EQ(TimeSpanExtension::ToTimeShortMinuteFormatString(0), "00:00");
    EXPECT_EQ(TimeSpanExtension::ToTimeShortMinuteFormatString(65), "01:05");
    EXPECT_EQ(TimeSpanExtension::ToTimeShortMinuteFormatString(3599), "59:59");
    EXPECT_EQ(TimeSpanExtension::ToTimeShortMinuteFormatString(3600), "00:00");
    EXPECT_EQ(TimeSpanExtension::ToTimeShortMinuteFormatString(std::numeric_limits<int64_t>::max()).size(),
              5u);
}

TEST(TimeSpanExtensionTest, ChatStampByAgeInThePhonesZoneAndLanguage) {
    // 2024-03-05 14:07:00 in Tokyo (UTC+9) is 05:07:00 UTC.
    constexpr int64_t kStamp = 1709615220;
    struct Case {
        const char* what;
        const char* locale;
        int64_t age;      // seconds from the stamp to now
        int64_t extraMs;  // and the fraction of the current second
        const char* expected;
    };
    const Case cases[] = {
        {"just sent", "en_US", 0, 0, "Now"},
        {"three minutes", "en_US", 180, 0, "Now"},
        {"a moment past three minutes", "en_US", 180, 1, "14:07"},
        {"from the future", "en_US", -3600, 0, "Now"},
        {"almost a day", "en_US", 86399, 999, "14:07"},
        {"a day", "en_US", 86400, 0, "05 Mar 14:07"},
        {"a day in German", "de_DE", 86400, 0, "05 M\xC3\xA4r 14:07"},
        // Month names of fewer than three characters are used whole.
        {"a day in Japanese", "ja_JP", 86400, 0, "05 3\xE6\x9C\x88 14:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CultureScope culture(c.locale, "Asia/Tokyo");
        culture.StopClockAt(kStamp + c.age, c.extraMs);
        EXPECT_EQ(TimeSpanExtension::ToTimeFormatString(kStamp), c.expected);
    }
}

TEST(TimeSpanExtensionTest, ChatStampFollowsSummerTime) {
    CultureScope culture("en_US", "Europe/Berlin");
    culture.StopClockAt(1720000000 + 3600);
    // 2024-07-03 09:46:40 UTC is 11:46 in Berlin summer time.
    EXPECT_EQ(TimeSpanExtension::ToTimeFormatString(1720000000), "11:46");
}

TEST(TimeSpanExtensionTest, ChatStampOfAnyServerValueIsSafe) {
    CultureScope culture("en_US", "Etc/UTC");
    culture.StopClockAt(1709615220);
    EXPECT_EQ(TimeSpanExtension::ToTimeFormatString(std::numeric_limits<int64_t>::max()), "Now");
    EXPECT_EQ(TimeSpanExtension::ToTimeFormatString(std::numeric_limits<int64_t>::min()), "01 Jan 00:00");
    EXPECT_EQ(TimeSpanExtension::ToTimeFormatString(0), "01 Jan 00:00");
}
