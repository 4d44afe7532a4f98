// The stand-in's answers to picked-up quest loot and its relay of the critical hits' room messages, on the
// shipped world: the quest loot is counted, and a broadcast effect text reaches everyone in the room, the
// sender too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

constexpr uint64_t kForest = 3;
constexpr uint64_t kQuestLoot = 4;  // the shipped quest asks for 3 of it

class LocalLoot : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack(); }
    std::unique_ptr<WireClient> InForest(const std::string& token, Response* login = nullptr) {
        auto client = std::make_unique<WireClient>(stack->GamePort());
        auto answer = client->Login(token);
        EXPECT_TRUE(answer && answer->login().success());
        if (login && answer) *login = *answer;
        auto joined = client->Join(RoomKey::ENV, kForest);
        EXPECT_TRUE(joined && joined->join_room().success());
        return client;
    }
};

TEST_F(LocalLoot, PickupsAreAnsweredByKind) {
    auto client = InForest("guest:looter");

    // Quest loot counts up to what the quest asks for; loot nobody asks for counts nothing.
    std::vector<int32_t> counts;
    for (uint64_t id : std::vector<uint64_t>{kQuestLoot, kQuestLoot, 77, kQuestLoot, kQuestLoot}) {
        Request loot;
        loot.mutable_mob_loot()->set_loot_id(id);
        client->Send(loot);
        const auto update = client->NextOf(Response::kQuestLogUpdate);
        ASSERT_TRUE(update);
        EXPECT_EQ(update->quest_log_update().loot_id(), id);
        const auto& quest = update->quest_log_update().quest_log().quest();
        ASSERT_EQ(quest.loots_size(), 1);
        counts.push_back(quest.loots(0).quest_log_loot_count());
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 2, 3, 3}));

    // Coins and treasures pay only as dropped: payouts_test.cpp plays a fight to its drops.
}

TEST_F(LocalLoot, ABroadcastEffectReachesTheWholeRoomAndAPlainOneOnlyItsSender) {
    auto alice = InForest("guest:alice-fx");
    auto bob = InForest("guest:bob-fx");
    Request hit;
    hit.mutable_debugger()->set_data(R"({"TypeResponse":"HitByBoss"})");
    hit.mutable_debugger()->set_broadcast(true);
    alice->Send(hit);
    for (auto* client : {alice.get(), bob.get()}) {
        const auto relayed = client->NextOf(Response::kDebugger);
        ASSERT_TRUE(relayed);
        EXPECT_EQ(relayed->debugger().data(), R"({"TypeResponse":"HitByBoss"})");
    }

    Request own;
    own.mutable_debugger()->set_data("own");
    bob->Send(own);
    const auto echoed = bob->NextOf(Response::kDebugger);
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->debugger().data(), "own");
    // An oversized text is dropped; the next one still goes through.
    Request huge;
    huge.mutable_debugger()->set_data(std::string(5000, 'x'));
    huge.mutable_debugger()->set_broadcast(true);
    alice->Send(huge);
    hit.mutable_debugger()->set_data(R"({"TypeResponse":"EndHitByBoss"})");
    alice->Send(hit);
    const auto after = alice->NextOf(Response::kDebugger);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->debugger().data(), R"({"TypeResponse":"EndHitByBoss"})");
    const auto bobAfter = bob->NextOf(Response::kDebugger);
    ASSERT_TRUE(bobAfter);
    EXPECT_EQ(bobAfter->debugger().data(), R"({"TypeResponse":"EndHitByBoss"})");
}

}  // namespace
