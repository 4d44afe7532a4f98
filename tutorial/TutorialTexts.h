#pragma once
// The tutorial's own texts: the titles of the windows its steps open before their own views land.

struct TutorialWindowTexts {
    const char* richMan = "A word from the mayor";
    const char* gameMenuHighlight = "Open the menu";
    const char* gameMenuUpgradeInsideHighlight = "Open the upgrades";
    const char* gameMenuInsideHighlight = "Open the wardrobe";
    const char* editModeHighlight = "Open the editor";
    const char* navigatorHighlight = "Open the map";
    const char* navigatorMyHomeInsideHighlight = "Go to your home";
    const char* navigatorInsideHighlight = "Go to your greenhouse";
    const char* fertiliserPot = "Your plant";
    const char* questDetailComplete = "Quest complete";
    const char* tokenReward = "Reward";
};

struct TutorialTextTable {
    TutorialWindowTexts windows;
};
inline constexpr TutorialTextTable TutorialTexts{};
