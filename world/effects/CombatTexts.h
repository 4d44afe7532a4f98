#pragma once
// The fights' and the drops' own texts: the combat effects and the loot read their texts from here and
// nowhere else.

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

inline constexpr CombatEffectTexts CombatTexts{};
inline constexpr LootTexts LootDropTexts{};
