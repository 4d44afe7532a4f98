/*
 * Converts friend lists, chat lines and private messages from the wire into domain types. The
 * three friend payloads share ConvertAll, which runs UserFriendByFriend over the entries, and that
 * in turn relies on UserFactory for the profile and the looks. Because the entry checks fail the
 * conversion, one incomplete friend or message fails the list it came in.
 */
#include "net/Factory/ChatFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/FriendFactory.h"
#include "net/Factory/UserFactory.h"

namespace Networks::Factory {

namespace {

template <class Friends>
std::vector<FriendFactory::UserFriendPtr> ConvertAll(const Friends& friends) {
    std::vector<FriendFactory::UserFriendPtr> result;
    result.reserve(static_cast<size_t>(friends.size()));
    for (const ::Friend& entry : friends) result.push_back(FriendFactory::UserFriendByFriend(&entry));
    return result;
}

}  // namespace

FriendFactory::UserFriendPtr FriendFactory::UserFriendByFriend(const ::Friend* wireFriend) {
    if (!wireFriend) return nullptr;
    // Protobuf reads an absent message as a default one: a missing date would pass as 0 seconds,
    // the start of 1970, and a missing user would be reported only further down, as a missing
    // User.user_combat.
    Require(wireFriend->has_user(), "Friend.user");
    Require(wireFriend->has_fb_coin_send_date_time(), "Friend.fb_coin_send_date_time");
    Require(wireFriend->has_fb_coin_recv_date_time(), "Friend.fb_coin_recv_date_time");
    // The received date goes in before the sent one, the reverse of the checks above; both are
    // plain seconds, so a swap would compile unnoticed.
    return std::make_shared<Domain::Friend::UserFriend>(
        UserFactory::ToUserProfileByUser(wireFriend->user()), UserFactory::ToAvatarByUser(wireFriend->user()),
        wireFriend->facebook_name(), wireFriend->online(), wireFriend->inbound_friend_request(),
        wireFriend->outbound_friend_request(), wireFriend->unread(),
        wireFriend->fb_coin_recv_date_time().seconds(), wireFriend->fb_coin_send_date_time().seconds(),
        wireFriend->fb_coin_amount());
}

std::vector<FriendFactory::UserFriendPtr> FriendFactory::CreateUserFriends(const Response& response) {
    Require(response.has_friend_list(), "Response.friend_list");
    return ConvertAll(response.friend_list().friends());
}

std::vector<FriendFactory::UserFriendPtr> FriendFactory::CreateUserFriendsUpdate(const Response& response) {
    Require(response.has_friend_list_update(), "Response.friend_list_update");
    return ConvertAll(response.friend_list_update().friends());
}

Domain::Friend::FacebookFriendCoinBatch FriendFactory::ReturnFacebookFriendCoinBatch(
    const Response& response) {
    Require(response.has_fb_coin_batch(), "Response.fb_coin_batch");
    const auto& batch = response.fb_coin_batch();
    return Domain::Friend::FacebookFriendCoinBatch{ConvertAll(batch.facebook_friends()), batch.user_coin(),
                                                   batch.fb_coin_amount_total()};
}

Domain::Chat::ChatMessage ChatFactory::ToChatMessage(const Response& response) {
    Require(response.has_chat(), "Response.chat");
    return Domain::Chat::ChatMessage{response.chat().user_id(), response.chat().message()};
}

Domain::Chat::FriendChatMessage ChatFactory::ToFriendChatMessage(const ::Pm& pm) {
    // Without this check an absent date would read as 0 seconds.
    Require(pm.has_pm_date_time(), "Pm.pm_date_time");
    return Domain::Chat::FriendChatMessage{pm.pm_send_user_id(), pm.pm_recv_user_id(), pm.pm_message(),
                                           pm.pm_date_time().seconds()};
}

Domain::Chat::PrivateMessages ChatFactory::ToPrivateMessages(const Response& response) {
    Require(response.has_pm_list(), "Response.pm_list");
    const auto& list = response.pm_list();
    Domain::Chat::PrivateMessages page;
    page.ListMessages.reserve(static_cast<size_t>(list.pms_size()));
    for (const ::Pm& pm : list.pms()) page.ListMessages.push_back(ToFriendChatMessage(pm));
    // The server's own count, not the number of entries converted above, so the two may differ.
    page.TotalMessages = list.pm_count();
    page.FriendUserId = list.friend_user_id();
    return page;
}

}  // namespace Networks::Factory
