/*
 * Decodes whole links and compares the resulting entries, order included, then looks up single
 * keys in a decoded link.
 */
#include "foundation/QueryString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Utils::QueryString;
using Entries = std::vector<std::pair<std::string, std::string>>;

TEST(QueryStringTest, DecodesEntriesInOrderOfFirstAppearance) {
    struct Case {
        const char* uri;
        Entries expected;
    };
    // Both & and ; separate entries, and a repeated key joins its values with a comma at its first
    // place. Extra = signs right after the key are dropped, but a later one stays in the value:
    // a==1 gives "1", d=x=y gives "x=y".
    const Case cases[] = {
        {"https://quillmoor.example/invite?a=1&b=2;a=3&c&d=x=y",
         {{"a", "1,3"}, {"b", "2"}, {"c", ""}, {"d", "x=y"}}},
        {"app://open", {}},
        {"app://open?", {}},
        {"app://open??&&;id=5", {{"id", "5"}}},
        // An entry of "=" signs only has no key.
        {"app://open?=&==&k=v", {{"k", "v"}}},
        {"app://open?a==1&=b", {{"a", "1"}, {"b", ""}}},
        // Values stay escaped; the fragment is no part of the query.
        {"app://open?name=a%20b+c#top?x=1", {{"name", "a%20b+c"}}},
        {"app://open#only?x=1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(QueryString::DecodeQueryParameters(c.uri).Entries(), c.expected);
    }

    const auto parameters =
        QueryString::DecodeQueryParameters("app://open?ReferralId=42&ReferralSource=INVITE");
    ASSERT_TRUE(parameters.ContainsKey("ReferralId"));
    EXPECT_EQ(*parameters.Find("ReferralSource"), "INVITE");
    // Keys are case-sensitive, and a missing one gives nullptr.
    EXPECT_EQ(parameters.Find("referralid"), nullptr);
}
