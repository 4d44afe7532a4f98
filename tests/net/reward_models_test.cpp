// Gifts in the world and their claims, the idle-coin bonus, tutorial completion and the remote settings.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/GiftFactory.h"
#include "net/Factory/IdleCoinFactory.h"
#include "net/Factory/TutorialFactory.h"
#include "tests/net/WireRecords.h"
#include "world/GameController.h"

using Domain::RemoteSetting::RemoteSetting;
using Networks::Factory::ConversionError;
using Networks::Factory::GiftFactory;

// Checks how reward payloads of a Response become client models, and how the remote settings
// decide on updates and server state. The factory tests fill a message, convert it and compare
// fields; a payload of the wrong kind, or an avatar without its category, must raise
// ConversionError. The settings tests use plain strings instead, and the last one also depends on
// the version held by the shared GameController, which it sets before asking.
TEST(GiftFactoryTest, LoginGiftsKeepTheirPixelsAndOrder) {
    Response::Login login;
    // A login without gifts is a normal answer and gives an empty list, not an error.
    EXPECT_TRUE(GiftFactory::ToGiftSewersListFromLoginResponse(login).empty());
    // The ids descend so that sorting would show: ordered by id, gift 4 would come first.
    for (uint64_t id : {9u, 4u}) {
        ::Gift& gift = *login.add_gifts();
        gift.set_gift_id(id);
        gift.set_gift_path("Gift" + std::to_string(id));
        gift.set_gift_x(-300);
        gift.set_gift_y(120);
    }
    const auto gifts = GiftFactory::ToGiftSewersListFromLoginResponse(login);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].UniqueID, 9u);
    EXPECT_EQ(gifts[1].UniqueID, 4u);
    EXPECT_EQ(gifts[1].GiftPath, "Gift4");
    EXPECT_EQ(gifts[0].GiftPoistion, engine::Vector2(-300, 120));  // y stays down, as sent
}

TEST(GiftFactoryTest, ClaimReadsTheBalanceOnlyForCoins) {
    Response response;
    // One message is altered step by step through this reference, so each block below starts from
    // what the earlier ones left in it.
    auto& claim = *response.mutable_gift_claim();
    claim.set_success(true);
    claim.set_gift_id(31);
    claim.set_user_coin(1250);
    claim.set_gift_coin_title("Lucky bag");
    // Coin amount, furniture and avatar are alternatives of one item field, so setting one drops
    // the others. Title and balance lie outside it and stay set.
    claim.set_gift_coin(50);
    GiftSewerReward coins = GiftFactory::ToGiftSewerReward(response);
    EXPECT_TRUE(coins.IsSuccess);
    EXPECT_EQ(coins.UniqueID, 31u);
    EXPECT_EQ(coins.CoinReward, 50);
    EXPECT_TRUE(coins.IsCoinReward());
    EXPECT_EQ(coins.TextCoinReward, "Lucky bag");
    EXPECT_EQ(coins.UserCoin, 1250);
    EXPECT_FALSE(coins.IsCashReward);
    EXPECT_FALSE(coins.AvatarItem || coins.FurnitureData);

    claim.set_gift_coin(0);  // a coin case of 0 is no coin gift
    EXPECT_FALSE(GiftFactory::ToGiftSewerReward(response).IsCoinReward());

    *claim.mutable_furni() = wire::FurniRecord(12);
    GiftSewerReward furniture = GiftFactory::ToGiftSewerReward(response);
    ASSERT_TRUE(furniture.FurnitureData);
    EXPECT_EQ(furniture.FurnitureData->FurnitureId(), 12u);
    EXPECT_EQ(furniture.CoinReward, 0);
    EXPECT_FALSE(furniture.IsCoinReward());
    // The message still holds "Lucky bag" and 1250 at this point. Empty text and 0 show that both
    // are read only when the item is a coin amount.
    EXPECT_EQ(furniture.TextCoinReward, "");
    EXPECT_EQ(furniture.UserCoin, 0);

    *claim.mutable_avatar() = wire::AvatarRecord(5, ::Category::HAT);
    // A failed claim still has its item converted, so callers must look at IsSuccess and not at
    // whether an item is present.
    claim.set_success(false);
    GiftSewerReward item = GiftFactory::ToGiftSewerReward(response);
    ASSERT_TRUE(item.AvatarItem);
    EXPECT_EQ(item.AvatarItem->UniqueId, 5);
    EXPECT_FALSE(item.IsSuccess);
    EXPECT_EQ(item.UserCoin, 0);

    claim.clear_item();
    GiftSewerReward nothing = GiftFactory::ToGiftSewerReward(response);
    // A claim without an item is accepted, and its gift id still comes through.
    EXPECT_FALSE(nothing.AvatarItem || nothing.FurnitureData);
    EXPECT_EQ(nothing.UniqueID, 31u);

    // After clear_item this call selects the avatar again with a fresh record, so no category is
    // set. The factory must refuse it instead of falling back to a default category.
    claim.mutable_avatar()->clear_category();
    EXPECT_THROW(GiftFactory::ToGiftSewerReward(response), ConversionError);
}

TEST(RewardFactoryTest, IdleCoinsAndTutorialCompletionAreCopiedFieldByField) {
    Response idle;
    auto& reward = *idle.mutable_idle_coin_reward();
    // Each number differs from the others, so two swapped fields cannot pass unnoticed.
    reward.set_idle_coin_sec(600);
    reward.set_idle_coin_per_interval(25);
    reward.set_cumulative_minutes(40);
    reward.set_bonus(5);
    reward.set_user_coin(1777);
    const auto coins = Networks::Factory::IdleCoinFactory::ToIdleCoinReward(idle);
    EXPECT_EQ(coins.IdleCoinSec, 600);
    EXPECT_EQ(coins.IdleCoinPerInterval, 25);
    EXPECT_EQ(coins.CumulativeMinutes, 40);
    EXPECT_EQ(coins.Bonus, 5);
    EXPECT_EQ(coins.UserCoin, 1777);

    Response done;
    auto& complete = *done.mutable_tutorial_complete();
    complete.set_user_tutorial_basic(true);
    complete.set_user_tutorial_quest(false);
    complete.set_user_tutorial_fish(true);
    complete.set_coin_amount(300);
    complete.set_user_coin(1300);
    const auto model = Networks::Factory::TutorialFactory::ToTutorialCompleteModel(done);
    EXPECT_TRUE(model.UserTutorialBasic);
    EXPECT_FALSE(model.UserTutorialQuest);
    EXPECT_TRUE(model.UserTutorialFish);
    EXPECT_EQ(model.CoinAmount, 300);
    EXPECT_EQ(model.UserCoin, 1300);

    // The two responses are exchanged on purpose: each factory meets the other's payload and must
    // throw, not return a model full of zeros.
    EXPECT_THROW(Networks::Factory::IdleCoinFactory::ToIdleCoinReward(done), ConversionError);
    EXPECT_THROW(Networks::Factory::TutorialFactory::ToTutorialCompleteModel(idle), ConversionError);
}

TEST(RemoteSettingTest, VersionsCompareAsNumbersOverThreeParts) {
    // The second table fills newer only to complete the struct; its calls are expected to throw
    // before giving an answer.
    struct Case {
        const char* remote;
        const char* client;
        bool newer;
    };
    for (const Case& c :
         {Case{"2.1.10", "2.1.9", true}, Case{"2.2.0", "2.10.0", false}, Case{"2.10.0", "2.9.5", true},
          Case{"2.9.5", "2.10.0", false}, Case{"3.0.0", "3.0.0", false}, Case{"3.0.0.9", "3.0.0.1", false},
          Case{"3.0.1.0", "3.0.0.9", true}, Case{"3.0.0", "3.0.0.7", false},
          Case{"1.0.0", "0.99.99", true}}) {
        EXPECT_EQ(RemoteSetting::IsNewer(c.remote, c.client), c.newer) << c.remote << " against " << c.client;
    }
    // A part the comparison reaches must be a whole number; one it never reaches may be anything.
    for (const Case& c :
         {Case{"2.1", "2.1.0", false}, Case{"2.x.0", "2.1.0", false}, Case{"2.1.0", "", false},
          Case{"2..0", "2.1.0", false}, Case{"2.1.99999999999999999999", "2.1.0", false}}) {
        // "2.1" fails because the first two parts are equal and the third is missing. The
        // oversized number must also end in invalid_argument: std::out_of_range, which std::stoi
        // throws for such digits, is not derived from it and would fail the test.
        EXPECT_THROW(RemoteSetting::IsNewer(c.remote, c.client), std::invalid_argument) << c.remote;
    }
    // 3 against 2 settles the matter at the first part, so "x" is never parsed.
    EXPECT_TRUE(RemoteSetting::IsNewer("3.0.0", "2.x.y"));
}

TEST(RemoteSettingTest, UpdateAndServerFlagsAreExactTexts) {
    engine::Scene scene;
    GameController::Instance()->GameVersion = "2.9.5";
    // All six arguments are texts, so a swapped pair would still compile; the checks below pin
    // each to its meaning.
    RemoteSetting setting("2.10.0", "1", "SERVER", "Back soon", "120.5", "abc");
    EXPECT_TRUE(setting.IsNeedUpdate());
    EXPECT_TRUE(setting.ForceClientUpdate());
    EXPECT_TRUE(setting.IsServer());
    EXPECT_EQ(setting.contentBundleHash, "120.5");
    EXPECT_EQ(setting.contentBundleCrc, "abc");
    EXPECT_EQ(setting.serverMsg, "Back soon");
    for (const char* text : {"01", "true", " 1", ""}) {
        // The flag is evaluated on each call from the current text, and only "1" itself counts;
        // "01" is not parsed as a number.
        setting.forceUpdate = text;
        EXPECT_FALSE(setting.ForceClientUpdate()) << text;
    }
    for (const char* text : {"Server", "server", "SERVER "}) {
        setting.state = text;
        EXPECT_FALSE(setting.IsServer()) << text;
    }
    // The same object now answers differently, so the client version is read at the time of the
    // call and not stored at construction.
    GameController::Instance()->GameVersion = "2.10.0";
    EXPECT_FALSE(setting.IsNeedUpdate());
}
