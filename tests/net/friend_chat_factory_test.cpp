// Friends with their coin-gift rules on the world clock, coin batches, chat lines and private messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "net/Factory/ChatFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/FriendFactory.h"
#include "net/Factory/UserFactory.h"
#include "shell/SpriteLoader.h"
#include "tests/foundation/CultureScope.h"
#include "tests/net/WireRecords.h"
#include "world/GameController.h"

using Domain::Friend::FacebookFriendActionEnum;
using Networks::Factory::ChatFactory;
using Networks::Factory::ConversionError;
using Networks::Factory::FriendFactory;

namespace {

constexpr int64_t kDay = 86400;
// 20000 whole days after the epoch plus twelve hours, 1728043200 in all. Noon leaves hours of the
// same UTC date on both sides, so an hour ago still counts as today.
constexpr int64_t kNoon = 20000 * kDay + 12 * 3600;  // some day at 12:00 UTC

::Friend FriendRecord(uint64_t id, int32_t coins, int64_t sent, int64_t received) {
    ::Friend wireFriend;
    *wireFriend.mutable_user() = wire::UserRecord(id);
    *wireFriend.mutable_user()->add_avatars() = wire::AvatarRecord(1, ::Category::HAT);
    *wireFriend.mutable_user()->add_avatars() = wire::AvatarRecord(2, ::Category::SKIN);
    wireFriend.set_facebook_name("Social " + std::to_string(id));
    wireFriend.set_online(true);
    wireFriend.set_unread(true);
    wireFriend.set_inbound_friend_request(true);
    wireFriend.set_fb_coin_amount(coins);
    wireFriend.mutable_fb_coin_send_date_time()->set_seconds(sent);
    wireFriend.mutable_fb_coin_send_date_time()->set_nanos(5);
    wireFriend.mutable_fb_coin_recv_date_time()->set_seconds(received);
    return wireFriend;
}

struct FriendTest : ::testing::Test {
    // Members are initialised in this order, so the scene and the culture are up before Instance()
    // is asked for the controller, and they are torn down in reverse.
    engine::Scene scene;
    testing_support::CultureScope culture{"en_US"};
    GameController* world = GameController::Instance();

    void SetUp() override {
        culture.StopClockAt(kNoon);
        world->FbCoinRecvDailyLimit = 5;
    }
    std::shared_ptr<Domain::Friend::UserFriend> Make(uint64_t id, int32_t coins, int64_t sent,
                                                     int64_t received) {
        const ::Friend record = FriendRecord(id, coins, sent, received);
        return FriendFactory::UserFriendByFriend(&record);
    }
};

}  // namespace

TEST_F(FriendTest, FriendRecordTakesProfileLookAndCoinTimes) {
    const auto entry = Make(7, 3, kNoon - 100, kNoon - 2 * kDay);
    EXPECT_EQ(entry->FriendProfile->UserUniqueId(), 7u);
    ASSERT_TRUE(entry->Avatar.AvatarSkin);
    ASSERT_EQ(entry->Avatar.AvatarItems.size(), 1u);
    EXPECT_EQ(entry->UserFacebookName, "Social 7");
    EXPECT_TRUE(entry->IsOnline.Value());
    EXPECT_TRUE(entry->IsUnRead.Value());
    EXPECT_TRUE(entry->IsInboundFriendRequest);
    EXPECT_FALSE(entry->IsOutboundFriendRequest);
    EXPECT_EQ(entry->FacebookCoinAmount, 3);
    EXPECT_EQ(entry->FacebookSendTimeSeconds, kNoon - 100);
    EXPECT_EQ(entry->FacebookRecvTimeSeconds, kNoon - 2 * kDay);
    ASSERT_TRUE(entry->AvatarViewModel);
    EXPECT_EQ(entry->AvatarViewModel->AvatarItemList(), entry->Avatar.AvatarItems);
    EXPECT_EQ(entry->AvatarViewModel->AvatarSkin(), entry->Avatar.AvatarSkin);
    // 3 coins wait and the last receipt was two days ago, so COLLECT wins although the friend was
    // sent coins 100 seconds earlier.
    EXPECT_EQ(entry->FacebookFriendActionEnumValue.Value(), FacebookFriendActionEnum::COLLECT);

    EXPECT_EQ(FriendFactory::UserFriendByFriend(nullptr), nullptr);
    // Each round removes one of the three parts the conversion requires: the user, the send time
    // or the receive time. A time of 0 is accepted, an absent time is not.
    for (int missing = 0; missing < 3; ++missing) {
        ::Friend record = FriendRecord(7, 0, 0, 0);
        if (missing == 0) record.clear_user();
        if (missing == 1) record.clear_fb_coin_send_date_time();
        if (missing == 2) record.clear_fb_coin_recv_date_time();
        EXPECT_THROW(FriendFactory::UserFriendByFriend(&record), ConversionError) << missing;
    }
}

TEST_F(FriendTest, SendingWaitsTwentyFourHoursOnTheWorldClock) {
    struct Case {
        int64_t sentAgo;
        int64_t serverOffset;
        bool canSend;
    };
    // Elapsed time is the stopped clock plus the server offset minus the send time, and exactly 24
    // hours is enough. 23 hours with an offset of 3600 gives 86400 seconds and passes; 24 hours
    // with an offset of -1 gives 86399 and does not. The last case puts the send time at 0, which
    // means nothing was sent yet.
    for (const Case& c :
         {Case{24 * 3600, 0, true}, Case{23 * 3600 + 59 * 60, 0, false}, Case{23 * 3600, 0, false},
          Case{23 * 3600, 3600, true}, Case{24 * 3600, -1, false}, Case{kNoon, 0, true}}) {
        world->ServerTimeDifference = c.serverOffset;
        EXPECT_EQ(Make(7, 0, kNoon - c.sentAgo, 0)->CanSendCoin(), c.canSend)
            << c.sentAgo << " " << c.serverOffset;
    }
    world->ServerTimeDifference = 0;
    EXPECT_TRUE(Make(7, 0, 0, 0)->CanSendCoin());  // never sent
    EXPECT_FALSE(Make(0, 0, 0, 0)->CanSendCoin());
    // These extremes test the arithmetic: now minus the smallest int64 does not fit in 64 bits,
    // yet it must read as long ago, while the largest value lies in the future and blocks sending.
    EXPECT_FALSE(Make(7, 0, std::numeric_limits<int64_t>::max(), 0)->CanSendCoin());
    EXPECT_TRUE(Make(7, 0, std::numeric_limits<int64_t>::min(), 0)->CanSendCoin());
}

TEST_F(FriendTest, CollectedTodayIsByCalendarDateInUtc) {
    const int64_t midnight = 20000 * kDay;
    culture.StopClockAt(midnight + 60);                             // 00:01
    // Only two minutes have passed since this receipt, but it bears yesterday's date. Midnight
    // itself already belongs to the new day.
    EXPECT_FALSE(Make(7, 1, 0, midnight - 60)->IsCollectedGift());  // 23:59 yesterday
    EXPECT_TRUE(Make(7, 1, 0, midnight)->IsCollectedGift());
    EXPECT_TRUE(Make(0, 1, 0, midnight + 30)->IsCollectedGift());  // the id is not looked at
    // An offset of -120 moves the clock from 00:01 back to 23:59 of the day before, so the receipt
    // at 23:59 now shares its date. The -1 that follows is the last second of 1969, a negative
    // time that must still give a proper date.
    world->ServerTimeDifference = -120;                            // the server's clock is still yesterday
    EXPECT_TRUE(Make(7, 1, 0, midnight - 60)->IsCollectedGift());
    EXPECT_FALSE(Make(7, 1, 0, -1)->IsCollectedGift());
}

TEST_F(FriendTest, ActionTableAndTheDailyLimit) {
    const int64_t longAgo = kNoon - 3 * kDay;
    const int64_t recently = kNoon - 3600;
    struct Case {
        uint64_t id;
        int32_t coins;
        int64_t sent;
        int64_t received;
        FacebookFriendActionEnum action;
    };
    // The rows show which condition wins. Id 0 is an invitation even with coins waiting. A receipt
    // today comes next and gives GIFTBACK, or SENT if sending has to wait. Otherwise waiting coins
    // give COLLECT, even after a recent send, and with no coins the send time picks SEND or SENT.
    for (const Case& c : {Case{0, 5, longAgo, longAgo, FacebookFriendActionEnum::INVITE},
                          Case{7, 5, longAgo, recently, FacebookFriendActionEnum::GIFTBACK},
                          Case{7, 5, recently, recently, FacebookFriendActionEnum::SENT},
                          Case{7, 5, longAgo, longAgo, FacebookFriendActionEnum::COLLECT},
                          Case{7, 5, recently, longAgo, FacebookFriendActionEnum::COLLECT},
                          Case{7, 0, longAgo, longAgo, FacebookFriendActionEnum::SEND},
                          Case{7, 0, recently, longAgo, FacebookFriendActionEnum::SENT}}) {
        EXPECT_EQ(Make(c.id, c.coins, c.sent, c.received)->ReturnAction(), c.action)
            << c.id << " " << c.coins;
    }

    // Five social friends collected today use up a limit of five.
    for (uint64_t id = 1; id <= 5; ++id)
        world->UserFacebookFriendList.push_back(Make(id, 0, id % 2 ? longAgo : recently, recently));
    world->UserFacebookFriendList.push_back(Make(0, 0, 0, 0));  // the invitation entry never collected
    EXPECT_EQ(world->CurrentFBFriendCollectedGift(), 5);
    // This friend has 5 coins and an old receipt, which would be COLLECT, but five of five
    // receipts are used up. The coins are passed over, and as the last send was three days ago the
    // action becomes SEND.
    const auto waiting = Make(9, 5, longAgo, longAgo);
    EXPECT_FALSE(waiting->CanRecvCoin());
    EXPECT_EQ(waiting->ReturnAction(), FacebookFriendActionEnum::SEND);
    // Entries 0 and 1 hold ids 1 and 2. Odd ids were sent to long ago and can get a gift back;
    // even ids were sent to an hour ago and cannot.
    EXPECT_EQ(world->UserFacebookFriendList[0]->ReturnAction(), FacebookFriendActionEnum::GIFTBACK);
    EXPECT_EQ(world->UserFacebookFriendList[1]->ReturnAction(), FacebookFriendActionEnum::SENT);
    world->FbCoinRecvDailyLimit = 6;
    EXPECT_TRUE(waiting->CanRecvCoin());
    // CanRecvCoin reads the limit at the moment of the call, whereas the observable keeps the
    // action worked out earlier. After a change of the limit, RefreshAction has to be called to
    // bring it up to date.
    EXPECT_EQ(waiting->FacebookFriendActionEnumValue.Value(), FacebookFriendActionEnum::SEND);
    waiting->RefreshAction();
    EXPECT_EQ(waiting->FacebookFriendActionEnumValue.Value(), FacebookFriendActionEnum::COLLECT);
}

TEST_F(FriendTest, NewerValuesKeepTheObservablesAndTheSocialName) {
    const auto entry = Make(7, 0, kNoon - 3600, 0);
    // A copy of the observable shares its state with the original: a subscriber added through the
    // copy still hears the update. UpdateNewValue must therefore set values and not swap in the
    // newer entry's observables, or existing subscribers would fall silent.
    const auto online = entry->IsOnline;
    std::vector<bool> onlineSeen;
    std::vector<FacebookFriendActionEnum> actionSeen;
    online.Subscribe([&](bool v) { onlineSeen.push_back(v); });
    entry->FacebookFriendActionEnumValue.Subscribe(
        [&](FacebookFriendActionEnum a) { actionSeen.push_back(a); });

    ::Friend record = FriendRecord(7, 4, kNoon - 2 * kDay, kNoon - 2 * kDay);
    record.set_online(false);
    record.set_unread(false);
    record.set_facebook_name("Renamed");
    record.set_inbound_friend_request(false);
    record.set_outbound_friend_request(true);
    const auto newer = FriendFactory::UserFriendByFriend(&record);
    entry->UpdateNewValue(*newer);

    EXPECT_EQ(entry->UserFacebookName, "Social 7");
    EXPECT_EQ(entry->FriendProfile, newer->FriendProfile);
    EXPECT_EQ(entry->AvatarViewModel, newer->AvatarViewModel);
    EXPECT_FALSE(entry->IsInboundFriendRequest);
    EXPECT_TRUE(entry->IsOutboundFriendRequest);
    EXPECT_EQ(entry->FacebookCoinAmount, 4);
    EXPECT_EQ(onlineSeen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(entry->IsUnRead.Value());
    // The first value is the current one, handed over on subscribing: SENT, from a send an hour
    // before with no coins. It turns to COLLECT because the newer record brings 4 coins and an old
    // receipt.
    EXPECT_EQ(actionSeen, (std::vector<FacebookFriendActionEnum>{FacebookFriendActionEnum::SENT,
                                                                 FacebookFriendActionEnum::COLLECT}));
    entry->SetUnreadStatusTo(true);
    EXPECT_TRUE(entry->IsUnRead.Value());
}

TEST_F(FriendTest, ListsAndCoinBatchesKeepTheWireOrder) {
    Response list;
    list.mutable_friend_list()->set_friend_list_type(::GUILD);
    *list.mutable_friend_list()->add_friends() = FriendRecord(3, 0, 0, 0);
    *list.mutable_friend_list()->add_friends() = FriendRecord(1, 0, 0, 0);
    const auto friends = FriendFactory::CreateUserFriends(list);
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0]->FriendProfile->UserUniqueId(), 3u);
    EXPECT_EQ(friends[1]->FriendProfile->UserUniqueId(), 1u);

    Response update;
    *update.mutable_friend_list_update()->add_friends() = FriendRecord(4, 0, 0, 0);
    EXPECT_EQ(FriendFactory::CreateUserFriendsUpdate(update).size(), 1u);

    Response batch;
    batch.mutable_fb_coin_batch()->set_fb_coin_amount_total(60);
    batch.mutable_fb_coin_batch()->set_user_coin(1060);
    *batch.mutable_fb_coin_batch()->add_facebook_friends() = FriendRecord(5, 0, 0, kNoon);
    const auto result = FriendFactory::ReturnFacebookFriendCoinBatch(batch);
    EXPECT_EQ(result.FBBatchTotalCoin, 60);
    EXPECT_EQ(result.UserCoin, 1060);
    ASSERT_EQ(result.ListUserUpdate.size(), 1u);
    EXPECT_TRUE(result.ListUserUpdate[0]->IsCollectedGift());

    // This response carries the list update, not the list, and the payload has to match the
    // converter that is called.
    EXPECT_THROW(FriendFactory::CreateUserFriends(update), ConversionError);
}

TEST(ChatFactoryTest, EmojiLinesAreNamesToLookUp) {
    struct Case {
        const char* text;
        bool emoji;
        const char* id;
    };
    // A line is an emoji when its first and last characters are colons, and the id is what lies
    // between. A single colon is both at once, so it counts, with an empty id. Just the outer pair
    // is removed: ":a:b:" gives "a:b".
    for (const Case& c : {Case{":Icon0007:", true, "Icon0007"}, Case{"::", true, ""}, Case{":", true, ""},
                          Case{"hello:", false, ""}, Case{":hello", false, ""}, Case{"", false, ""},
                          Case{"plain text", false, ""}, Case{":<not an icon>:", true, "<not an icon>"},
                          Case{":a:b:", true, "a:b"}}) {
        Response response;
        response.mutable_chat()->set_user_id(12);
        response.mutable_chat()->set_message(c.text);
        const auto line = ChatFactory::ToChatMessage(response);
        EXPECT_EQ(line.UserUniqueId, 12u);
        EXPECT_EQ(line.IsEmojiRequest(), c.emoji) << c.text;
        EXPECT_EQ(line.EmojiResourceId(), c.id) << c.text;

        ::Pm pm;
        pm.set_pm_message(c.text);
        pm.mutable_pm_date_time()->set_seconds(1);
        const auto message = ChatFactory::ToFriendChatMessage(pm);
        EXPECT_EQ(message.IsEmojicon(), c.emoji) << c.text;
        EXPECT_EQ(message.IconResource(), c.id) << c.text;
        // Whatever another player wrote between the colons that names no icon, looking it up is a plain
        // miss (the built-in atlas, which the client registers at start, holds Icon0001 to Icon0040).
        if (std::string_view(c.id).rfind("Icon", 0) != 0) {
            EXPECT_EQ(SpriteLoader::Instance().LoadEmojiIcon(line.EmojiResourceId()), nullptr);
        }
    }
}

TEST(ChatFactoryTest, PrivateMessagesKnowTheirSender) {
    engine::Scene scene;
    GameController* world = GameController::Instance();
    Response response;
    auto& list = *response.mutable_pm_list();
    list.set_friend_user_id(40);
    list.set_pm_count(17);
    for (uint64_t from : {40u, 8u}) {
        ::Pm& pm = *list.add_pms();
        pm.set_pm_message("hi from " + std::to_string(from));
        pm.set_pm_send_user_id(from);
        pm.set_pm_recv_user_id(from == 8 ? 40 : 8);
        pm.mutable_pm_date_time()->set_seconds(1700000000 + static_cast<int64_t>(from));
        pm.mutable_pm_date_time()->set_nanos(7);
    }
    const auto page = ChatFactory::ToPrivateMessages(response);
    EXPECT_EQ(page.FriendUserId, 40u);
    // The total is taken from the message and is not the number of entries on this page, 17
    // against 2.
    EXPECT_EQ(page.TotalMessages, 17);
    ASSERT_EQ(page.ListMessages.size(), 2u);
    EXPECT_EQ(page.ListMessages[0].FromUser, 40u);
    EXPECT_EQ(page.ListMessages[0].ToUser, 8u);
    EXPECT_EQ(page.ListMessages[0].MessageString, "hi from 40");
    EXPECT_EQ(page.ListMessages[1].TimeSeconds, 1700000008);

    // IsUser compares the sender with the controller's current profile when it is called. The page
    // was built before that profile was set and need not be built again once user 8 is in place.
    EXPECT_FALSE(page.ListMessages[1].IsUser());  // no own profile yet
    world->CurrentUserProfile = Networks::Factory::UserFactory::ToUserProfileByUser(wire::UserRecord(8));
    EXPECT_TRUE(page.ListMessages[1].IsUser());
    EXPECT_FALSE(page.ListMessages[0].IsUser());

    // One message without its date fails the whole page, although the other one is complete.
    list.mutable_pms(1)->clear_pm_date_time();
    EXPECT_THROW(ChatFactory::ToPrivateMessages(response), ConversionError);
}
