/*
 * Checks the mapping from a home tab to the search mode sent in the request, through a table of
 * pairs that also holds two numbers outside the named tabs.
 */
#include "foundation/HomeModeEnumConverter.h"

#include <gtest/gtest.h>

#include <utility>

TEST(HomeModeEnumConverterTest, EachTabAsksForItsModeAndAnyOtherForFavourites) {
    using Utils::HomeModeEnum;
    using Utils::HomeModeEnumConverter;
    const std::pair<HomeModeEnum, Request_HomeSearch_Mode> cases[] = {
        {HomeModeEnum::ACTIVE, Request_HomeSearch_Mode_ACTIVE},
        {HomeModeEnum::FRIEND, Request_HomeSearch_Mode_FRIEND},
        {HomeModeEnum::FAVORITE, Request_HomeSearch_Mode_FAVORITE},
        {HomeModeEnum::USER, Request_HomeSearch_Mode_USER},
        {HomeModeEnum::TERM, Request_HomeSearch_Mode_TERM},
        {static_cast<HomeModeEnum>(5), Request_HomeSearch_Mode_FAVORITE},
        {static_cast<HomeModeEnum>(-1), Request_HomeSearch_Mode_FAVORITE},
    };
    for (const auto& [tab, mode] : cases) {
        SCOPED_TRACE(static_cast<int>(tab));
        EXPECT_EQ(HomeModeEnumConverter::ToHomeMode(tab), mode);
    }
    // Zero is USER and not the FAVORITE fallback, so a zeroed mode and an unknown tab ask for
    // different things.
    EXPECT_EQ(Request_HomeSearch_Mode_USER, 0);
}
