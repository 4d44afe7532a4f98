#pragma once
// World-chat lines, private messages and pages of a conversation.

#include "net/Domain/Chat/ChatMessages.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class ChatFactory {
public:
    static Domain::Chat::ChatMessage ToChatMessage(const Response& response);
    // The message's time must be there.
    static Domain::Chat::FriendChatMessage ToFriendChatMessage(const ::Pm& pm);
    static Domain::Chat::PrivateMessages ToPrivateMessages(const Response& response);
};

}  // namespace Networks::Factory
