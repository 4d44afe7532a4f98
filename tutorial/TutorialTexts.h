/*
 * Holds the wording of the tutorial and reward windows in two constant tables of C strings, read
 * through one inline object for each table. Strings with {0} are patterns whose placeholder is
 * replaced before display.
 */
#pragma once
// The tutorial's own texts.

// The highlighted buttons' words and the hints under them.
struct TutorialHighlightTextTable {
    const char* menu = "MENU";
    const char* menuHint = "Tap the menu";
    const char* navigator = "MAP";
    const char* navigatorHint = "Tap the map to travel";
    const char* upgrade = "UPGRADE";
    const char* upgradeHint = "Upgrade your pots";
    const char* editMode = "EDIT";
    const char* editModeHint = "Decorate your home";
    const char* wardrobe = "WARDROBE";
    const char* wardrobeHint = "Change your clothes";
};
// Inline, so every source that includes this header shares one object, and references to it stay
// good for the whole run.
inline constexpr TutorialHighlightTextTable TutorialHighlightTexts{};

// The tutorial's detail and reward windows, and the idle-coin, free-cash and gift reward windows.
struct TutorialRewardTextTable {
    const char* rewardTitle = "TUTORIAL COMPLETE";
    const char* rewardMessage = "Well done! Here is your reward.";
    const char* detailTitle = "TUTORIAL";
    const char* ongoing = "ONGOING";
    const char* complete = "COMPLETE";
    const char* close = "CLOSE";
    const char* collect = "COLLECT";
    const char* coins = "Coins";
    const char* cash = "Cash";
    const char* idleTitle = "ONLINE BONUS";
    // The colour tags are rich text with the value written as red, green, blue and alpha, so
    // ffff00ff is opaque yellow. An amount of 50 reads YOU HAVE RECEIVED 50 COINS, with 50 COINS
    // in yellow; a translation must keep {0} and both tags.
    const char* FORMAT_IDLE_REWARD_STRING =
        "YOU HAVE RECEIVED <color=#ffff00ff>{0} COINS</color>! THE LONGER YOU STAY ONLINE, THE BIGGER THE "
        "BONUS!";
    const char* waitingTitle = "NEXT BONUS";
    const char* FORMAT_IDLE_REWARD_NEED_WAIT_STRING = "YOUR NEXT BONUS IS IN <color=#ff0000ff>{0}</color>";
    const char* collectNow = "PLEASE CLOSE WINDOWS AND COLLECT YOUR BONUS !";
    const char* freeCashTitle = "FREE CASH";
    const char* FORMAT_FREECASH_REWARD_STRING =
        "THANKS FOR WATCHING, HERE ARE <color=#00ff00ff>{0}</color> FREE CASH.";
    const char* giftCoinWord = "COINS";
    const char* giftCashWord = "CASH";
};
inline constexpr TutorialRewardTextTable TutorialRewardTexts{};
