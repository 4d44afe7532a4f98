// The stand-in's monsters: every kind the world spawns names a monster template of the placeholder content,
// the bog holds a boss, and a reported boss attack tells the room which living players stood in its reach,
// while an ordinary monster's attack tells nothing of the kind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/StackFixture.h"
#include "tools/localstack/World.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

constexpr uint64_t kBog = 21;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(LocalMonsters, EverySpawnedKindHasATemplateAndTheBogHasABoss) {
    const auto world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    const char* source = std::getenv("QM_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const auto assets = ReadJson(fs::path(source) / "tools/content/assets.json");
    std::set<std::string> templates;
    for (const auto& group : assets["bundles"]["resources/mob"]["templates"])
        for (const auto& name : group["names"]) templates.insert(name.get<std::string>());

    bool bogHasBoss = false;
    for (const auto& [roomId, room] : world.rooms) {
        for (const auto& spawn : room.monsters) {
            ASSERT_TRUE(world.mobs.contains(spawn.mobId)) << room.name;
            const auto& kind = world.mobs.at(spawn.mobId);
            EXPECT_TRUE(templates.contains(kind.path)) << room.name << ": " << kind.path;
            if (roomId == kBog && kind.boss) bogHasBoss = true;
        }
    }
    EXPECT_TRUE(bogHasBoss);
}

class LocalBoss : public localstacktest::StackFixture {
protected:
    void SetUp() override {
        // The shipped world, with the bog's arrivals standing 40 pixels left of its boss.
        StartStackOnShippedWorld([](nlohmann::json& world) {
            for (auto& room : world["rooms"]) {
                if (room["id"] == kBog) room["spawn"] = {1000, 960};
            }
        });
    }
    std::unique_ptr<WireClient> InBog(const std::string& token, uint64_t* userId, std::vector<EnvMob>* mobs) {
        auto client = std::make_unique<WireClient>(stack->GamePort());
        auto answer = client->Login(token);
        EXPECT_TRUE(answer && answer->login().success());
        if (answer) *userId = answer->login().user().user_id();
        auto joined = client->Join(RoomKey::ENV, kBog);
        EXPECT_TRUE(joined && joined->join_room().success());
        if (mobs) {
            auto added = client->NextOf(Response::kEnvMobAdd);
            EXPECT_TRUE(added);
            if (added)
                mobs->assign(added->env_mob_add().env_mobs().begin(), added->env_mob_add().env_mobs().end());
        }
        return client;
    }
    static void Attack(WireClient& client, const EnvMob& mob) {
        Request attack;
        attack.mutable_mob_attack()->set_env_mob_id(mob.env_mob_id());
        attack.mutable_mob_attack()->set_mob_attack_x(mob.env_mob_x());
        attack.mutable_mob_attack()->set_mob_attack_y(mob.env_mob_y());
        client.Send(attack);
    }
};

TEST_F(LocalBoss, ABossAttackNamesThePlayersInItsReachAndAMonsterAttackNone) {
    uint64_t nearId = 0, farId = 0;
    std::vector<EnvMob> mobs;
    // The first to arrive stands at the entry, the next a few body widths right of it, nearer the boss.
    auto far = InBog("guest:far-from-boss", &farId, nullptr);
    auto near = InBog("guest:near-boss", &nearId, &mobs);
    // The first player walks left until it stands 136 pixels from the boss, out of its reach of 80.
    Request walk;
    walk.mutable_walk()->set_walking(LEFT);
    far->Send(walk);
    bool away = false;
    while (!away) {
        const auto moved = far->NextOf(Response::kAvatarStateUpdate);
        ASSERT_TRUE(moved) << "the walk stopped short";
        for (const auto& state : moved->avatar_state_update().avatar_states())
            away |= state.user_id() == farId && state.position_x() <= 904;
    }
    walk.mutable_walk()->set_walking(STOP);
    far->Send(walk);

    const EnvMob* boss = nullptr;
    const EnvMob* monster = nullptr;
    for (const auto& mob : mobs) (mob.mob().mob_path() == "MobBoss0001" ? boss : monster) = &mob;
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(monster, nullptr);

    Attack(*near, *boss);
    for (WireClient* client : {near.get(), far.get()}) {
        const auto update = client->NextOf(Response::kMobBossUpdate);
        ASSERT_TRUE(update);
        EXPECT_EQ(update->mob_boss_update().env_mob_id(), boss->env_mob_id());
        EXPECT_EQ(update->mob_boss_update().boss_hp(), boss->hp());
        EXPECT_EQ(std::vector<uint64_t>(update->mob_boss_update().user_ids().begin(),
                                        update->mob_boss_update().user_ids().end()),
                  std::vector<uint64_t>{nearId});
    }

    // An ordinary monster's attack is answered, but names nobody struck by a boss.
    Attack(*near, *monster);
    ASSERT_TRUE(near->NextOf(Response::kMobAttack));
    ASSERT_TRUE(near->NextOf(Response::kUserCombatUpdate));
    EXPECT_FALSE(near->NextOf(Response::kMobBossUpdate, std::chrono::milliseconds(300)));
}

}  // namespace
