#pragma once
// The world's own texts: its objects', the header's buttons and its reel word, the fights' test labels and
// the drops' lines. The world reads its texts from here and nowhere else.

#include <string_view>

struct HeaderButtonTexts {
    const char* menu = "Menu";
    const char* navigator = "Map";
    const char* zoom = "Zoom";
    const char* houseEdit = "Edit";
    const char* favourite = "Fav";
    const char* quest = "Quest";
    const char* fishing = "Fish";
    const char* tutorial = "Guide";
    const char* freeReward = "Gift";
    const char* freeCoin = "Free";
};

struct HeaderReelTexts {
    const char* perfect = "Perfect!";
};

struct CombatEffectTexts {
    // The test scene's labels of the fireball tiers and of the shot mode.
    const char* fireballLow = "Fireball Lv 1 -> 3";
    const char* fireballMid = "Fireball Lv 4 -> 6";
    const char* fireballHigh = "Fireball Lv 7 -> 9";
    const char* fireballMax = "Fireball Lv 10 (MAX)";
    const char* dropFromSky = "Drop From : Sky ";
    const char* fireFromAvatar = "Fire From : Avatar ";
};

struct LootTexts {
    // The tutorial tooltips over a drop.
    const char* pickOfLootComplete = "Pick up to complete quest";
    const char* openTreasure = "Pick up fertilizer to grow plants faster";
    // A treasure that is neither an avatar item nor a piece of furniture.
    const char* foundFertilizer = "Found a dose of fertilizer";
    // The stand-in title of the treasure reward window.
    const char* treasureReward = "Treasure found";
};

struct WorldTexts {
    // A greenhouse door tapped before the basic tutorial is done.
    static constexpr std::string_view CompleteTutorialBeforeDoor =
        "Please complete tutorial before this door!";
    // Follows a boss's name in the toast and the chat's system line.
    static constexpr std::string_view BossAppeared = " Boss has appeared!";

    static constexpr HeaderButtonTexts buttons{};
    static constexpr HeaderReelTexts reel{};
    static constexpr CombatEffectTexts combat{};
    static constexpr LootTexts loot{};
};
