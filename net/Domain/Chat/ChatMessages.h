#pragma once
// World-chat lines, private messages and a page of a conversation. A text that starts and ends with ":" is
// an emoji whose id is the text between its first and last character; anyone can send any such text, so an
// id is only a name to look up, which may name no icon.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Domain::Chat {

// Whether `text` starts and ends with ":" (a lone ":" does both).
bool IsEmojiText(std::string_view text);
// The text between the first and last character of an emoji text; empty for any other text.
std::string EmojiIdOf(std::string_view text);

struct ChatMessage {
    bool IsEmojiRequest() const { return IsEmojiText(MessageString); }
    std::string EmojiResourceId() const { return EmojiIdOf(MessageString); }

    uint64_t UserUniqueId = 0;  // the speaker
    std::string MessageString;
};

struct FriendChatMessage {
    // Sent by the own player (the world controller's current profile).
    bool IsUser() const;
    bool IsEmojicon() const { return IsEmojiText(MessageString); }
    std::string IconResource() const { return EmojiIdOf(MessageString); }

    uint64_t FromUser = 0;
    uint64_t ToUser = 0;
    std::string MessageString;
    // When it was sent, Unix seconds.
    int64_t TimeSeconds = 0;
};

struct PrivateMessages {
    std::vector<FriendChatMessage> ListMessages;
    // Messages in the whole conversation.
    int32_t TotalMessages = 0;
    uint64_t FriendUserId = 0;
};

}  // namespace Domain::Chat
