// The stand-in's crowd, in process over the shipped world: its members arrive in their room as players,
// walk towards points near where they arrived and stop there, change floors, and say their lines every
// few seconds, all seen by a real player in the room; in the woods they fight its monsters; the world file
// and the option check its size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/StackProcess.h"
#include "tools/localstack/Crowd.h"
#include "tools/localstack/Lobby.h"
#include "tools/localstack/World.h"

namespace {

using namespace localstack;

constexpr uint64_t kPark = 1;
constexpr uint64_t kWoods = 3;

class CrowdTest : public ::testing::Test {
protected:
    explicit CrowdTest(World world = World::FromFile(QM_LOCALSTACK_WORLD))
        : lobby(std::move(world), "1.0", [](const std::string&) {}) {}

    // A real player standing in the room (the park unless told), as a client would be.
    void Watch(uint64_t room = kPark) {
        watcher = lobby.Open();
        Request login;
        login.mutable_login()->set_firebase_id_token("guest:watcher");
        Keep(lobby.Handle(watcher, login));
        Request join;
        join.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
        join.mutable_join_room()->mutable_room_key()->set_id(room);
        Keep(lobby.Handle(watcher, join));
        seen.clear();
    }
    void Keep(const std::vector<Outgoing>& out) {
        for (const auto& message : out) {
            if (message.to == watcher) seen.push_back(message.response);
            // Nothing the lobby says to a member of the crowd leaves the crowd.
            EXPECT_TRUE(message.to == watcher)
                << "a message for connection " << message.to << " left the crowd";
        }
    }
    void Run(Crowd& crowd, double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            Keep(crowd.Tick(0.1, lobby.Tick(0.1)));
        }
    }

    // The longest a pair of members stood still on one spot (less than half the lobby's spacing apart on
    // one row), in seconds, over `seconds` of a crowd of `players` in `room` as a real player there sees it.
    double LongestOnOneSpot(uint64_t room, int32_t players, double seconds) {
        Watch(room);
        Crowd crowd(lobby, {players, room}, 11);
        Keep(crowd.Start());
        std::map<uint64_t, AvatarState> where;
        const auto hear = [&] {
            for (const auto& response : seen) {
                for (const auto& state : response.user_add().avatar_states()) where[state.user_id()] = state;
                for (const auto& state : response.avatar_state_update().avatar_states())
                    where[state.user_id()] = state;
            }
            seen.clear();
        };
        hear();
        EXPECT_EQ(where.size(), static_cast<size_t>(players));
        std::map<std::pair<uint64_t, uint64_t>, double> together;
        double longest = 0;
        for (double t = 0; t < seconds; t += 0.1) {
            Keep(crowd.Tick(0.1, lobby.Tick(0.1)));
            hear();
            for (auto a = where.begin(); a != where.end(); ++a)
                for (auto b = std::next(a); b != where.end(); ++b) {
                    double& stood = together[{a->first, b->first}];
                    const bool still = a->second.walking() == STOP && b->second.walking() == STOP;
                    const bool oneSpot = std::abs(a->second.position_y() - b->second.position_y()) < 64 &&
                                         std::abs(a->second.position_x() - b->second.position_x()) < 32;
                    stood = still && oneSpot ? stood + 0.1 : 0;
                    longest = std::max(longest, stood);
                }
        }
        return longest;
    }

    Lobby lobby;
    ConnectionId watcher = 0;
    std::vector<Response> seen;
};

TEST_F(CrowdTest, ItsMembersArriveWalkChangeFloorsAndTalkWhereARealPlayerSeesThem) {
    Watch();
    Crowd crowd(lobby, {6, kPark}, 7);
    Keep(crowd.Start());
    std::set<uint64_t> arrived;
    std::map<uint64_t, int32_t> arrivedAt;
    for (const auto& response : seen) {
        for (const auto& user : response.user_add().users()) arrived.insert(user.user_id());
        for (const auto& state : response.user_add().avatar_states())
            arrivedAt[state.user_id()] = state.position_x();
    }
    EXPECT_EQ(arrived.size(), 6u);

    seen.clear();
    Run(crowd, 90);
    std::map<uint64_t, std::set<int32_t>> xs, ys;
    std::set<uint64_t> walkers, talkers;
    std::map<uint64_t, Direction> walking;
    std::map<uint64_t, int> walks;
    int lines = 0;
    for (const auto& response : seen) {
        for (const auto& state : response.avatar_state_update().avatar_states()) {
            ASSERT_TRUE(arrived.contains(state.user_id()));
            xs[state.user_id()].insert(state.position_x());
            ys[state.user_id()].insert(state.position_y());
            if (state.walking() != STOP) walkers.insert(state.user_id());
            if (state.walking() != STOP && walking[state.user_id()] == STOP) ++walks[state.user_id()];
            walking[state.user_id()] = state.walking();
        }
        if (response.has_chat()) {
            ++lines;
            talkers.insert(response.chat().user_id());
            const auto& known = Crowd::Lines();
            EXPECT_NE(std::find(known.begin(), known.end(), response.chat().message()), known.end());
        }
    }
    EXPECT_EQ(walkers.size(), 6u) << "every member walks";
    // A walk ends at its goal, a few seconds at most, and the next follows after a pause of 1 to 4 s.
    for (const auto& [user, count] : walks) EXPECT_GE(count, 6) << user;
    EXPECT_EQ(talkers.size(), 6u) << "every member talks";
    // One line every 5 to 20 seconds each: 90 s give each at least 4 and at most 18.
    EXPECT_GE(lines, 6 * 4);
    EXPECT_LE(lines, 6 * 18);
    bool changedFloor = false;
    for (const auto& [user, heights] : ys) changedFloor |= heights.size() > 1;
    EXPECT_TRUE(changedFloor) << "no member went up or down in 90 s";
    // They arrive near the spawn point (720), apart from each other, and wander near where they arrived.
    for (const auto& [user, places] : xs) {
        ASSERT_TRUE(arrivedAt.contains(user));
        EXPECT_LE(std::abs(arrivedAt[user] - 720), 4 * 64) << user;
        EXPECT_GE(*places.begin(), arrivedAt[user] - 600) << user;
        EXPECT_LE(*places.rbegin(), arrivedAt[user] + 600) << user;
    }
}

// Each member wears its own look drawn from the starter pieces: the skin and the eyes always, the other
// parts on or off, one of several when the starter offers more; the same member wears the same at every
// run whatever the crowd's seed, and the room sees each member in its look.
TEST_F(CrowdTest, ItsMembersWearVariedLooksDrawnFromTheStarterPieces) {
    const World shipped = World::FromFile(QM_LOCALSTACK_WORLD);
    auto piece = [](uint64_t id, Category::CategoryType part) {
        Avatar avatar;
        avatar.set_avatar_id(id);
        avatar.mutable_category()->set_category_type(part);
        return avatar;
    };
    auto ids = [](const std::vector<Avatar>& looks) {
        std::vector<uint64_t> out;
        for (const auto& p : looks) out.push_back(p.avatar_id());
        return out;
    };
    std::set<uint64_t> starter;
    for (const auto& p : shipped.starter.avatars) starter.insert(p.avatar_id());
    std::set<std::vector<uint64_t>> looks;
    for (uint32_t member = 0; member < 16; ++member) {
        const auto look = ids(Crowd::Looks(shipped.starter.avatars, member));
        EXPECT_EQ(look, ids(Crowd::Looks(shipped.starter.avatars, member))) << member;
        for (uint64_t id : look) EXPECT_TRUE(starter.contains(id)) << id;
        EXPECT_NE(std::find(look.begin(), look.end(), 1u), look.end())
            << "member " << member << " has no skin";
        EXPECT_NE(std::find(look.begin(), look.end(), 11u), look.end())
            << "member " << member << " has no eyes";
        looks.insert(look);
    }
    EXPECT_GE(looks.size(), 6u) << "sixteen members in too few looks";

    // Of two hairs offered, both are worn by someone, and never both at once.
    const std::vector<Avatar> two{piece(1, Category::SKIN), piece(21, Category::HAIR),
                                  piece(22, Category::HAIR)};
    std::set<uint64_t> hairs;
    for (uint32_t member = 0; member < 32; ++member) {
        const auto look = ids(Crowd::Looks(two, member));
        EXPECT_LE(look.size(), 2u);
        for (uint64_t id : look) hairs.insert(id);
    }
    EXPECT_EQ(hairs, (std::set<uint64_t>{1, 21, 22}));
    EXPECT_TRUE(Crowd::Looks({}, 3).empty());

    // The room sees each member in its look, at its arrival and when a player comes later.
    Watch();
    Crowd crowd(lobby, {6, kPark}, 99);
    Keep(crowd.Start());
    std::map<uint64_t, std::vector<uint64_t>> arrived;
    for (const auto& response : seen)
        for (const auto& user : response.user_add().users()) {
            std::vector<uint64_t> worn;
            for (const auto& p : user.avatars()) worn.push_back(p.avatar_id());
            arrived[user.user_id()] = worn;
        }
    ASSERT_EQ(arrived.size(), 6u);
    std::set<std::vector<uint64_t>> distinct;
    for (const auto& [user, worn] : arrived) distinct.insert(worn);
    EXPECT_GE(distinct.size(), 3u) << "six members dressed alike";

    const ConnectionId late = lobby.Open();
    Request login;
    login.mutable_login()->set_firebase_id_token("guest:late");
    lobby.Handle(late, login);
    Request join;
    join.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
    join.mutable_join_room()->mutable_room_key()->set_id(kPark);
    size_t matched = 0;
    for (const auto& message : lobby.Handle(late, join)) {
        if (message.to != late) continue;
        for (const auto& user : message.response.user_add().users()) {
            auto found = arrived.find(user.user_id());
            if (found == arrived.end()) continue;
            std::vector<uint64_t> worn;
            for (const auto& p : user.avatars()) worn.push_back(p.avatar_id());
            EXPECT_EQ(worn, found->second) << user.user_id();
            ++matched;
        }
    }
    EXPECT_EQ(matched, 6u);
}

// The shipped world with the stand-in's own monster attacks switched off: every monster attack the room
// hears is then one a member reported, as a client reports the monster that turned on it.
World WoodsWithReportedAttacksOnly() {
    std::ifstream in(QM_LOCALSTACK_WORLD);
    nlohmann::json root = nlohmann::json::parse(in);
    root["combat"]["mobHitSeconds"] = 1e6;
    return World::FromJsonText(root.dump());
}

class CrowdForestTest : public CrowdTest {
protected:
    CrowdForestTest() : CrowdTest(WoodsWithReportedAttacksOnly()) {}
};

TEST_F(CrowdForestTest, ItsMembersFightTheMonstersAndARealPlayerSeesEveryBlow) {
    Watch(kWoods);
    Crowd crowd(lobby, {8, kWoods}, 5);
    Keep(crowd.Start());
    std::set<uint64_t> members;
    for (const auto& response : seen) {
        for (const auto& user : response.user_add().users()) members.insert(user.user_id());
    }
    ASSERT_EQ(members.size(), 8u);
    seen.clear();
    Run(crowd, 120);
    std::set<uint64_t> strikers, struck, hurt;
    int kills = 0, arrivals = 0;
    for (const auto& response : seen) {
        if (response.has_user_attack()) {
            EXPECT_TRUE(members.contains(response.user_attack().user_id()));
            strikers.insert(response.user_attack().user_id());
        }
        if (response.has_mob_attack()) {
            EXPECT_TRUE(members.contains(response.mob_attack().user_id()));
            struck.insert(response.mob_attack().user_id());
        }
        if (response.has_user_combat_update() && response.user_combat_update().user_combat().hp() < 100)
            hurt.insert(response.user_combat_update().user_id());
        if (response.has_env_mob_remove() &&
            response.env_mob_remove().reason() == Response::EnvMobRemove::KILL)
            ++kills;
        arrivals += response.env_mob_add().env_mobs_size();
    }
    EXPECT_GE(strikers.size(), 2u) << "members strike the monsters";
    EXPECT_FALSE(struck.empty()) << "no member reported the attack of a monster that turned on it";
    for (uint64_t user : struck) EXPECT_TRUE(hurt.contains(user)) << user << " was struck but never hurt";
    EXPECT_GE(kills, 1) << "two minutes of fighting killed no monster";
    EXPECT_GE(arrivals, 1) << "a killed monster never came back";
}

// Ten members never stand on one spot for long: each walk goes to a free place, and one that ends beside
// another (short of its goal, or up or down a floor onto another) steps aside at once. In the park they
// wander; in the woods they also gather round the monsters.
TEST_F(CrowdTest, NoTwoMembersStandOnOneSpotInThePark) {
    EXPECT_LE(LongestOnOneSpot(kPark, 10, 120), 1.0);
}

TEST_F(CrowdForestTest, NoTwoMembersStandOnOneSpotRoundTheMonsters) {
    EXPECT_LE(LongestOnOneSpot(kWoods, 10, 120), 1.0);
}

TEST(CrowdWorld, TheWorldFileSizesTheCrowdAndNamesAKnownRoom) {
    const World shipped = World::FromFile(QM_LOCALSTACK_WORLD);
    EXPECT_EQ(shipped.crowd.players, 0) << "the shipped world plays without a crowd";
    const std::string head = R"({"rooms": [{"id": 1, "name": "Park", "spawn": [720, 960]}], "crowd": )";
    EXPECT_EQ(World::FromJsonText(head + R"({"players": 40, "room": 1}})").crowd.players, 40);
    EXPECT_THROW(World::FromJsonText(head + R"({"players": 40, "room": 9}})"), WorldError);
    EXPECT_THROW(World::FromJsonText(head + R"({"players": -1}})"), WorldError);
    EXPECT_THROW(World::FromJsonText(head + R"({"players": 100000}})"), WorldError);
}

// The executable's option: a real client joining the park finds the crowd there, all of it, though the
// crowd is larger than the park's 30 places.
TEST(CrowdStack, TheOptionPutsTheCrowdInTheRoomBeforeAnyClientComes) {
    localstacktest::StackProcess stack({"--crowd", "40", "1"}, "/dev/null");
    ASSERT_TRUE(stack.Started());
    localstacktest::WireClient client(stack.GamePort());
    const auto login = client.Login("guest:crowd-watcher");
    ASSERT_TRUE(login);
    const auto joined = client.Join(RoomKey::ENV, kPark);
    ASSERT_TRUE(joined && joined->join_room().success());
    const auto present = client.NextOf(Response::kUserAdd);
    ASSERT_TRUE(present);
    int others = 0;
    for (const auto& user : present->user_add().users())
        others += user.user_id() != login->login().user().user_id();
    EXPECT_EQ(others, 40);
    // And they move: a state update of someone else comes within a few seconds.
    bool moved = false;
    for (int i = 0; i < 50 && !moved; ++i) {
        const auto update = client.NextOf(Response::kAvatarStateUpdate, std::chrono::milliseconds(200));
        if (update) moved = true;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
