/*
 * Bundles a friend-list view model, one message and an own-or-friend flag behind a read-only
 * interface. ChatMessageView makes a new one whenever it fills an emoji child, while its text
 * bubbles take the message directly.
 */
#pragma once
// What one private-chat cell shows: whose message it is (the friend's, or the player's own entry) and the
// message.

#include <memory>
#include <utility>

#include "net/Domain/Chat/ChatMessages.h"
#include "social/IAllFriendListViewModel.h"

class IChatMessengerViewModel {
public:
    virtual ~IChatMessengerViewModel() = default;
    virtual const std::shared_ptr<IAllFriendListViewModel>& AllFriendViewModel() const = 0;
    virtual const Domain::Chat::FriendChatMessage& FriendChatMessages() const = 0;
    virtual bool IsUser() const = 0;
};

class ChatMessengerViewModel : public IChatMessengerViewModel {
public:
    // Arguments come by value and are moved in: a caller can give up its pointer, and a message
    // passed from a log entry is copied.
    ChatMessengerViewModel(std::shared_ptr<IAllFriendListViewModel> friendViewModel,
                           Domain::Chat::FriendChatMessage message, bool isUser)
        : _friend(std::move(friendViewModel)), _message(std::move(message)), _isUser(isUser) {}

    const std::shared_ptr<IAllFriendListViewModel>& AllFriendViewModel() const override { return _friend; }
    const Domain::Chat::FriendChatMessage& FriendChatMessages() const override { return _message; }
    bool IsUser() const override { return _isUser; }

private:
    // Const members mean another message needs a new object; references from the getters last only
    // as long as this one.
    const std::shared_ptr<IAllFriendListViewModel> _friend;
    const Domain::Chat::FriendChatMessage _message;
    const bool _isUser;
};
