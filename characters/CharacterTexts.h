#pragma once
// The texts of the characters' head-top display and of the windows it and the tap dispatcher open before
// their own views land.

struct CharacterWindowTexts {
    const char* friendProfile = "Profile";
    const char* fishingConsumeSlotSelect = "Fishing Consumables";
    const char* fishingIdleFisherman = "Fisherman";
    const char* fishingBuyBait = "Baits";
    const char* fishermanIntro = "The Fisherman";
    const char* tutorialQuestDetail = "Quest";
};

struct CharacterTextTable {
    // The respawn countdown: seconds left, then "s".
    const char* respawnSuffix = "s";
    // The top button over a tapped player, which opens the profile.
    const char* profileButton = "Profile";
    CharacterWindowTexts windows;
};

inline constexpr CharacterTextTable CharacterTexts{};
