// The stand-in's friend graph over real sockets: players find each other by name, a request and its
// acceptance reach both sides, a removal tells both, the demo players stand as a friend and a request each
// way, and the social friends' coin gifts are collected one by one or in a batch.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalFriends : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack(); }
    std::unique_ptr<WireClient> SignIn(const std::string& token, uint64_t& userId,
                                       std::string* name = nullptr) {
        auto client = std::make_unique<WireClient>(stack->GamePort());
        auto answer = client->Login(token);
        EXPECT_TRUE(answer && answer->login().success());
        userId = answer ? answer->login().user().user_id() : 0;
        if (name && answer) *name = answer->login().user().user_name();
        if (answer) {
            EXPECT_EQ(answer->login().fb_coin(), 10);
            EXPECT_EQ(answer->login().fb_coin_recv_daily_limit(), 5);
        }
        return client;
    }
    static Response::FriendList List(WireClient& client, FriendListType type) {
        Request request;
        request.mutable_friend_list_setting()->set_friend_list_type(type);
        client.Send(request);
        auto answer = client.NextOf(Response::kFriendList);
        EXPECT_TRUE(answer);
        return answer ? answer->friend_list() : Response::FriendList{};
    }
    static const ::Friend* Find(const Response::FriendList& list, const std::string& name) {
        for (const auto& f : list.friends())
            if (f.user().user_name() == name) return &f;
        return nullptr;
    }
};

TEST_F(LocalFriends, SearchRequestAcceptAndRemoveReachBothSides) {
    uint64_t a = 0, b = 0, c = 0;
    std::string nameC;
    auto first = SignIn("guest:first", a);
    auto second = SignIn("guest:second", b);
    auto third = SignIn("guest:third", c, &nameC);

    // The first two guests are friends: the second signing in shows online to the first.
    auto online = first->NextOf(Response::kFriendListUpdate);
    ASSERT_TRUE(online);
    EXPECT_EQ(online->friend_list_update().friends(0).user().user_id(), b);
    EXPECT_TRUE(online->friend_list_update().friends(0).online());

    // The demo players: one friend, one asking, one asked.
    auto friends = List(*third, FRIEND);
    ASSERT_TRUE(Find(friends, "Juniper") && Find(friends, "Rowan") && Find(friends, "Sage"));
    EXPECT_TRUE(Find(friends, "Rowan")->inbound_friend_request());
    EXPECT_TRUE(Find(friends, "Sage")->outbound_friend_request());

    // The search: every user whose name holds the term, case ignored.
    Request search;
    search.mutable_friend_search()->set_term("JUNI");
    first->Send(search);
    auto found = first->NextOf(Response::kFriendList);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->friend_list().friend_list_type(), SEARCH);
    ASSERT_EQ(found->friend_list().friends_size(), 1);
    EXPECT_EQ(found->friend_list().friends(0).user().user_name(), "Juniper");

    // first asks third; both hear the update, third sees a received request.
    Request add;
    add.mutable_friend_add()->set_friend_user_id(c);
    first->Send(add);
    auto added = first->NextOf(Response::kFriendAdd);
    ASSERT_TRUE(added && added->friend_add().success());
    auto theirs = third->NextOf(Response::kFriendListUpdate);
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(theirs->friend_list_update().friends(0).inbound_friend_request());
    EXPECT_TRUE(first->NextOf(Response::kFriendListUpdate)
                    ->friend_list_update()
                    .friends(0)
                    .outbound_friend_request());

    // third accepts: both see an online friend with no request flags.
    add.mutable_friend_add()->set_friend_user_id(a);
    third->Send(add);
    ASSERT_TRUE(third->NextOf(Response::kFriendAdd)->friend_add().success());
    for (WireClient* client : {first.get(), third.get()}) {
        auto update = client->NextOf(Response::kFriendListUpdate);
        ASSERT_TRUE(update);
        const auto& entry = update->friend_list_update().friends(0);
        EXPECT_FALSE(entry.inbound_friend_request() || entry.outbound_friend_request());
        EXPECT_TRUE(entry.online());
    }
    auto listed = List(*first, FRIEND);
    ASSERT_TRUE(Find(listed, nameC));

    // A removal: the remover hears the user it removed, the other side hears the remover.
    Request remove;
    remove.mutable_friend_remove()->set_friend_user_id(c);
    first->Send(remove);
    EXPECT_EQ(first->NextOf(Response::kFriendRemove)->friend_remove().friend_user_id(), c);
    EXPECT_EQ(third->NextOf(Response::kFriendRemove)->friend_remove().friend_user_id(), a);
    EXPECT_FALSE(Find(List(*first, FRIEND), nameC));

    // The second guest leaving shows offline to the first.
    second.reset();
    auto gone = first->NextOf(Response::kFriendListUpdate);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->friend_list_update().friends(0).user().user_id(), b);
    EXPECT_FALSE(gone->friend_list_update().friends(0).online());
}

TEST_F(LocalFriends, DemoPlayersRequestsAreAcceptedRefusedAndAskedAgain) {
    uint64_t a = 0;
    auto player = SignIn("guest:demo", a);
    const auto before = List(*player, FRIEND);
    const uint64_t rowan = Find(before, "Rowan")->user().user_id();
    const uint64_t sage = Find(before, "Sage")->user().user_id();
    const uint64_t juniper = Find(before, "Juniper")->user().user_id();
    auto send = [&](uint64_t id, bool add) {
        Request request;
        if (add)
            request.mutable_friend_add()->set_friend_user_id(id);
        else
            request.mutable_friend_remove()->set_friend_user_id(id);
        player->Send(request);
    };

    // Accepting Rowan's request: the add succeeds and an update shows him as a friend.
    send(rowan, true);
    auto accepted = player->NextOf(Response::kFriendAdd);
    ASSERT_TRUE(accepted && accepted->friend_add().success());
    auto update = player->NextOf(Response::kFriendListUpdate);
    ASSERT_TRUE(update);
    EXPECT_FALSE(update->friend_list_update().friends(0).inbound_friend_request());
    // Adding a friend again, or one who never asked, is refused.
    send(juniper, true);
    EXPECT_FALSE(player->NextOf(Response::kFriendAdd)->friend_add().success());

    // Refusing, then asking again: Sage leaves the list, then stands as a sent request.
    send(sage, false);
    ASSERT_TRUE(player->NextOf(Response::kFriendRemove));
    auto after = List(*player, FRIEND);
    EXPECT_FALSE(Find(after, "Sage"));
    ASSERT_TRUE(Find(after, "Rowan"));
    EXPECT_FALSE(Find(after, "Rowan")->inbound_friend_request() ||
                 Find(after, "Rowan")->outbound_friend_request());
    send(sage, true);
    ASSERT_TRUE(player->NextOf(Response::kFriendAdd)->friend_add().success());
    ASSERT_TRUE(Find(List(*player, FRIEND), "Sage"));
    EXPECT_TRUE(Find(List(*player, FRIEND), "Sage")->outbound_friend_request());

    // Another player's demo friends are untouched.
    uint64_t b = 0;
    auto other = SignIn("guest:other", b);
    EXPECT_TRUE(Find(List(*other, FRIEND), "Rowan")->inbound_friend_request());
}

TEST_F(LocalFriends, SocialFriendsOfferEachActionAndPayOutOnce) {
    uint64_t a = 0;
    auto player = SignIn("guest:gifts", a);
    auto social = List(*player, FACEBOOK);
    ASSERT_EQ(social.friends_size(), 4);
    const auto* fern = Find(social, "Fern");
    ASSERT_TRUE(fern);
    EXPECT_EQ(fern->fb_coin_amount(), 20);
    EXPECT_NE(Find(social, "Moss")->user().facebook_picture_url().find("missing.png"), std::string::npos);

    Request recv;
    recv.mutable_fb_coin_recv()->set_fb_coin_send_user_id(fern->user().user_id());
    player->Send(recv);
    auto got = player->NextOf(Response::kFbCoinRecv);
    ASSERT_TRUE(got && got->fb_coin_recv().success());
    const int32_t balance = got->fb_coin_recv().user_coin();
    player->Send(recv);
    got = player->NextOf(Response::kFbCoinRecv);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->fb_coin_recv().success());
    EXPECT_EQ(got->fb_coin_recv().user_coin(), balance);

    // The batch has nothing left to collect, and lists the social friends as they now stand.
    Request batch;
    batch.mutable_fb_coin_batch();
    player->Send(batch);
    auto done = player->NextOf(Response::kFbCoinBatch);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->fb_coin_batch().fb_coin_amount_total(), 0);
    EXPECT_EQ(done->fb_coin_batch().facebook_friends_size(), 4);
}

}  // namespace
