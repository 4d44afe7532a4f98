#pragma once
// The account windows' own texts (the game menu, the profile, the settings and the news page), one struct
// per window: the views read their texts from here and nowhere else.

struct GameMenuTexts {
    const char* title = "Menu";
    const char* myHome = "My home";
    const char* goShopping = "Avatar shop";
    const char* furnitureShop = "Furniture shop";
    const char* logBook = "Log book";
    const char* crafting = "Crafting";
    const char* profile = "Profile";
    const char* avatar = "Wardrobe";
    const char* messenger = "Friends";
};

struct MyProfileTexts {
    const char* title = "Profile";
    const char* coins = "Coins";
    const char* cash = "Cash";
    const char* quests = "Quests";
    const char* fishing = "Fishing";
    const char* planting = "Planting";
    const char* vip = "VIP";
    const char* gameSetting = "Settings";
    const char* editName = "Change name";
    const char* yes = "Yes";
    const char* no = "No";
    const char* nameHint = "New name";
    const char* connectFacebook = "CONNECT FACEBOOK";
    const char* connectedFacebook = "CONNECTED FACEBOOK";
    const char* connectGoogle = "CONNECT GOOGLE PLAY";
    const char* connectedGoogle = "CONNECTED GOOGLE PLAY";
    const char* noteConnect = "Connect an account to change your name.";
    const char* noteOnce = "You can change your name 1 time.";
    // After a name too long for its line.
    const char* ellipsis = "...";
    const char* bonusFormat = "+{0}";
    const char* questPointFormat = "<color=#FF62F2>{0}</color>/{1}";
    const char* fishingPointFormat = "<color=#20E7FF>{0}</color>/{1}";
    const char* plantingPointFormat = "<color=#FBE529>{0}</color>/{1}";
};

struct SettingPageTexts {
    const char* title = "Settings";
    const char* versionFormat = "Version Info: {0}";
    const char* notifications = "Push messages";
    const char* music = "Music";
    const char* sound = "Sound effects";
    const char* photo = "Profile photo";
    const char* on = "ON";
    const char* off = "OFF";
    const char* faq = "FAQ";
    const char* centre = "Help centre";
    const char* policy = "Privacy policy";
    const char* conditions = "Terms";
    const char* official = "Official page";
};

struct NewsPageTexts {
    const char* title = "News";
    // The desktop has no web view over the game: the page opens in the browser instead.
    const char* body = "The news opens in your browser.";
};

struct AccountTextTable {
    GameMenuTexts gameMenu;
    MyProfileTexts myProfile;
    SettingPageTexts settings;
    NewsPageTexts news;
};

inline constexpr AccountTextTable AccountTexts{};
