/*
 * Looks a user up by id in the game friend list first and in the social list second, sets the
 * unread flag on the first entry found, then broadcasts it. An id in neither list, or a missing
 * world, changes nothing.
 */
#include "social/FriendUnread.h"

#include <memory>
#include <vector>

#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "world/GameController.h"

namespace Social {

void MarkFriendUnread(uint64_t userId, bool unread) {
    auto* world = GameController::Instance();
    if (!world) return;
    auto find = [userId](const auto& list) -> std::shared_ptr<Domain::Friend::UserFriend> {
        for (const auto& entry : list)
            if (entry && entry->FriendProfile && entry->FriendProfile->UserUniqueId() == userId) return entry;
        return nullptr;
    };
    using FriendList = std::vector<std::shared_ptr<Domain::Friend::UserFriend>>;
    if (auto game = find(world->UserFriendList)) {
        // The flag is set before the broadcast, so listeners that redraw at once read the new
        // value. The message is a list of one entry, not the whole friend list.
        game->SetUnreadStatusTo(unread);
        EventCenter::Broadcast(QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST, FriendList{game});
        if (auto social = find(world->UserFacebookFriendList))
            EventCenter::Broadcast(QMGameEvent::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST, FriendList{social});
    } else if (auto social = find(world->UserFacebookFriendList)) {
        social->SetUnreadStatusTo(unread);
        EventCenter::Broadcast(QMGameEvent::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST, FriendList{social});
    }
}

}  // namespace Social
