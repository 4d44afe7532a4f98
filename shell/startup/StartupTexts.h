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

struct DownloadTexts {
    const char* loading = "ローディング";
    const char* sizeFormat =
        "A total of {0}MB additional resources will need to be downloaded for the game to proceed";
    const char* continues = "Continue";
};

struct LandingTexts {
    const char* hint = "Pick a world from the navigator to start playing.";
};

struct StartupTextTable {
    GuestLoginTexts guestLogin;
    UpdateWindowTexts update;
    DownloadTexts download;
    LandingTexts landing;
};

inline constexpr StartupTextTable StartupTexts{};
