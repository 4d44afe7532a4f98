// The composite formatter: each form, the refusals, and substituted text that is never read again.
#include "foundation/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "tests/foundation/CultureScope.h"

using testing_support::CultureScope;
using Utils::Format;

TEST(CompositeFormatTest, EachForm) {
    // The culture must be in force before the array below, because Format runs while its rows are
    // built. The grouping comma and the decimal point expected there come from en_US.
    CultureScope culture("en_US");
    struct Case {
        std::string got;
        const char* expected;
    };
    // The width after D is a minimum count of digits, and the sign is not counted: -5 with D2
    // gives -05, while 123456 with D4 is written in full. The lowest int64_t is a case of its own
    // because its magnitude does not fit in a positive int64_t.
    const Case cases[] = {
        {Format("{0}/{1} Online", 3, 250), "3/250 Online"},
        {Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {Format("PopupId{0:D4}", 7), "PopupId0007"},
        {Format("PopupId{0:D4}", 123456), "PopupId123456"},
        {Format("{0:D2}h:{1:D2}m Left", 5, 30), "05h:30m Left"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:D2}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Format("{0:D}", uint64_t{18446744073709551615u}), "18446744073709551615"},
        {Format("{0:n0}", int64_t{1234567}), "1,234,567"},
        {Format("{0:n0}", -999), "-999"},
        {Format("A total of {0}MB", 12.35), "A total of 12.35MB"},
        {Format("{0}", 3.0), "3"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("[loading] isNoDestroy\t{0}", true), "[loading] isNoDestroy\tTrue"},
        {Format("{{0}} is {0}", 1), "{0} is 1"},
        {Format("}}{{"), "}{"},
        {Format(""), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(CompositeFormatTest, GroupingFollowsThePhonesLanguage) {
    CultureScope culture("de_DE");
    // The plain {1} follows the culture as well, so 10.5 is written with a comma.
    EXPECT_EQ(Format("{0:n0} / {1}", 1234567, 10.5), "1.234.567 / 10,5");
}

TEST(CompositeFormatTest, SubstitutedTextIsNotReadAgain) {
    // Replacing {0} and then {1} in the result would give "x and x" here.
    EXPECT_EQ(Format("{0} and {1}", "{1}", "x"), "{1} and x");
    EXPECT_EQ(Format("<color={0}>{1}</color>", "}{", "{{0}}"), "<color=}{>{{0}}</color>");
}

TEST(CompositeFormatTest, RefusesWhatItCannotWrite) {
    const char* refused[] = {
        "{1}",         // one argument only
        "{0:X2}",      // no such format
        "{0:n2}",      // only n0
        "{0:D123}",    // a width no text uses
        "{}",          // no index
        "{a}",         // no index
        "{0",          // unclosed
        "0}",          // stray close
        "{-1}",        // no index
        "{99999999}",  // no argument
    };
    for (const char* format : refused) {
        SCOPED_TRACE(format);
        // The single argument makes 0 the one valid index.
        EXPECT_THROW(Format(format, 5), std::invalid_argument);
    }
    // A format must also suit the type of its argument: D refuses text, and n0 refuses a double.
    EXPECT_THROW(Format("{0:D2}", "text"), std::invalid_argument);
    EXPECT_THROW(Format("{0:n0}", 1.5), std::invalid_argument);
    // With no arguments even index 0 is out of range.
    EXPECT_THROW(Format("{0}"), std::invalid_argument);
}
