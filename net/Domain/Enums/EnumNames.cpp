/*
 * Turns domain enum values into text by table lookup. An EnumName overload hands its own list of
 * number and name pairs, plus the value, to one shared template that does the search and the
 * fallback. The argument's enum type picks the table, so the same number can read differently: 0
 * is "Head" as a SkinType and "Eye" as an ItemType. The tables are keyed by raw numbers rather
 * than enumerators, so the compiler does not notice when an enum is renumbered; both places have
 * to change together. No state is kept between calls.
 */
#include "net/Domain/Enums/EnumNames.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace Domain::Enums {

namespace {

using Entry = std::pair<int32_t, std::string_view>;

// Searches front to back and takes the first pair with the number, so a table needs neither
// sorting nor gapless numbers. The list's backing array is a temporary of the caller's return
// expression; the result is therefore an owned string and nothing here may keep a pointer into the
// list.
template <class Enum>
std::string NameFrom(std::initializer_list<Entry> names, Enum value) {
    // Casting once to the key type lets the same comparison serve any enum, scoped ones included.
    const auto number = static_cast<int32_t>(value);
    // Iterators of an initializer_list are plain const pointers, which is why the result can be
    // declared as one.
    const auto* found =
        std::find_if(names.begin(), names.end(), [number](const Entry& e) { return e.first == number; });
    // The end check must come before the dereference. A miss still gives usable text: furniture
    // number 35 is not listed and reads "35", and -1 would read "-1".
    return found != names.end() ? std::string(found->second) : std::to_string(number);
}

}  // namespace

// Numbers 0 to 8 are covered without a gap; 9 would read "9".
std::string EnumName(SkinType value) {
    return NameFrom({{0, "Head"},
                     {1, "Body"},
                     {2, "LegLeft"},
                     {3, "LegRight"},
                     {4, "FootLeft"},
                     {5, "FootRight"},
                     {6, "HandLeft"},
                     {7, "HandRight"},
                     {8, "GhostTail"}},
                    value);
}

// None (15) and All (16) sit in the middle of the numbering, with WeaponTop and AccessoriesTop
// after them, so a test such as "below 15" does not cover all the named parts. Both read as words
// here, not as digits or empty text.
std::string EnumName(ItemType value) {
    return NameFrom({{0, "Eye"},
                     {1, "Accessories"},
                     {2, "Mouth"},
                     {3, "Cloth"},
                     {4, "PantsLeft"},
                     {5, "PantsRight"},
                     {6, "Pants"},
                     {7, "ShoeLeft"},
                     {8, "ShoeRight"},
                     {9, "Shoe"},
                     {10, "Weapon"},
                     {11, "Wing"},
                     {12, "Hat"},
                     {13, "Hair"},
                     {14, "Effect"},
                     {15, "None"},
                     {16, "All"},
                     {17, "WeaponTop"},
                     {18, "AccessoriesTop"}},
                    value);
}

// The table starts at 11, so 0 to 10 come out as digits. From 11 to 34 the numbers and names agree
// with ShopCollectionType, but 99 is FISH here and NONE there, so a cast between the two goes
// wrong at that value.
std::string EnumName(FurnitureItemType value) {
    return NameFrom({{11, "ROOF"},      {12, "CEILING"},  {13, "FLOOR"},      {14, "WALL"},   {15, "DIVIDER"},
                     {16, "LAND"},      {17, "BRICK"},    {18, "SEATING"},    {19, "TABLE"},  {20, "BEDROOM"},
                     {21, "LIGHTING"},  {22, "POSTER"},   {23, "DOOR"},       {24, "WINDOW"}, {25, "KITCHEN"},
                     {26, "BATHROOM"},  {27, "HOMEWARE"}, {28, "BACKGROUND"}, {29, "TREE"},   {30, "PLANT"},
                     {31, "LANDSCAPE"}, {32, "OTHERS"},   {33, "HOUSE"},      {34, "LADDER"}, {99, "FISH"}},
                    value);
}

// NONE is returned as the word, so a caller cannot detect it by testing for empty text.
std::string EnumName(ChatMessageEnums value) {
    return NameFrom({{0, "SYSTEM"}, {1, "NPC"}, {2, "ADMIN"}, {3, "USER"}, {4, "NONE"}}, value);
}

std::string EnumName(PrivateMessageEnums value) {
    return NameFrom(
        {{0, "USERMESSAGES"}, {1, "OTHERMESSAGES"}, {2, "USERICON"}, {3, "OTHERICON"}, {4, "NONE"}}, value);
}

// The number and the label's own step part company at 9, which is T8B: 8 is T8, 10 is T9 and 31 is
// T30. The forest steps stay regular, 100 plus the part after T0_, so 105 is T0_5. Numbers 32 to
// 100 are unnamed and read as digits. The spellings are data: editing one changes the text that
// receivers of the name see.
std::string EnumName(TutorialState value) {
    return NameFrom({{0, "NONE"},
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
                     {116, "T0_16_FOREST_NavigatorGreenHouse"}},
                    value);
}

// There is no entry for "none"; anything outside 0 to 3 reads as digits.
std::string EnumName(ItemObjectType value) {
    return NameFrom({{0, "AVATAR"}, {1, "FURNITURE"}, {2, "CONSUME"}, {3, "AVATAR_SET"}}, value);
}

}  // namespace Domain::Enums
