/*
 * Checks the static text helpers that format amounts, countdowns, names and chat messages, and
 * those that change case, trim, split, hash and draw random text. Most tests walk a table of cases
 * and use SCOPED_TRACE to name the row that failed. A CultureScope sets the language for the block
 * it lives in, so expected separators hold only inside it. Repeat and the two character constants
 * build inputs whose byte, character and UTF-16 unit counts differ, which is what the length
 * limits are tried against.
 */
#include "foundation/StringExtension.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/foundation/CultureScope.h"

using testing_support::CultureScope;
using Utils::StringExtension;

namespace {

// Counts pieces, not bytes: 24 times kAcute is 48 bytes but 24 units.
std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

const std::string kEmoji = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units
const std::string kAcute = "\xC3\xA9";          // one character, one unit, two bytes

}  // namespace

TEST(MoneyFormatTest, EveryNumericFormInEnglish) {
    CultureScope culture("en_US");
    struct Case {
        int64_t value;
        const char* shortText;
        const char* fullText;
    };
    // The short form divides by the largest unit reached and keeps at most two decimals, without
    // trailing zeros: 1234 is 1.234 thousand, so "1.23K". 999999 is still below a million, so it
    // becomes 999.999 thousand and rounds to "1000K". Negative amounts stay below the first
    // threshold and are written out without a unit or grouping.
    const Case cases[] = {
        {0, "0", "0"},
        {-5000, "-5000", "-5,000"},
        {999, "999", "999"},
        {1000, "1K", "1,000"},
        {1500, "1.5K", "1,500"},
        {1234, "1.23K", "1,234"},
        {999999, "1000K", "999,999"},  // the threshold is chosen before rounding
        {1000000, "1M", "1,000,000"},
        {2500000, "2.5M", "2,500,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringExtension::ToMoneyTypeA(c.value), c.shortText);
        EXPECT_EQ(StringExtension::ToMoneyTypeA(static_cast<int32_t>(c.value)), c.shortText);
        // Every value in the table is below 2 to the power of 24, so the float holds it exactly
        // and must give the same text as the integer overloads.
        EXPECT_EQ(StringExtension::ToMoneyTypeA(static_cast<float>(c.value)), c.shortText);
        EXPECT_EQ(StringExtension::ToMoneyTypeB(c.value), c.fullText);
        EXPECT_EQ(StringExtension::ToMoneyTypeB(static_cast<int32_t>(c.value)), c.fullText);
    }
    // B is the largest unit, so bigger amounts only get more digits in front of it. This value
    // does not fit in 32 bits and can only be tried with the 64-bit overload.
    EXPECT_EQ(StringExtension::ToMoneyTypeA(int64_t{5'000'000'000'000}), "5000B");
    EXPECT_EQ(StringExtension::ToMoneyTypeA(0.5f), "0.5");
    EXPECT_EQ(StringExtension::ToMoneyTypeB(int64_t{1234567}), "1,234,567");
}

TEST(MoneyFormatTest, SeparatorsFollowThePhonesLanguageWithOrdinaryDigits) {
    struct Case {
        const char* locale;
        int64_t value;
        const char* shortText;
        const char* fullText;
    };
    // German swaps the roles of comma and point. Hindi groups the last three digits and then
    // pairs, so 2500000 reads 25,00,000. The unit letters K and M are the same in every language
    // listed.
    const Case cases[] = {
        {"de_DE", 1500, "1,5K", "1.500"},
        {"de_DE", 1234567, "1,23M", "1.234.567"},
        {"es_ES", 1234, "1,23K", "1.234"},  // grouped from 1000 up, as "n0" always was
        {"hi_IN", 2500000, "2.5M", "25,00,000"},
        {"ar_EG", 1500, "1.5K", "1,500"},  // digits 0-9, with the separators that go with them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Made inside the loop so that each row is formatted in its own language.
        CultureScope culture(c.locale);
        EXPECT_EQ(StringExtension::ToMoneyTypeA(c.value), c.shortText);
        EXPECT_EQ(StringExtension::ToMoneyTypeB(c.value), c.fullText);
    }
}

TEST(CountdownFormatTest, ShopAndMinuteCountdowns) {
    struct Case {
        float secs;
        const char* shop;
        const char* minutes;
    };
    // Fractions of a second are dropped, not rounded: 59.9 shows 59. From 3600 the shop text
    // changes from minutes and seconds to hours and minutes, so 86399 is 23h:59m and its last 59
    // seconds vanish. The minute text leaves out whole hours, which is why 3600 reads 0m:00s
    // there. 90000 is 25 hours; one day is taken off and 01h:00m remains.
    const Case cases[] = {
        {0, "0m:00s Left", "0m:00s"},      {59.9f, "0m:59s Left", "0m:59s"},
        {65, "1m:05s Left", "1m:05s"},     {3599, "59m:59s Left", "59m:59s"},
        {3600, "01h:00m Left", "0m:00s"},  {86399, "23h:59m Left", "59m:59s"},
        {86400, "24h:00m Left", "0m:00s"},  // one whole day keeps its hours
        {90000, "01h:00m Left", "0m:00s"},  // longer: whole days are dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secs);
        EXPECT_EQ(StringExtension::ToDateTimeA(c.secs), c.shop);
        EXPECT_EQ(StringExtension::ToDateTimeB(c.secs), c.minutes);
    }
    // Nothing a float can hold breaks the text.
    EXPECT_EQ(StringExtension::ToDateTimeA(std::numeric_limits<float>::quiet_NaN()), "0m:00s Left");
    // Converting a float to an integer type that cannot hold it is undefined in C++, so values
    // like these need handling before any cast. Only some text is required here, not a particular
    // one.
    EXPECT_FALSE(StringExtension::ToDateTimeA(std::numeric_limits<float>::infinity()).empty());
    EXPECT_FALSE(StringExtension::ToDateTimeB(-1e30f).empty());
}

TEST(NameFormatTest, ShortenersCountUtf16UnitsAndNeverSplitACharacter) {
    struct Case {
        const char* what;
        // A plain function pointer lets one table drive all the shorteners. They have to keep this
        // exact signature to fit in it.
        std::string (*shorten)(std::string_view);
        std::string input;
        std::string expected;
    };
    // Each shortener has a limit and, above it, keeps the limit minus three units so that the dots
    // fill it up again: 23 and 20, 13 and 10, 47 and 44. The straddle row is 1 + 24 = 25 units.
    // Nine emoji after the letter reach unit 19, the tenth would need units 20 and 21, so 19 units
    // and the dots remain.
    const Case cases[] = {
        {"friend 23", StringExtension::ToShortName, Repeat("a", 23), Repeat("a", 23)},
        {"friend 24", StringExtension::ToShortName, Repeat("a", 24), Repeat("a", 20) + "..."},
        {"friend 24 accented", StringExtension::ToShortName, Repeat(kAcute, 24), Repeat(kAcute, 20) + "..."},
        {"friend 23 accented", StringExtension::ToShortName, Repeat(kAcute, 23), Repeat(kAcute, 23)},
        // 11 emoji and a letter are 23 units: shown whole.
        {"friend emoji 23", StringExtension::ToShortName, Repeat(kEmoji, 11) + "a", Repeat(kEmoji, 11) + "a"},
        {"friend emoji 24", StringExtension::ToShortName, Repeat(kEmoji, 12), Repeat(kEmoji, 10) + "..."},
        // The 20th unit is the first half of a pair: the pair is left out whole.
        {"friend straddle", StringExtension::ToShortName, "a" + Repeat(kEmoji, 12),
         "a" + Repeat(kEmoji, 9) + "..."},
        {"pending 13", StringExtension::ToPendingShortName, Repeat("b", 13), Repeat("b", 13)},
        {"pending 14", StringExtension::ToPendingShortName, Repeat("b", 14), Repeat("b", 10) + "..."},
        {"social 14 kana", StringExtension::ToFacebookShortName, Repeat("\xE3\x81\x82", 14),
         Repeat("\xE3\x81\x82", 10) + "..."},
        {"home 47", StringExtension::ToShortHomeDescription, Repeat("h", 47), Repeat("h", 47)},
        {"home 48", StringExtension::ToShortHomeDescription, Repeat("h", 48), Repeat("h", 44) + "..."},
        // A stray byte from the server counts as one unit and is kept as it was.
        {"invalid byte", StringExtension::ToPendingShortName, "\xFF" + Repeat("c", 13),
         "\xFF" + Repeat("c", 9) + "..."},
        {"empty", StringExtension::ToShortName, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shorten(c.input), c.expected);
    }
}

// A user's own message stays whole up to 35 units. A longer one is cut to 70, and its first line
// takes 34. For other people's messages the numbers are 25, 50 and 24. A split bubble ends in a
// line break as well, while a one-line bubble has none.
TEST(ChatBubbleTest, SplitAndOneLineCheckAtTheirBoundaries) {
    struct Case {
        const char* what;
        std::string message;
        bool isUser;
        std::string bubble;
        bool oneLine;
    };
    // The different letters at the end show which characters went over the break.
    const std::string own36 = Repeat("a", 34) + "yz";
    const std::string own80 = Repeat("a", 34) + Repeat("b", 46);
    // In the row with the pair at the break, 33 letters, two units of emoji and one letter make
    // 36, one too many for a single line. The emoji covers units 34 and 35, so breaking after 34
    // would halve it, and the first line ends at 33. Seventeen emoji are 34 units and stay on one
    // line, although they take 68 bytes.
    const Case cases[] = {
        {"own 35", Repeat("a", 35), true, Repeat("a", 35), true},
        {"own 36", own36, true, Repeat("a", 34) + "\nyz\n", false},
        {"own 80 is cut to 70", own80, true, Repeat("a", 34) + "\n" + Repeat("b", 36) + "\n", false},
        {"other 25", Repeat("o", 25), false, Repeat("o", 25), true},
        {"other 26", Repeat("o", 26), false, Repeat("o", 24) + "\noo\n", false},
        {"other 60 is cut to 50", Repeat("o", 60), false, Repeat("o", 24) + "\n" + Repeat("o", 26) + "\n",
         false},
        // An emoji across the break goes to the second line whole.
        {"own pair at the break", Repeat("a", 33) + kEmoji + "b", true,
         Repeat("a", 33) + "\n" + kEmoji + "b\n", false},
        // An emoji across the cut is dropped whole: 69 units remain, 34 of them on the first line.
        {"own pair at the cut", Repeat("a", 69) + kEmoji, true,
         Repeat("a", 34) + "\n" + Repeat("a", 35) + "\n", false},
        {"own 17 emoji", Repeat(kEmoji, 17), true, Repeat(kEmoji, 17), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StringExtension::ToChatMessengerString(c.message, c.isUser), c.bubble);
        // The check has to agree with the split: it is true in exactly the rows whose bubble has
        // no line break. Change the limits in both functions together.
        EXPECT_EQ(StringExtension::ToCheckMessengerChatLine(c.message, c.isUser), c.oneLine);
    }
}

TEST(TitleCaseTest, FirstWordOrEveryWordWithFixedRules) {
    // The phone's language does not matter: a Turkish phone still gets the English i.
    CultureScope culture("tr_TR");
    struct Case {
        const char* input;
        Utils::TitleCase mode;
        const char* expected;
    };
    // Letters after the first of a word are lowered, even in a word that was all capitals. First
    // raises only the first word of the text and All raises each one. The accented row starts with
    // a two-byte letter, so raising the first byte alone would not do.
    const Case cases[] = {
        {"big ROUND table", Utils::TitleCase::First, "Big round table"},
        {"big ROUND table", Utils::TitleCase::All, "Big Round Table"},
        {"TABLE", Utils::TitleCase::First, "Table"},
        {"ISTANBUL lamp", Utils::TitleCase::First, "Istanbul lamp"},
        {"\xC3\x89LAN chair", Utils::TitleCase::First, "\xC3\x89lan chair"},
        {"", Utils::TitleCase::First, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(StringExtension::ToTitleCase(c.input, c.mode), c.expected);
    }
    // Without a mode the result is that of First.
    EXPECT_EQ(StringExtension::ToTitleCase("big ROUND table"), "Big round table");
}

TEST(RandomTextTest, RandomStringGivesLettersOfOneCase) {
    const std::string upper = StringExtension::RandomString(64, false);
    const std::string lower = StringExtension::RandomString(64, true);
    // Asserted, not just expected, because the loop below reads 64 characters from each string.
    ASSERT_EQ(upper.size(), 64u);
    ASSERT_EQ(lower.size(), 64u);
    for (size_t i = 0; i < 64; ++i) {
        EXPECT_TRUE(upper[i] >= 'A' && upper[i] <= 'Z') << upper;
        EXPECT_TRUE(lower[i] >= 'a' && lower[i] <= 'z') << lower;
    }
    EXPECT_EQ(StringExtension::RandomString(0, false), "");
}

TEST(RandomTextTest, NonceDrawsEveryCharacterFromThePool) {
    // The sign-in's arguments give hexadecimal digits, every one of them reachable.
    std::set<char> seen;
    // 200 rounds of 16 make 3200 draws from 16 characters, so a digit that can be drawn at all is
    // practically certain to turn up.
    for (int round = 0; round < 200; ++round) {
        const std::string nonce = StringExtension::Nonce(16, true, false, true, false, "");
        ASSERT_EQ(nonce.size(), 16u);
        for (char c : nonce) {
            ASSERT_NE(std::string_view("0123456789ABCDEF").find(c), std::string_view::npos) << nonce;
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), 16u);

    // Checks only that nothing outside the special set appears, not that each mark can be drawn.
    // The set holds the ASCII punctuation marks except the asterisk.
    const std::string special = StringExtension::Nonce(400, false, false, false, true, "");
    EXPECT_EQ(special.find_first_not_of("!\"#$%&'()+,-./:;<=>?@[\\]^_~{|}`"), std::string::npos);
    // A custom character of several bytes is drawn whole.
    EXPECT_EQ(StringExtension::Nonce(3, false, false, false, false, kAcute), Repeat(kAcute, 3));
    EXPECT_EQ(StringExtension::Nonce(0, true, true, true, true, ""), "");
    // With no characters to draw from, the call throws and does not hand back a text shorter than
    // asked.
    EXPECT_THROW(StringExtension::Nonce(8, false, false, false, false, ""), std::invalid_argument);
}

TEST(DigestTest, Sha256IsUpperCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(StringExtension::Sha256(""), "");
    // A digest is 32 bytes written as two digits each, so 64 characters. They are compared as
    // text, so code that compares with a lower-case digest has to convert one side first.
    EXPECT_EQ(StringExtension::Sha256("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // The UTF-8 bytes, not UTF-16 units or a narrowed copy.
    EXPECT_EQ(StringExtension::Sha256(kAcute),
              "4A99557E4033C3539DE2EB65472017CAD5F9557F7A0625A09F1C3F6E2BA69C4C");
    EXPECT_EQ(StringExtension::Sha256("\xE3\x81\x82\xE3\x81\x84"),
              "30B83AF1978FB5E53A0E088538AE58C1DCBF33F3DEF2F403EBB6499F82F6105B");
}

TEST(TextSetTest, CaseAndTrimGoByUnicodeNotByBytes) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
        const char* trimmed;
    };
    // Changing case can change the length: ß becomes SS in capitals, so the result cannot be
    // written over the input letter by letter. Only Trim touches the blanks at the ends. In the
    // last row the space after \xFF also ends the escape; without it the compiler would read the
    // letters a and b as further hex digits.
    const Case cases[] = {
        {"Café table", "CAFÉ TABLE", "café table", "Café table"},
        {"Größe Kiste", "GRÖSSE KISTE", "größe kiste", "Größe Kiste"},
        {"ÉLAN Ñandú", "ÉLAN ÑANDÚ", "élan ñandú", "ÉLAN Ñandú"},
        // Kana have no case; the ideographic space at either end is white space all the same.
        {"\u3000さくらの椅子 ", "\u3000さくらの椅子 ", "\u3000さくらの椅子 ", "さくらの椅子"},
        {"\u00A0\t Plain bench\r\n", "\u00A0\t PLAIN BENCH\r\n", "\u00A0\t plain bench\r\n", "Plain bench"},
        {" \u2003 ", " \u2003 ", " \u2003 ", ""},
        {"", "", "", ""},
        // A byte that starts no character is kept, and ends the trim.
        {"\xFF ab ", "\xFF ab ", "\xFF ab ", "\xFF ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtension::ToUpper(c.text), c.upper);
        EXPECT_EQ(StringExtension::ToLower(c.text), c.lower);
        EXPECT_EQ(StringExtension::Trim(c.text), c.trimmed);
    }
}

TEST(TextSetTest, TrimTakesExactlyTheUnicodeBlanksAmongAscii) {
    // Tab to carriage return and the space; the separators 0x1C to 0x1F are no white space.
    const std::string blanks = "\t\n\v\f\r ";
    // Puts each ASCII character except NUL at both ends of a word. The six blanks must disappear,
    // and any other character must leave the text exactly as it was.
    for (int c = 1; c < 128; ++c) {
        const std::string end(1, static_cast<char>(c));
        const std::string text = end + "bench" + end;
        SCOPED_TRACE(c);
        EXPECT_EQ(StringExtension::Trim(text), blanks.find(end) != std::string::npos ? "bench" : text);
    }
    // ASCII blanks around a character ICU decides, and the other way round.
    EXPECT_EQ(StringExtension::Trim(" \u00A0\tbench\u3000 \n"), "bench");
}

TEST(TextSetTest, SplitKeepsEveryPiece) {
    using Pieces = std::vector<std::string>;
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(StringExtension::Split("join home 42", ' '), (Pieces{"join", "home", "42"}));
    // Every separator adds a piece, even between two neighbours: two points give three pieces, the
    // middle one empty. Callers can therefore rely on positions.
    EXPECT_EQ(StringExtension::Split("1..3", '.'), (Pieces{"1", "", "3"}));
    EXPECT_EQ(StringExtension::Split("", '.'), (Pieces{""}));
    // An ASCII separator cannot cut a character in half, because every byte of a multi-byte UTF-8
    // character is 0x80 or above.
    EXPECT_EQ(StringExtension::Split("kick Zoë", ' '), (Pieces{"kick", "Zoë"}));
}
