// The stand-in's crafting upgrades on the shipped world: the log lists every craft at its next level, a
// purchase takes the level's price in tokens and answers with the next level, and a refused one says why
// with the balance unchanged; the player fights with the sword's level (the first before any is bought),
// named after the content's combat weapon, and with the shield once bought.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

// Starts the stack before each test and wraps the two crafting requests. Each test logs in under a
// guest name of its own and takes its starting balance from the login answer.
class LocalCrafting : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack(); }
    // Sends the purchase and returns the next craft purchase answer. A refusal is an answer too,
    // so callers check first that one came and then read success().
    std::optional<Response> Buy(WireClient& client, uint64_t levelId) {
        Request request;
        request.mutable_craft_level_buy()->set_craft_level_id(levelId);
        client.Send(request);
        return client.NextOf(Response::kCraftLevelBuy);
    }
    // Copies the levels out of the answer, so the vector outlives the response. A missing answer
    // is recorded with EXPECT, since ASSERT can't be used in a function that returns a value, and
    // gives an empty list.
    std::vector<CraftLevel> Log(WireClient& client) {
        Request request;
        request.mutable_craft_log();
        client.Send(request);
        const auto answer = client.NextOf(Response::kCraftLog);
        EXPECT_TRUE(answer);
        if (!answer) return {};
        return {answer->craft_log().craft_levels().begin(), answer->craft_log().craft_levels().end()};
    }
    // Returns the first level with this effect, or null when there is none. The pointer points
    // into the caller's vector and dies when that vector is reassigned or destroyed.
    static const CraftLevel* Find(const std::vector<CraftLevel>& levels, Craft::CraftEffectType effect) {
        for (const auto& level : levels)
            if (level.craft().craft_effect_type() == effect) return &level;
        return nullptr;
    }
};

TEST_F(LocalCrafting, PurchasesTakeTokensInOrderAndRefusalsSayWhy) {
    WireClient client(stack->GamePort());
    const auto login = client.Login("guest:crafter");
    ASSERT_TRUE(login && login->login().success());
    const int32_t tokens = login->login().user_craft_token();
    // Three tokens are what the sword's first two levels cost together, 1 + 2, so the purchases
    // below can't fail for lack of money.
    ASSERT_GE(tokens, 3) << "the demo player starts with a few tokens";

    auto levels = Log(client);
    const auto* sword = Find(levels, Craft::QUEST_WEAPON);
    const auto* shield = Find(levels, Craft::QUEST_SHIELD);
    ASSERT_TRUE(sword && shield);
    EXPECT_EQ(sword->craft_level(), 1);
    EXPECT_FALSE(sword->craft_log_buy());
    ASSERT_TRUE(shield->craft().has_parent_craft_level());
    EXPECT_EQ(shield->craft().parent_craft_level().craft().craft_effect_type(), Craft::QUEST_WEAPON);
    EXPECT_EQ(shield->craft().parent_craft_level().craft_level(), 2);

    // The shield waits for the sword's second level; a level out of turn is refused too.
    for (uint64_t refused : {shield->craft_level_id(), sword->craft_level_id() + 1, uint64_t{999999}}) {
        SCOPED_TRACE(refused);
        const auto answer = Buy(client, refused);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->craft_level_buy().success());
        // All three refusals carry the same error, even the unknown id 999999, so the code doesn't
        // tell an unmet parent level from a missing one.
        EXPECT_EQ(answer->craft_level_buy().error(), INSUFFICIENT_CRAFT_TOKEN);
        EXPECT_EQ(answer->craft_level_buy().user_craft_token(), tokens);
    }

    const auto first = Buy(client, sword->craft_level_id());
    ASSERT_TRUE(first && first->craft_level_buy().success());
    EXPECT_EQ(first->craft_level_buy().user_craft_token(), tokens - 1);
    EXPECT_EQ(first->craft_level_buy().craft_level().craft_level(), 2) << "the next level to buy";
    // The id comes from the previous answer, which already holds the next level, so no new log is
    // needed between the two purchases.
    const auto second = Buy(client, first->craft_level_buy().craft_level().craft_level_id());
    ASSERT_TRUE(second && second->craft_level_buy().success());
    EXPECT_EQ(second->craft_level_buy().user_craft_token(), tokens - 3);

    // Reassigning the vector invalidates sword and shield, which is why the lines below call Find
    // again.
    levels = Log(client);
    ASSERT_TRUE(Find(levels, Craft::QUEST_WEAPON));
    EXPECT_EQ(Find(levels, Craft::QUEST_WEAPON)->craft_level(), 3);
    // Too few tokens left for the sword's third level (3) once the shield's first (1) is bought.
    const auto shieldBought = Buy(client, Find(levels, Craft::QUEST_SHIELD)->craft_level_id());
    ASSERT_TRUE(shieldBought);
    // The expected result follows the starting balance: with 3 tokens nothing is left and the
    // shield is refused, with 5 there are 2 left and it is bought.
    EXPECT_EQ(shieldBought->craft_level_buy().success(), tokens - 3 >= 1);
    const int32_t left = shieldBought->craft_level_buy().user_craft_token();
    const auto third = Buy(client, Find(levels, Craft::QUEST_WEAPON)->craft_level_id());
    ASSERT_TRUE(third);
    // The balance in the shield's answer decides this one: starting from 5 tokens leaves 1 and a
    // refusal, starting from 7 leaves 3 and a purchase.
    EXPECT_EQ(third->craft_level_buy().success(), left >= 3);
}

TEST_F(LocalCrafting, TheLastLootTurnsTheQuestAndEndPaysAndBringsTheNext) {
    WireClient client(stack->GamePort());
    const auto login = client.Login("guest:quester");
    ASSERT_TRUE(login && login->login().success());
    ASSERT_TRUE(login->login().has_quest_log());
    // This reference and wanted below point into login, which therefore has to stay alive and
    // unchanged to the end of the test.
    const auto& first = login->login().quest_log();
    EXPECT_EQ(first.quest_log_state(), QuestLog::NEW);
    EXPECT_EQ(first.reward_case(), QuestLog::kToken) << "the first quest pays tokens";
    ASSERT_EQ(first.quest().loots_size(), 1);
    const auto& wanted = first.quest().loots(0);
    auto joined = client.Join(RoomKey::ENV, first.quest().env_id());
    ASSERT_TRUE(joined && joined->join_room().success());

    // Asks for a quest state and returns the quest log update that answers it. The parameter hides
    // the outer wanted, so inside the lambda the name means a state and not the loot.
    const auto state = [&](QuestLog::QuestLogState wanted) {
        Request request;
        request.mutable_quest_log_state_change()->set_quest_log_state(wanted);
        client.Send(request);
        return client.NextOf(Response::kQuestLogUpdate);
    };
    // Waiting for this update also takes it off the stream, so the first loot below isn't matched
    // with the answer to ONGOING.
    ASSERT_TRUE(state(QuestLog::ONGOING));
    std::optional<Response> update;
    // Reports one loot at a time and waits for its update. With a count of 3, three messages go
    // out, and update keeps the third answer, where the state must have turned to REWARD.
    for (int i = 0; i < wanted.quest_loot_count(); ++i) {
        Request loot;
        loot.mutable_mob_loot()->set_loot_id(wanted.loot_id());
        client.Send(loot);
        update = client.NextOf(Response::kQuestLogUpdate);
        ASSERT_TRUE(update);
        EXPECT_EQ(update->quest_log_update().loot_id(), wanted.loot_id());
    }
    EXPECT_EQ(update->quest_log_update().quest_log().quest_log_state(), QuestLog::REWARD);

    // END pays the tokens and brings the next quest, which pays coins.
    const auto next = state(QuestLog::END);
    ASSERT_TRUE(next);
    const auto& log = next->quest_log_update().quest_log();
    EXPECT_EQ(log.quest_log_state(), QuestLog::NEW);
    EXPECT_NE(log.quest_log_id(), first.quest_log_id());
    EXPECT_EQ(log.reward_case(), QuestLog::kCoin);
    EXPECT_EQ(log.quest().loots(0).quest_log_loot_count(), 0);
    // The update carries the new balance and not the amount paid: 5 tokens at login and a reward
    // of 2 would give 7.
    EXPECT_EQ(next->quest_log_update().user_craft_token(), login->login().user_craft_token() + first.token());
    // END before the loot is in does not pay.
    ASSERT_TRUE(state(QuestLog::ONGOING));
    const auto early = state(QuestLog::END);
    ASSERT_TRUE(early);
    // An early END is still answered, but with 0 in the token field, and the quest in the log is
    // still one that pays coins.
    EXPECT_EQ(early->quest_log_update().user_craft_token(), 0);
    EXPECT_EQ(early->quest_log_update().quest_log().reward_case(), QuestLog::kCoin);
}

TEST_F(LocalCrafting, ThePlayersCombatCarriesTheSwordFromTheStartAndTheLevelsBought) {
    // Flattens the login's active levels into pairs of effect and "path-level", so path
    // "Weapon_Combat" at level 2 reads "Weapon_Combat-2". The order of the levels is kept, and the
    // comparisons below depend on it.
    const auto arms = [](const Response& login) {
        std::vector<std::pair<Craft::CraftEffectType, std::string>> held;
        for (const auto& level : login.login().user().user_combat().active_craft_levels())
            held.emplace_back(level.craft().craft_effect_type(),
                              level.craft_level_furni_path() + "-" + std::to_string(level.craft_level()));
        return held;
    };
    using Held = std::vector<std::pair<Craft::CraftEffectType, std::string>>;
    {
        // The inner scope ends this connection before the same guest logs in again, so the second
        // login shows what the stack kept between connections.
        WireClient client(stack->GamePort());
        const auto login = client.Login("guest:fighter");
        ASSERT_TRUE(login && login->login().success());
        // Level 1 is held before anything is bought, so buying the first level leaves the number
        // at 1 and the second raises it to 2.
        EXPECT_EQ(arms(*login), (Held{{Craft::QUEST_WEAPON, "Weapon_Combat-1"}}));
        const auto before = Log(client);
        const auto* sword = Find(before, Craft::QUEST_WEAPON);
        ASSERT_TRUE(sword);
        const auto one = Buy(client, sword->craft_level_id());
        ASSERT_TRUE(one && one->craft_level_buy().success());
        // The shield's parent is the sword's second level, so both sword purchases have to succeed
        // before the shield can be bought.
        const auto two = Buy(client, one->craft_level_buy().craft_level().craft_level_id());
        ASSERT_TRUE(two && two->craft_level_buy().success());
        const auto after = Log(client);
        const auto* shield = Find(after, Craft::QUEST_SHIELD);
        ASSERT_TRUE(shield);
        const auto bought = Buy(client, shield->craft_level_id());
        ASSERT_TRUE(bought && bought->craft_level_buy().success());
    }
    WireClient again(stack->GamePort());
    const auto login = again.Login("guest:fighter");
    ASSERT_TRUE(login && login->login().success());
    // The vectors are compared element by element, so the sword must come first and the shield
    // second, with nothing else active.
    EXPECT_EQ(arms(*login),
              (Held{{Craft::QUEST_WEAPON, "Weapon_Combat-2"}, {Craft::QUEST_SHIELD, "Shield_Combat-1"}}));
}

}  // namespace
