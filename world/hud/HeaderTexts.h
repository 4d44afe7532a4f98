#pragma once
// The header's own texts: its buttons read their words from here and nowhere else.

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

struct HeaderTextTable {
    HeaderButtonTexts buttons;
    HeaderReelTexts reel;
};
inline constexpr HeaderTextTable HeaderTexts{};
