/*
 * Keeps the wording of the chat, the private chat and the invite windows as compile-time
 * constants, so a text is changed here rather than in the code that shows it.
 */
#pragma once
// Every text the world chat shows, in one table.

namespace Social {

struct ChatTextTable {
    const char* placeholder = "Text message here";
    // {0} is a composite-format slot: filled with 5 it reads "Try again in 5s". A reworded text
    // must keep the slot or the number is lost.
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
// The empty braces take the defaults above; inline gives the program one shared object, whose
// pointers lead to string literals and stay valid until it ends.
inline constexpr ChatTextTable ChatTexts{};

// The private chat's texts.
struct PrivateChatTextTable {
    // A separate copy of the world chat's wording: an edit there does not reach it.
    const char* placeholder = "Text message here";
    const char* releaseToRefresh = "Release to load older messages";
    const char* send = "Send";
    const char* emoji = ":)";
};
inline constexpr PrivateChatTextTable PrivateChatTexts{};

// The invite page's and the reward windows' texts.
struct InviteTextTable {
    const char* inviteTitle = "Invite Friends";
    const char* inviteBody =
        "Invite your friends to Quillmoor. When enough of them join, a reward set is yours!";
    // Filled with 3 and 10, this reads "3/10".
    const char* progressFormat = "{0}/{1}";
    const char* completed = "Completed";
    const char* claim = "Claim";
    const char* invite = "Invite";
    const char* messengerInvite = "Messenger";
    const char* rewardEach = "for every friend who joins";
    const char* shareSubject = " Check out my life in Quillmoor! ";
    const char* shareText = " Come and join me! ";
    const char* coinTitle = "Invite Coins";
    const char* coinBatchTitle = "Friend Coins";
    const char* rewardSetTitle = "Referral Reward";
    const char* share = "Share";
    const char* rewardShare = "Check out the reward I got in Quillmoor! Come join me now! ";
    const char* ok = "OK";
};
inline constexpr InviteTextTable InviteTexts{};

// The build's product name, which titles the share sheet.
inline constexpr const char* ApplicationDisplayName = "Quillmoor";

}  // namespace Social
