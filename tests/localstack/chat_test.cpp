// The stand-in's private messages, invite link and reward set over real sockets: a message reaches both
// players and is kept, a conversation reads back 20 a page newest first with its count, the first two
// guests of a run list each other as friends, online while connected, and the invite link points at the
// stack's own HTTP side.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

// Each test gets a stack started by SetUp, so the order in which it signs guests in is the order
// that stack sees. The helpers wrap one request each and leave the checks on content to the tests.
class LocalChat : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack(); }
    // The client comes back by pointer so that a test can drop the connection with reset(). userId
    // is written in every case, and is 0 when no answer came. EXPECT is used since gtest's ASSERT
    // macros cannot return from a function that gives back a value.
    std::unique_ptr<WireClient> SignIn(const std::string& token, uint64_t& userId) {
        auto client = std::make_unique<WireClient>(stack->GamePort());
        auto answer = client->Login(token);
        EXPECT_TRUE(answer && answer->login().success());
        userId = answer ? answer->login().user().user_id() : 0;
        return client;
    }
    // Sends without waiting. What the stack says back is a kPmRecv on each connected side, which
    // the caller has to read, or it stays ahead of later ones.
    static void SendPm(WireClient& client, uint64_t to, const std::string& text) {
        Request request;
        request.mutable_pm_send()->set_friend_user_id(to);
        request.mutable_pm_send()->set_pm_message(text);
        client.Send(request);
    }
    // The offset counts messages from the newest, so 0 asks for the latest page.
    static std::optional<Response> Page(WireClient& client, uint64_t with, int32_t offset) {
        Request request;
        request.mutable_pm_list()->set_friend_user_id(with);
        request.mutable_pm_list()->set_offset(offset);
        client.Send(request);
        return client.NextOf(Response::kPmList);
    }
    // The online flags are appended in the order of the returned ids, so one index serves both.
    // The vector is not cleared here: a caller that passes it again must empty it first, or the
    // positions no longer match.
    static std::vector<uint64_t> Friends(WireClient& client, bool onlineOnly,
                                         std::vector<bool>* online = nullptr) {
        Request request;
        request.mutable_friend_list_setting()->set_friend_list_type(FRIEND);
        request.mutable_friend_list_setting()->set_online(onlineOnly);
        client.Send(request);
        std::vector<uint64_t> ids;
        auto answer = client.NextOf(Response::kFriendList);
        EXPECT_TRUE(answer);
        if (!answer) return ids;
        for (const auto& entry : answer->friend_list().friends()) {
            ids.push_back(entry.user().user_id());
            if (online) online->push_back(entry.online());
        }
        return ids;
    }
    static bool Holds(const std::vector<uint64_t>& ids, uint64_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(LocalChat, PrivateMessagesReachBothAndPageNewestFirst) {
    uint64_t a = 0, b = 0;
    auto alice = SignIn("guest:alice", a);
    auto bob = SignIn("guest:bob", b);

    SendPm(*alice, b, "hello <b>bob</b>");
    // The sender gets the same message as the receiver, with the same two user ids and the markup
    // in its text untouched. The time is the stack's, as the request carries none.
    for (WireClient* client : {alice.get(), bob.get()}) {
        auto got = client->NextOf(Response::kPmRecv);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->pm_recv().pm().pm_message(), "hello <b>bob</b>");
        EXPECT_EQ(got->pm_recv().pm().pm_send_user_id(), a);
        EXPECT_EQ(got->pm_recv().pm().pm_recv_user_id(), b);
        EXPECT_GT(got->pm_recv().pm().pm_date_time().seconds(), 0);
    }
    // Messages to nobody, to oneself, empty or too long are dropped, and nothing comes back.
    SendPm(*alice, 999999, "lost");
    SendPm(*alice, a, "self");
    SendPm(*alice, b, "");
    SendPm(*alice, b, std::string(513, 'x'));
    // One sender's connection keeps the order; the first message has reached both already.
    for (int i = 1; i < 45; ++i) SendPm(*bob, a, "m" + std::to_string(i));
    for (int i = 1; i < 45; ++i) ASSERT_TRUE(alice->NextOf(Response::kPmRecv));
    // Alice has now read all 44. Had one of the four dropped messages been echoed to her, one more
    // would still be waiting here.
    auto stray = alice->NextOf(Response::kPmRecv, WireClient::Duration(300));
    EXPECT_FALSE(stray) << stray->pm_recv().pm().pm_message();

    // The same conversation read by either side, 20 a page from the newest.
    struct Case {
        int32_t offset;
        size_t size;
        std::string first, last;
    };
    // Offset 20 skips m44 to m25 and starts at m24, and 20 messages from there end at m5. Offset
    // 40 leaves only m4 to m1 and the first message, which makes 5. Offset 45 is past the end and
    // gives an empty page, and a negative offset reads as 0.
    for (const Case& c : std::vector<Case>{{0, 20, "m44", "m25"},
                                           {20, 20, "m24", "m5"},
                                           {40, 5, "m4", "hello <b>bob</b>"},
                                           {45, 0, "", ""},
                                           {-3, 20, "m44", "m25"}}) {
        SCOPED_TRACE(c.offset);
        for (auto [client, with] : {std::pair{alice.get(), b}, std::pair{bob.get(), a}}) {
            auto page = Page(*client, with, c.offset);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->pm_list().friend_user_id(), with);
            // The count is that of the whole conversation, also on a short or empty page.
            EXPECT_EQ(page->pm_list().pm_count(), 45);
            ASSERT_EQ(static_cast<size_t>(page->pm_list().pms_size()), c.size);
            // An empty page has no first or last entry to read.
            if (c.size == 0) continue;
            EXPECT_EQ(page->pm_list().pms(0).pm_message(), c.first);
            EXPECT_EQ(page->pm_list().pms(static_cast<int>(c.size) - 1).pm_message(), c.last);
        }
    }
    // A conversation never held is empty.
    auto none = Page(*alice, 424242, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->pm_list().pm_count(), 0);
    EXPECT_EQ(none->pm_list().pms_size(), 0);
}

TEST_F(LocalChat, FirstTwoGuestsAreFriendsOnlineWhileConnected) {
    uint64_t a = 0, b = 0, c = 0;
    // The order of these three lines matters: friendship goes to the first two guests, so Carol
    // has to come third.
    auto alice = SignIn("guest:alice", a);
    auto bob = SignIn("guest:bob", b);
    auto carol = SignIn("guest:carol", c);

    std::vector<bool> online;
    auto ofAlice = Friends(*alice, false, &online);
    ASSERT_TRUE(Holds(ofAlice, b));
    EXPECT_TRUE(online[std::find(ofAlice.begin(), ofAlice.end(), b) - ofAlice.begin()]);
    EXPECT_FALSE(Holds(ofAlice, c));
    EXPECT_TRUE(Holds(Friends(*bob, false), a));
    auto ofCarol = Friends(*carol, false);
    EXPECT_FALSE(Holds(ofCarol, a));
    EXPECT_FALSE(Holds(ofCarol, b));

    // Bob gone: still a friend, shown offline, and left out of the online list. A message to him is kept
    // and reaches only its sender.
    bob.reset();
    std::vector<bool> after;
    std::vector<uint64_t> ids;
    // The stack notices a closed connection in its own time, so the list is asked for again until
    // Bob shows as offline, with up to 50 pauses of 50 ms, or 2.5 seconds. The checks after the
    // loop decide the result.
    for (int tries = 0; tries < 50; ++tries) {
        after.clear();
        ids = Friends(*alice, false, &after);
        auto at = std::find(ids.begin(), ids.end(), b);
        if (at != ids.end() && !after[static_cast<size_t>(at - ids.begin())]) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    auto at = std::find(ids.begin(), ids.end(), b);
    ASSERT_NE(at, ids.end());
    EXPECT_FALSE(after[static_cast<size_t>(at - ids.begin())]);
    EXPECT_FALSE(Holds(Friends(*alice, true), b));
    SendPm(*alice, b, "are you there?");
    ASSERT_TRUE(alice->NextOf(Response::kPmRecv));

    // The same token has to lead back to the same user: the message kept for the old id is found
    // in this conversation, and b is written anew for the last check.
    auto back = SignIn("guest:bob", b);
    auto page = Page(*back, a, 0);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pm_list().pms_size(), 1);
    EXPECT_EQ(page->pm_list().pms(0).pm_message(), "are you there?");
    EXPECT_TRUE(Holds(Friends(*alice, true), b));
}

TEST_F(LocalChat, InviteLinkAndRewardSet) {
    uint64_t a = 0;
    auto alice = SignIn("guest:alice", a);
    Request link;
    link.mutable_referral_link()->set_source(Request::ReferralLink::CAMERA);
    alice->Send(link);
    auto answer = alice->NextOf(Response::kReferralLink);
    ASSERT_TRUE(answer);
    // The path is appended directly, so HttpBase has to end with a slash.
    EXPECT_EQ(answer->referral_link().short_link(), stack->HttpBase() + "invite/" + std::to_string(a));

    Request reward;
    // The call is made for its effect: it selects the payload kind, and without it the request
    // would be empty.
    reward.mutable_referral_reward();
    alice->Send(reward);
    auto set = alice->NextOf(Response::kReferralReward);
    ASSERT_TRUE(set);
    const auto& pieces = set->referral_reward().set_of_avatar().avatars();
    // The size is asserted because the checks below index up to 4: four items come first, and the
    // skin is last.
    ASSERT_EQ(pieces.size(), 5);
    EXPECT_NE(set->referral_reward().set_of_avatar().set().set_name(), "");
    for (int i = 0; i < 4; ++i) EXPECT_NE(pieces[i].category().category_type(), Category::SKIN);
    EXPECT_EQ(pieces[4].category().category_type(), Category::SKIN);
}

}  // namespace
