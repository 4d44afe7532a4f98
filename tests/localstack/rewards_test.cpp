// The stand-in's small rewards: the online bonus answered as coins per interval and a bonus that add up to
// what was paid, and the landing page's gifts paying coins with a title or a piece of furniture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/localstack/RefusedWorlds.h"
#include "tests/support/StackFixture.h"
#include "tools/localstack/World.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

// The balance tests below expect this amount plus whatever was paid, so it has to match the coins
// a new guest starts with in the shipped world.
constexpr int32_t kStarterCoin = 1500;
// The furniture that the added gift 3 hands out. The id must be one the world knows, because a
// gift naming unknown furniture gets the whole world refused.
constexpr uint64_t kBench = 101;

// There is no SetUp here: each test calls Start itself, because the world has to be edited before
// the stack reads it. Start therefore comes before any use of stack->GamePort().
class LocalRewards : public localstacktest::StackFixture {
protected:
    // The shipped world with a short free-coin clock; `change` edits it further.
    void Start(const std::function<void(nlohmann::json&)>& change = {}) {
        StartStackOnShippedWorld(
            [&](nlohmann::json& world) {
                world["idleCoin"]["seconds"] = 1;
                // Runs after the clock is shortened, so a test's own edit wins over it. The check
                // is needed because calling an empty std::function throws.
                if (change) change(world);
            },
            {"--tick-ms", "20"});
    }
    static Request Claim(uint64_t gift) {
        Request request;
        request.mutable_gift_claim()->set_gift_id(gift);
        return request;
    }
    // Gives the quantity held, 0 when the bag list has no entry of that kind, and -1 when no
    // answer came, so silence is not taken for an empty bag.
    static int32_t FurnitureHeld(WireClient& client, uint64_t kind) {
        Request ask;
        ask.mutable_bag_list()->set_asset_type(FURNI);
        client.Send(ask);
        const auto bags = client.NextOf(Response::kBagList);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(bags);
        if (!bags) return -1;
        for (const auto& bag : bags->bag_list().bags())
            if (bag.bag_id() == kind) return bag.bag_qty();
        return 0;
    }
};

TEST_F(LocalRewards, TheOnlineBonusNamesItsBonusBesideTheCoinsPerIntervalAndTheNewBalance) {
    Start();
    auto client = std::make_unique<WireClient>(stack->GamePort());
    ASSERT_TRUE(client->Login("guest:idler"));
    // The claim goes out only once the server has announced the end of the interval.
    ASSERT_TRUE(client->NextOf(Response::kIdleCoinEnd));
    Request reward;
    reward.mutable_idle_coin_reward();
    client->Send(reward);
    const auto paid = client->NextOf(Response::kIdleCoinReward);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->idle_coin_reward().bonus(), 30);
    // 30 and 70 make the 100 coins paid, which takes the balance from 1500 to 1600.
    EXPECT_EQ(paid->idle_coin_reward().idle_coin_per_interval(), 70);
    EXPECT_EQ(paid->idle_coin_reward().user_coin(), kStarterCoin + 100) << "the two parts are what was paid";
}

TEST_F(LocalRewards, GiftsPayTheirCoinsWithATitleOrPutTheirFurnitureInTheBag) {
    Start([](nlohmann::json& world) {
        world["gifts"].push_back({{"id", 3}, {"path", "GiftBox"}, {"x", 0}, {"y", 200}, {"furni", kBench}});
    });
    auto client = std::make_unique<WireClient>(stack->GamePort());
    auto login = client->Login("guest:finder");
    ASSERT_TRUE(login);
    // Two shipped gifts and the one added above.
    ASSERT_EQ(login->login().gifts_size(), 3);

    // The shipped chest: 1,500 coins with its own title.
    client->Send(Claim(2));
    const auto coins = client->NextOf(Response::kGiftClaim);
    ASSERT_TRUE(coins);
    const auto& chest = coins->gift_claim();
    EXPECT_TRUE(chest.success());
    EXPECT_EQ(chest.gift_coin(), 1500);
    EXPECT_EQ(chest.gift_coin_title(), "A chest of coins");
    EXPECT_EQ(chest.user_coin(), kStarterCoin + 1500);

    // The shipped small gift keeps the title made from its coins.
    client->Send(Claim(1));
    const auto small = client->NextOf(Response::kGiftClaim);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->gift_claim().gift_coin_title(), "50 Coins");

    // Counted before the claim, so the test holds however many benches the guest starts with.
    const int32_t benches = FurnitureHeld(*client, kBench);
    client->Send(Claim(3));
    const auto item = client->NextOf(Response::kGiftClaim);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->gift_claim().success());
    // Stops here if the answer carries another kind of item, as furni() would then read as an
    // empty default.
    ASSERT_EQ(item->gift_claim().item_case(), Response::GiftClaim::kFurni);
    EXPECT_EQ(item->gift_claim().furni().furni_id(), kBench);
    EXPECT_EQ(item->gift_claim().furni().furni_name(), "Park bench");
    EXPECT_EQ(FurnitureHeld(*client, kBench), benches + 1);

    // Paid once: a claim again pays nothing more.
    client->Send(Claim(2));
    const auto again = client->NextOf(Response::kGiftClaim);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->gift_claim().success());
    // 1500 from the chest and 50 from the small gift; the bench and the repeated claim add no
    // coins.
    EXPECT_EQ(again->gift_claim().user_coin(), kStarterCoin + 1550);
}

TEST(LocalRewardsWorld, GiftsAndTheBonusThatCannotBePaidAreRefused) {
    // Each row has a label, a world as JSON text and words expected in the refusal. The bonus is a
    // part of the coins, so 30 out of 20 is refused just as -1 is.
    localstacktest::ExpectEachRefused({
        {"gift of unknown furniture",
         R"({"rooms": [{"id": 1}], "gifts": [{"id": 1, "path": "GiftBox", "furni": 7}]})",
         "unknown furniture 7"},
        {"gift of nothing", R"({"rooms": [{"id": 1}], "gifts": [{"id": 1, "path": "GiftBox", "coins": 0}]})",
         "gives nothing"},
        {"bonus beyond the coins", R"({"rooms": [{"id": 1}], "idleCoin": {"coins": 20, "bonus": 30}})",
         "bonus from 0"},
        {"bonus below zero", R"({"rooms": [{"id": 1}], "idleCoin": {"bonus": -1}})", "bonus from 0"},
    });
}

}  // namespace
