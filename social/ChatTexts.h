#pragma once
// Every text the world chat shows, in one table.

namespace Social {

struct ChatTextTable {
    const char* placeholder = "Text message here";
    const char* spamLocked = "Too fast ... Try again in {0}s";
    const char* gameTime = "Game Time : {0}h : {1}m";
    const char* you = "You";
    const char* moderatorBadge = "Mod";
    const char* adminBadge = "Admin";
    const char* snapshotShare = "Check out my life in Quillmoor! ";
    // The buttons of the panel.
    const char* send = "Send";
    const char* emoji = ":)";
    const char* privateMessages = "PM";
    const char* snapshot = "Snap";
    const char* showFull = "^";
    const char* showShort = "v";
    const char* scrollDown = "New";
    const char* expand = "<>";
};
inline constexpr ChatTextTable ChatTexts{};

// The build's product name, which titles the share sheet.
inline constexpr const char* ApplicationDisplayName = "Quillmoor";

}  // namespace Social
