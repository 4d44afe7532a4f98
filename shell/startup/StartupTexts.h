#pragma once
// The start-up road's own texts, one struct per window, after the numbered pop-ups' table: the views read
// their texts from here and nowhere else.

struct GuestLoginTexts {
    const char* title = "Play as a guest?";
    const char* body =
        "A guest account is kept on this device only. If you remove the game or change phones, it cannot be "
        "recovered.";
    const char* yes = "Yes";
    const char* no = "No";
};

struct UpdateWindowTexts {
    const char* newVersion = "NEW VERSION FOUND. UPDATE NOW TO GET THE LATEST UPDATE!";
    const char* update = "UPDATE";
    const char* server = "Open Discord";
    const char* cancel = "CANCEL";
};

struct RewardGiftTexts {
    const char* title = "You found a gift!";
    const char* collect = "Collect";
    // After the amount of a coin reward that names no title of its own.
    const char* coins = " coins";
    const char* cash = " cash";
};

struct StartupTextTable {
    GuestLoginTexts guestLogin;
    UpdateWindowTexts update;
    RewardGiftTexts rewardGift;
};

inline constexpr StartupTextTable StartupTexts{};
