/*
 * Holds the texts as default member values, gathered into one constant table that views reach as
 * StartupTexts followed by the window's member. A new window needs its struct and also a member in
 * that table, or its texts cannot be reached through it.
 */
#pragma once
// The start-up road's own texts, one struct per window, after the numbered pop-ups' table: the views read
// their texts from here and nowhere else.

struct GuestLoginTexts {
    const char* title = "Play as a guest?";
    // Adjacent literals are joined as they stand, so the space ending the first piece is what
    // separates "be" from "recovered".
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

struct TitlePageTexts {
    const char* name = "Quillmoor";
    const char* welcome = "Welcome back,";
    const char* tapToStart = "Tap to start";
    const char* google = "Sign in with Google";
    const char* facebook = "Sign in with Facebook";
    const char* guest = "Play as guest";
    const char* apple = "Sign in with Apple";
    const char* gameCenter = "Game Center";
    const char* addressHint = "Server HOST[:PORT] (empty: default)";
};

struct ConsentTexts {
    const char* title = "Before you play";
    const char* body =
        "Quillmoor uses sign-in, analytics and crash reports to run the game. Please read our privacy policy "
        "and terms, then agree.";
    const char* policy = "Privacy policy";
    const char* terms = "Terms";
    const char* yes = "I agree";
};

struct AppTrackingHelpTexts {
    const char* title = "Turning app tracking on";
    const char* body =
        "Open your phone's Settings, choose Privacy, then Tracking, and allow Quillmoor to ask. You can "
        "change "
        "this at any time.";
    const char* ok = "OK";
};

struct DownloadTexts {
    // Katakana, so the file has to be read as UTF-8 and the font must have these glyphs.
    const char* loading = "ローディング";
    // {0} is the slot for the first format argument. The unit is part of the sentence, so the
    // number put in has to be in megabytes already.
    const char* sizeFormat =
        "A total of {0}MB additional resources will need to be downloaded for the game to proceed";
    const char* continues = "Continue";
};

struct LandingTexts {
    const char* hint = "Pick a world from the navigator to start playing.";
};

struct ChangeUsernameTexts {
    const char* title = "Change your name";
    // The range is only told here; UsernameRule does the checking, so a change to either has to be
    // made in both.
    const char* body = "Your new name, 3 to 20 characters.";
    const char* hint = "New name";
    const char* ok = "OK";
};

struct StartupTextTable {
    GuestLoginTexts guestLogin;
    UpdateWindowTexts update;
    TitlePageTexts title;
    ConsentTexts consent;
    AppTrackingHelpTexts appTrackingHelp;
    DownloadTexts download;
    LandingTexts landing;
    ChangeUsernameTexts changeUsername;
};

// Inline gives every source file that includes this header the same object, and constexpr fixes
// its contents at compile time.
inline constexpr StartupTextTable StartupTexts{};
