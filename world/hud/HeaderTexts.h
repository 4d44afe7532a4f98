#pragma once
// The header's own texts and those of the windows it opens before their own views land: the views read
// their texts from here and nowhere else.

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

// Titles of the windows that only have a stand-in yet.
struct HeaderWindowTexts {
    const char* navigator = "Navigator";
    const char* fishingHelp = "Fishing";
    const char* questHelp = "Quest";
    const char* questDetail = "Quest details";
    const char* redHoodedGirl = "A word from the guide";
    const char* tutorialReward = "Tutorial reward";
    const char* idleCoinReward = "Free coins";
    const char* close = "Close";
};

struct HeaderTextTable {
    HeaderButtonTexts buttons;
    HeaderWindowTexts windows;
};
inline constexpr HeaderTextTable HeaderTexts{};
