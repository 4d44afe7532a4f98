#pragma once
// The friend pushes and answers the friend windows hear while they are open, subscribed alike for each:
// the window names its own listeners, and the subscriptions end with the list that holds them.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "protocol/protocol.pb.h"
#include "social/SubPageFriendListViewModel.h"

namespace Social::FriendWindowEvents {

// The friend list's updates and removals, to `window`'s ListenerUpdateFriendList and
// ListenerRemoveFriendList.
template <class Window>
void ListenFriendChanges(std::vector<EventCenter::Subscription>& listeners, Window* window) {
    listeners.push_back(EventCenter::Subscribe<FriendEntries>(
        QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST,
        [window](const FriendEntries& list) { window->ListenerUpdateFriendList(list); }));
    listeners.push_back(EventCenter::Subscribe<uint64_t>(
        QMGameEvent::GAME_REMOVE_FRIEND_RESULT,
        [window](const uint64_t& id) { window->ListenerRemoveFriendList(id); }));
}

// A coin gift's answer and the social account's link result, to `window`'s ListenerFbCoinRecv and
// ListenerGameSettingLinkResult.
template <class Window>
void ListenFacebookAnswers(std::vector<EventCenter::Subscription>& listeners, Window* window) {
    using Link = std::tuple<int32_t, std::string, std::string>;
    listeners.push_back(EventCenter::Subscribe<::Response_FbCoinRecv>(
        QMGameEvent::GAME_RECV_FB_COIN_RESULT,
        [window](const ::Response_FbCoinRecv& r) { window->ListenerFbCoinRecv(r); }));
    listeners.push_back(
        EventCenter::Subscribe<Link>(QMGameEvent::GAME_SETTING_LINK_RESULT,
                                     [window](const Link& r) { window->ListenerGameSettingLinkResult(r); }));
}

}  // namespace Social::FriendWindowEvents
