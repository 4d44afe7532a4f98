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

TEST(ErrorFactoryTest, EveryWireValueMapsToItsClientOutcome) {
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
    EXPECT_EQ(SaturatingCast<int32_t>(std::nan("")), 0);
    EXPECT_EQ(SaturatingCast<int32_t>(6.9), 6);
    EXPECT_EQ(SaturatingCast<int32_t>(-6.9), -6);
    EXPECT_EQ(SaturatingCast<int32_t>(2147483647.5), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(3e9), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(-3e9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(SaturatingCast<int32_t>(inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(-inf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(SaturatingCast<int64_t>(1e19), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaturatingCast<int64_t>(-1e19), std::numeric_limits<int64_t>::min());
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
    EXPECT_EQ(SaturatingNegate(min), max);
    EXPECT_EQ(SaturatingSubtract(4, 2), 2);
    EXPECT_EQ(SaturatingSubtract(min, 2), min);
    EXPECT_EQ(SaturatingSubtract(max, -2), max);
}

TEST(DomainEnumsTest, TutorialStepNamesAreLetterForLetter) {
    const std::vector<std::pair<int, std::string>> steps = {
        {0, "NONE"},
        {1, "T1_GH_RichManBegin"},
        {2, "T2_GH_CricleReavelGreenHouse"},
        {3, "T3_GH_HighlightPotBuySeed"},
        {4, "T4_GH_ShowBuySeedWindow"},
        {5, "T5_GH_HighlightPotViewPotDetail"},
        {6, "T6_GH_ShowPotDetailWindowWatering"},
        {7, "T7_GH_PotDetailWatering"},
        {8, "T8_GH_PotDetailPest"},
        {9, "T8B_GH_PotDetailCountdown"},
        {10, "T9_GH_RichManFert"},
        {11, "T10_GH_ShowPotDetailWindowForFert"},
        {12, "T11_GH_PotDetailFert"},
        {13, "T12_GH_PotDetailSellPlant"},
        {14, "T13_GH_PotDetailSellPlantShowRewardWindow"},
        {15, "T14_GH_RichManCompleteFert"},
        {16, "T15_GH_HighlightMenuUprage"},
        {17, "T16_GH_HighlightMenuUprageInside"},
        {18, "T17_GH_ShowUpgradeWindow"},
        {19, "T18_GH_ShowRichmanCompleteUpgrade"},
        {20, "T19_GH_Highlight4Pots"},
        {21, "T20_GH_RichManCompleteFillPots"},
        {22, "T21_GH_NavigatorIconHome"},
        {23, "T22_GH_NavigatorHome"},
        {24, "T23_HOME_JoinMyHome"},
        {25, "T24_HOME_ShowRichmanBeginEquipFurniture"},
        {26, "T25_HOME_ShowHighlightEditIcon"},
        {27, "T26_HOME_ShowRichmanBeginEquipAvatar"},
        {28, "T27_HOME_HighlightMenuAvatar"},
        {29, "T28_HOME_HighlightMenuAvatarInside"},
        {30, "T29_HOME_CompleteTutorial"},
        {31, "T30_HOME_CompleteRewardTutorial"},
        {101, "T0_1_FOREST_BeginQuestOnForest"},
        {102, "T0_2_FOREST_TapNPCIcon"},
        {103, "T0_3_FOREST_AfterTapNPCIcon"},
        {104, "T0_4_FOREST_OpenQuestWindow"},
        {105, "T0_5_FOREST_MoveToNextMobEnv"},
        {106, "T0_6_FOREST_NPCTakingAboutAttackMob"},
        {107, "T0_7_FOREST_BeforeKillMobToDropTreasureAndLoot"},
        {108, "T0_8_FOREST_AfterKillMobTreasureWaitingClickLoot"},
        {109, "T0_9_FOREST_CollectLootAndFert"},
        {110, "T0_10_FOREST_ShowQuestRewardWindow"},
        {111, "T0_11_FOREST_HighlightMenuUprage"},
        {112, "T0_12_FOREST_HighlightMenuUprageInside"},
        {113, "T0_13_FOREST_ShowUpgradeWindow"},
        {114, "T0_14_FOREST_ShowRichManCompleteQuest"},
        {115, "T0_15_FOREST_NavigatorIconGreenHouse"},
        {116, "T0_16_FOREST_NavigatorGreenHouse"},
    };
    ASSERT_EQ(steps.size(), 48u);
    for (const auto& [number, name] : steps) {
        EXPECT_EQ(Enums::EnumName(static_cast<Enums::TutorialState>(number)), name);
    }
    // Numbers between and beyond the steps name nothing and read as their digits.
    EXPECT_EQ(Enums::EnumName(static_cast<Enums::TutorialState>(32)), "32");
    EXPECT_EQ(Enums::EnumName(static_cast<Enums::TutorialState>(-4)), "-4");
}

TEST(DomainEnumsTest, SpriteAndCellNamesFollowTheEnumerators) {
    EXPECT_EQ(Enums::EnumName(Enums::ItemType::PantsLeft), "PantsLeft");
    EXPECT_EQ(Enums::EnumName(Enums::ItemType::AccessoriesTop), "AccessoriesTop");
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
