#pragma once
// The settings page's and the news page's own texts: the views read their texts from here and nowhere else.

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

struct SettingTextTable {
    SettingPageTexts settings;
    NewsPageTexts news;
};

inline constexpr SettingTextTable SettingTexts{};
