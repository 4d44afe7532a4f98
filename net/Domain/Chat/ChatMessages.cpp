/*
 * Recognises emoji texts by their outer colons and tells the player's own private messages by the
 * sender's id.
 */
#include "net/Domain/Chat/ChatMessages.h"

#include "world/GameController.h"

namespace Domain::Chat {

bool IsEmojiText(std::string_view text) {
    return !text.empty() && text.front() == ':' && text.back() == ':';
}

std::string EmojiIdOf(std::string_view text) {
    // A lone ":" passes the first test, but size() - 2 would wrap around for it. "::" goes on and
    // yields an empty id.
    if (!IsEmojiText(text) || text.size() < 2) return {};
    return std::string(text.substr(1, text.size() - 2));
}

bool FriendChatMessage::IsUser() const {
    // Without a world or a loaded profile no message counts as the player's own.
    const GameController* world = GameController::Instance();
    return world && world->CurrentUserProfile && world->CurrentUserProfile->UserUniqueId() == FromUser;
}

}  // namespace Domain::Chat
