// The stand-in's crowd, in process over the shipped world: its members arrive in their room as players,
// walk towards points near where they arrived and stop there, change floors, and say their lines every
// few seconds, all seen by a real player in the room; the world file and the option check its size.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/StackProcess.h"
#include "tools/localstack/Crowd.h"
#include "tools/localstack/Lobby.h"
#include "tools/localstack/World.h"

namespace {

using namespace localstack;

constexpr uint64_t kPark = 1;

class CrowdTest : public ::testing::Test {
protected:
    CrowdTest() : lobby(World::FromFile(QM_LOCALSTACK_WORLD), "1.0", [](const std::string&) {}) {}

    // A real player standing in the park, as a client would be.
    void Watch() {
        watcher = lobby.Open();
        Request login;
        login.mutable_login()->set_firebase_id_token("guest:watcher");
        Keep(lobby.Handle(watcher, login));
        Request join;
        join.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
        join.mutable_join_room()->mutable_room_key()->set_id(kPark);
        Keep(lobby.Handle(watcher, join));
        seen.clear();
    }
    void Keep(const std::vector<Outgoing>& out) {
        for (const auto& message : out) {
            if (message.to == watcher) seen.push_back(message.response);
            // Nothing the lobby says to a member of the crowd leaves the crowd.
            EXPECT_TRUE(message.to == watcher) << "a message for connection " << message.to << " left the crowd";
        }
    }
    void Run(Crowd& crowd, double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            Keep(crowd.Tick(0.1, lobby.Tick(0.1)));
        }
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
    for (const auto& response : seen)
        for (const auto& user : response.user_add().users()) arrived.insert(user.user_id());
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
    // They wander near the spawn point (720), within the room.
    for (const auto& [user, places] : xs) {
        EXPECT_GE(*places.begin(), 720 - 600) << user;
        EXPECT_LE(*places.rbegin(), 720 + 600) << user;
    }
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

// The executable's option: a real client joining the park finds the crowd there.
TEST(CrowdStack, TheOptionPutsTheCrowdInTheRoomBeforeAnyClientComes) {
    localstacktest::StackProcess stack({"--crowd", "4", "1"}, "/dev/null");
    ASSERT_TRUE(stack.Started());
    localstacktest::WireClient client(stack.GamePort());
    const auto login = client.Login("guest:crowd-watcher");
    ASSERT_TRUE(login);
    ASSERT_TRUE(client.Join(RoomKey::ENV, kPark));
    const auto present = client.NextOf(Response::kUserAdd);
    ASSERT_TRUE(present);
    int others = 0;
    for (const auto& user : present->user_add().users()) others += user.user_id() != login->login().user().user_id();
    EXPECT_EQ(others, 4);
    // And they move: a state update of someone else comes within a few seconds.
    bool moved = false;
    for (int i = 0; i < 50 && !moved; ++i) {
        const auto update = client.NextOf(Response::kAvatarStateUpdate, std::chrono::milliseconds(200));
        if (update) moved = true;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
