#pragma once
// The client's own vocabulary shared by the domain models, the windows and the world. Numbered apart from
// the wire enumerations they mirror; the numbers are fixed because models compare against them and use
// them as indexes. Names that travel as text are given by EnumNames.h.

#include <cstdint>

namespace Domain::Enums {

// A queued character action.
enum class AvatarAction : int32_t {
    Idle = 0,
    Sit = 1,
    Teleport = 2,
    MoveUp = 3,
    MoveDown = 4,
    MoveLeft = 5,
    MoveRight = 6,
    Climbing = 7,
    Boating = 8,
    Attack = 9,
    CombatData = 10,
    MobAttack = 11,
    MobCombatData = 12,
    SpecAttackHit = 13,
    ComeBackNormal = 14,
};

// Same numbers as the wire Direction.
enum class AvatarDirection : int32_t { Stop = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// One composed drawing part of an avatar.
enum class AvatarPart : int32_t { Head = 0, Body = 1, LegLeft = 2, LegRight = 3, Behind = 4, GhostTail = 5 };

enum class AvatarPose : int32_t { Stand = 0, Sit = 1, Climbing = 2 };

// The kind of a world-chat line.
enum class ChatMessageEnums : int32_t { SYSTEM = 0, NPC = 1, ADMIN = 2, USER = 3, NONE = 4 };

// What using a piece of furniture does. HarvestPlant, FanSetting and TempShowing never come from the wire.
enum class FurnitureAction : int32_t {
    None = 0,
    Sit = 1,
    Teleport = 2,
    State = 3,
    FishLog = 4,
    FishMoving = 5,
    Climb = 6,
    Firework = 7,
    HarvestPlant = 8,
    FanSetting = 9,
    TempShowing = 10,
    GreenHouse = 11,
    PlantLog = 12,
};

// The main tab of the furniture shop.
enum class FurnitureMainCategory : int32_t { INDOOR = 0, OUTDOOR = 1, BLOCKS = 2 };

// The category of a furniture item: 11 to 34 are the server's category ids of the furniture categories
// (and the furniture shop collections); FISH marks a fish shown as furniture.
enum class FurnitureItemType : int32_t {
    ROOF = 11,
    CEILING = 12,
    FLOOR = 13,
    WALL = 14,
    DIVIDER = 15,
    LAND = 16,
    BRICK = 17,
    SEATING = 18,
    TABLE = 19,
    BEDROOM = 20,
    LIGHTING = 21,
    POSTER = 22,
    DOOR = 23,
    WINDOW = 24,
    KITCHEN = 25,
    BATHROOM = 26,
    HOMEWARE = 27,
    BACKGROUND = 28,
    TREE = 29,
    PLANT = 30,
    LANDSCAPE = 31,
    OTHERS = 32,
    HOUSE = 33,
    LADDER = 34,
    FISH = 99,
};

// The visual kind of a furniture state; None is the last value, not the first.
enum class FurnitureStatesType : int32_t { Open = 0, Flash = 1, Light = 2, None = 3 };

// The slot of a wearable item and the drawing layer it feeds. None is the slot of an item whose category is
// no wearable slot; All is the wardrobe's show-everything filter; WeaponTop and AccessoriesTop are drawing
// places over the other parts.
enum class ItemType : int32_t {
    Eye = 0,
    Accessories = 1,
    Mouth = 2,
    Cloth = 3,
    PantsLeft = 4,
    PantsRight = 5,
    Pants = 6,
    ShoeLeft = 7,
    ShoeRight = 8,
    Shoe = 9,
    Weapon = 10,
    Wing = 11,
    Hat = 12,
    Hair = 13,
    Effect = 14,
    None = 15,
    All = 16,
    WeaponTop = 17,
    AccessoriesTop = 18,
};

// The kind of object bought or held.
enum class ItemObjectType : int32_t { AVATAR = 0, FURNITURE = 1, CONSUME = 2, AVATAR_SET = 3 };

// The tab of the room navigator.
enum class NavigatorTabEnum : int32_t { WORLD = 0, HOME = 1, MYHOME = 2 };

// The kind of a cell in a private-message conversation.
enum class PrivateMessageEnums : int32_t {
    USERMESSAGES = 0,
    OTHERMESSAGES = 1,
    USERICON = 2,
    OTHERICON = 3,
    NONE = 4
};

// One part of an avatar's body skin; a body skin is drawn from one sprite per part.
enum class SkinType : int32_t {
    Head = 0,
    Body = 1,
    LegLeft = 2,
    LegRight = 3,
    FootLeft = 4,
    FootRight = 5,
    HandLeft = 6,
    HandRight = 7,
    GhostTail = 8,
};

enum class UserPermission : int32_t { Normal = 0, Moderator = 1, Admin = 2 };

// The room in which a tutorial step takes place.
enum class TutorialEnv : int32_t {
    NONE = 0,
    GREENHOUSE_ENV = 1,
    FOREST_ENV = 2,
    FOREST_ENV_MOB = 3,
    HOME_EVN = 4
};

// The steps of the two tutorials: 1 to 31 the basic tutorial (greenhouse, then home), 101 to 116 the quest
// tutorial in the forest. The names travel to the server and to analytics letter for letter, odd spellings
// included; 32 to 100 name no step.
enum class TutorialState : int32_t {
    NONE = 0,
    T1_GH_RichManBegin = 1,
    T2_GH_CricleReavelGreenHouse = 2,
    T3_GH_HighlightPotBuySeed = 3,
    T4_GH_ShowBuySeedWindow = 4,
    T5_GH_HighlightPotViewPotDetail = 5,
    T6_GH_ShowPotDetailWindowWatering = 6,
    T7_GH_PotDetailWatering = 7,
    T8_GH_PotDetailPest = 8,
    T8B_GH_PotDetailCountdown = 9,
    T9_GH_RichManFert = 10,
    T10_GH_ShowPotDetailWindowForFert = 11,
    T11_GH_PotDetailFert = 12,
    T12_GH_PotDetailSellPlant = 13,
    T13_GH_PotDetailSellPlantShowRewardWindow = 14,
    T14_GH_RichManCompleteFert = 15,
    T15_GH_HighlightMenuUprage = 16,
    T16_GH_HighlightMenuUprageInside = 17,
    T17_GH_ShowUpgradeWindow = 18,
    T18_GH_ShowRichmanCompleteUpgrade = 19,
    T19_GH_Highlight4Pots = 20,
    T20_GH_RichManCompleteFillPots = 21,
    T21_GH_NavigatorIconHome = 22,
    T22_GH_NavigatorHome = 23,
    T23_HOME_JoinMyHome = 24,
    T24_HOME_ShowRichmanBeginEquipFurniture = 25,
    T25_HOME_ShowHighlightEditIcon = 26,
    T26_HOME_ShowRichmanBeginEquipAvatar = 27,
    T27_HOME_HighlightMenuAvatar = 28,
    T28_HOME_HighlightMenuAvatarInside = 29,
    T29_HOME_CompleteTutorial = 30,
    T30_HOME_CompleteRewardTutorial = 31,
    T0_1_FOREST_BeginQuestOnForest = 101,
    T0_2_FOREST_TapNPCIcon = 102,
    T0_3_FOREST_AfterTapNPCIcon = 103,
    T0_4_FOREST_OpenQuestWindow = 104,
    T0_5_FOREST_MoveToNextMobEnv = 105,
    T0_6_FOREST_NPCTakingAboutAttackMob = 106,
    T0_7_FOREST_BeforeKillMobToDropTreasureAndLoot = 107,
    T0_8_FOREST_AfterKillMobTreasureWaitingClickLoot = 108,
    T0_9_FOREST_CollectLootAndFert = 109,
    T0_10_FOREST_ShowQuestRewardWindow = 110,
    T0_11_FOREST_HighlightMenuUprage = 111,
    T0_12_FOREST_HighlightMenuUprageInside = 112,
    T0_13_FOREST_ShowUpgradeWindow = 113,
    T0_14_FOREST_ShowRichManCompleteQuest = 114,
    T0_15_FOREST_NavigatorIconGreenHouse = 115,
    T0_16_FOREST_NavigatorGreenHouse = 116,
};

}  // namespace Domain::Enums
