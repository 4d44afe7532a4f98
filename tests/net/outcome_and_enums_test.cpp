// Outcome codes, number conversions and the client enumerations' names and tutorial rooms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "net/Domain/Enums/EnumNames.h"
#include "net/Domain/Enums/TutorialStateMethods.h"
#include "net/Factory/ErrorFactory.h"
#include "net/Factory/NumberConversion.h"

using Networks::Factory::ErrorFactory;
using Networks::Factory::ErrorType;
namespace Enums = Domain::Enums;

// Checks conversions that depend on nothing but their arguments: wire outcome codes to client
// error types, numbers to saturated integers, and enum values to names and tutorial rooms. The
// enum tests are mostly tables of raw integers, cast to the enum inside the loop so that numbers
// without an enumerator go through the same call as named ones. No test keeps state for another,
// so they run in any order.
TEST(ErrorFactoryTest, EveryWireValueMapsToItsClientOutcome) {
    // Wire and client numbering overlap without matching, so a plain cast between the two enums
    // would turn wire 1 into Banned instead of Unexpected. The rows from 14 on, with the negative
    // and extreme numbers, expect None: an unlisted code reads as no failure.
    const std::vector<std::pair<int, ErrorType>> cases = {
        {0, ErrorType::None},
        {1, ErrorType::Unexpected},  // not Banned, whose client number is 1
        {2, ErrorType::Banned},
        {3, ErrorType::None},  // CHANGE_USER_NAME is no failure
        {4, ErrorType::NameTaken},
        {5, ErrorType::NameInvalid},
        {6, ErrorType::NameProfanity},
        {7, ErrorType::RoomFull},
        {8, ErrorType::RoomNotFound},
        {9, ErrorType::HomeLock},  // not Kicked, whose client number is 9
        {10, ErrorType::Expired},
        {11, ErrorType::InsufficientCoin},
        {12, ErrorType::InsufficientCash},
        {13, ErrorType::InsufficientCraftToken},
        {14, ErrorType::None},
        {99, ErrorType::None},
        {-1, ErrorType::None},
        {std::numeric_limits<int32_t>::min(), ErrorType::None},
        {std::numeric_limits<int32_t>::max(), ErrorType::None},
    };
    for (const auto& [wire, expected] : cases) {
        EXPECT_EQ(ErrorFactory::ConvertToErrorType(static_cast<::Error>(wire)), expected) << "wire " << wire;
    }
}

TEST(NumberConversionTest, DoublesSaturateAndNanIsZero) {
    using Networks::Factory::SaturatingCast;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // NaN compares false against both limits, so range checks alone let it through, and casting it
    // to an integer is undefined. It needs a branch of its own.
    EXPECT_EQ(SaturatingCast<int32_t>(std::nan("")), 0);
    // Fractions are cut toward zero, not floored: -6.9 gives -6, where a floor would give -7.
    EXPECT_EQ(SaturatingCast<int32_t>(6.9), 6);
    EXPECT_EQ(SaturatingCast<int32_t>(-6.9), -6);
    EXPECT_EQ(SaturatingCast<int32_t>(2147483647.5), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(3e9), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(-3e9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(SaturatingCast<int32_t>(inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(-inf), std::numeric_limits<int32_t>::min());
    // The largest int64_t has no exact double; 2^63 - 1 rounds up to 2^63. An upper check written
    // as "greater than max" would therefore let 2^63 itself reach an undefined cast. 1e19 lies
    // beyond that edge, at about 1.08 times 2^63.
    EXPECT_EQ(SaturatingCast<int64_t>(1e19), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaturatingCast<int64_t>(-1e19), std::numeric_limits<int64_t>::min());
    // The literal is 2^53 + 1, which no double can hold, so it is already 2^53 before the call.
    // The cast itself loses nothing.
    EXPECT_EQ(SaturatingCast<int64_t>(9007199254740993.0), 9007199254740992);
}

TEST(NumberConversionTest, NegationAndSubtractionStayInRange) {
    using Networks::Factory::SaturatingNegate;
    using Networks::Factory::SaturatingSubtract;
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(SaturatingNegate(250), -250);
    EXPECT_EQ(SaturatingNegate(0), 0);
    EXPECT_EQ(SaturatingNegate(max), -max);
    // The minimum has no positive counterpart: 2147483648 is one above max, so the result is
    // clamped. Negating twice therefore does not restore it: min becomes max, then -max.
    EXPECT_EQ(SaturatingNegate(min), max);
    EXPECT_EQ(SaturatingSubtract(4, 2), 2);
    // Plain signed subtraction would overflow here, which is undefined behaviour, so the bound has
    // to be applied without relying on wraparound.
    EXPECT_EQ(SaturatingSubtract(min, 2), min);
    EXPECT_EQ(SaturatingSubtract(max, -2), max);
}

TEST(DomainEnumsTest, TutorialStepNamesAreLetterForLetter) {
    // The names travel to the server's analytics, misspellings and all; a few that are easy to get wrong.
    const std::vector<std::pair<int, std::string>> steps = {
        {0, "NONE"},
        {2, "T2_GH_CricleReavelGreenHouse"},
        {9, "T8B_GH_PotDetailCountdown"},
        {10, "T9_GH_RichManFert"},
        {16, "T15_GH_HighlightMenuUprage"},
        {24, "T23_HOME_JoinMyHome"},
        {31, "T30_HOME_CompleteRewardTutorial"},
        {101, "T0_1_FOREST_BeginQuestOnForest"},
        {114, "T0_14_FOREST_ShowRichManCompleteQuest"},
        {116, "T0_16_FOREST_NavigatorGreenHouse"},
    };
    // The number cannot be read off the name: 2 is T2, but from T8B at 9 onward the listed names
    // lag by one, as with 24 and T23. The forest steps are 100 plus their last figure.
    for (const auto& [number, name] : steps) {
        EXPECT_EQ(Enums::EnumName(static_cast<Enums::TutorialState>(number)), name);
    }
    // Exactly the 48 steps 0 to 31 and 101 to 116 have names; every other number reads as its digits.
    int named = 0;
    // The sweep covers the gap from 32 to 100 and both outer sides, so a name added outside the
    // two step ranges fails here.
    for (int number = -300; number <= 300; ++number) {
        const bool isStep = (number >= 0 && number <= 31) || (number >= 101 && number <= 116);
        const std::string name = Enums::EnumName(static_cast<Enums::TutorialState>(number));
        if (isStep) {
            ++named;
            // This proves only that some name exists; exact spelling is checked for the table
            // above.
            EXPECT_NE(name, std::to_string(number)) << number;
        } else {
            EXPECT_EQ(name, std::to_string(number)) << number;
        }
    }
    // The counter follows the range condition, not the names: 32 steps from 0 to 31 plus 16 from
    // 101 to 116.
    EXPECT_EQ(named, 48);
}

TEST(DomainEnumsTest, SpriteAndCellNamesFollowTheEnumerators) {
    EXPECT_EQ(Enums::EnumName(Enums::ItemType::PantsLeft), "PantsLeft");
    EXPECT_EQ(Enums::EnumName(Enums::ItemType::AccessoriesTop), "AccessoriesTop");
    // A number without an enumerator falls back to its decimal digits, as the tutorial steps do.
    EXPECT_EQ(Enums::EnumName(static_cast<Enums::ItemType>(19)), "19");
    EXPECT_EQ(Enums::EnumName(Enums::SkinType::HandLeft), "HandLeft");
    EXPECT_EQ(Enums::EnumName(Enums::SkinType::GhostTail), "GhostTail");
    EXPECT_EQ(Enums::EnumName(Enums::FurnitureItemType::FLOOR), "FLOOR");
    EXPECT_EQ(Enums::EnumName(Enums::FurnitureItemType::LADDER), "LADDER");
    EXPECT_EQ(Enums::EnumName(Enums::FurnitureItemType::FISH), "FISH");
    EXPECT_EQ(Enums::EnumName(static_cast<Enums::FurnitureItemType>(10)), "10");
    EXPECT_EQ(Enums::EnumName(Enums::ChatMessageEnums::ADMIN), "ADMIN");
    EXPECT_EQ(Enums::EnumName(Enums::PrivateMessageEnums::OTHERICON), "OTHERICON");
    EXPECT_EQ(Enums::EnumName(Enums::ItemObjectType::AVATAR_SET), "AVATAR_SET");
}

TEST(DomainEnumsTest, TutorialStepsRunInTheirRooms) {
    using Enums::TutorialEnv;
    // The rows sit on both sides of each change of room: 23 and 24, 100 and 101, 104 and 105, 116
    // and 117. Numbers outside the known steps expect HOME_EVN.
    const std::vector<std::pair<int, TutorialEnv>> cases = {
        {0, TutorialEnv::HOME_EVN},         {1, TutorialEnv::GREENHOUSE_ENV},
        {23, TutorialEnv::GREENHOUSE_ENV},  {24, TutorialEnv::HOME_EVN},
        {31, TutorialEnv::HOME_EVN},        {100, TutorialEnv::HOME_EVN},
        {101, TutorialEnv::FOREST_ENV},     {104, TutorialEnv::FOREST_ENV},
        {105, TutorialEnv::FOREST_ENV_MOB}, {116, TutorialEnv::FOREST_ENV_MOB},
        {117, TutorialEnv::HOME_EVN},       {-1, TutorialEnv::HOME_EVN},
    };
    for (const auto& [step, expected] : cases) {
        EXPECT_EQ(Enums::TutorialStateMethods::CovertToTutorialEnv(static_cast<Enums::TutorialState>(step)),
                  expected)
            << "step " << step;
    }
}
