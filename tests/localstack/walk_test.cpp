// How the stand-in walks a player: at the client's own pace with no jump at the request, between the
// floors its world file gives each room, and into the ocean past the wharf.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "tests/support/StackFixture.h"
#include "tools/localstack/World.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

Request Walk(Direction walking, Direction vertical = STOP) {
    Request request;
    request.mutable_walk()->set_walking(walking);
    request.mutable_walk()->set_vertical(vertical);
    return request;
}

class LocalWalk : public localstacktest::StackFixture {
protected:
    void SetUp() override {
        // The default tick: the pace below is the one a player gets from run.sh.
        ASSERT_NO_FATAL_FAILURE(StartStack());
        client = std::make_unique<WireClient>(stack->GamePort());
        ASSERT_TRUE(client->Login("guest:walker"));
    }
    AvatarState NextState() {
        const auto update = client->NextOf(Response::kAvatarStateUpdate);
        EXPECT_TRUE(update);
        return update ? update->avatar_state_update().avatar_states(0) : AvatarState{};
    }
};

TEST_F(LocalWalk, AWalkMovesThreePixelsEveryFortyMillisecondsFromWhereItStarts) {
    ASSERT_TRUE(client->Join(RoomKey::ENV, 1));
    client->Send(Walk(RIGHT));
    const AvatarState first = NextState();
    EXPECT_EQ(first.position_x(), 720) << "no jump at the request";
    EXPECT_EQ(first.walking(), RIGHT);
    const auto start = std::chrono::steady_clock::now();
    int32_t x = first.position_x();
    for (int i = 0; i < 10; ++i) {
        const AvatarState next = NextState();
        EXPECT_EQ(next.position_x(), x + 3) << i;
        x = next.position_x();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 0.8);
    client->Send(Walk(STOP));
    for (AvatarState s = NextState(); s.walking() != STOP; s = NextState()) {
    }
}

TEST_F(LocalWalk, UpAndDownMoveToTheNextFloorAndStopAtTheLast) {
    ASSERT_TRUE(client->Join(RoomKey::ENV, 1));  // floors 896, 960 and 1024; up is the smaller row
    struct Row {
        Direction vertical;
        int32_t y;
    };
    const Row rows[] = {{UP, 896}, {UP, 896}, {DOWN, 960}, {DOWN, 1024}, {DOWN, 1024}, {UP, 960}};
    for (const Row& row : rows) {
        client->Send(Walk(STOP, row.vertical));
        const AvatarState state = NextState();
        EXPECT_EQ(state.position_y(), row.y) << Direction_Name(row.vertical);
        EXPECT_EQ(state.position_x(), 720);
    }
}

TEST_F(LocalWalk, TheOceanLiesRightOfTheWharfAndBothAreFishingRooms) {
    for (uint64_t room : {4, 5}) {
        const auto joined = client->Join(RoomKey::ENV, room);
        ASSERT_TRUE(joined && joined->join_room().success()) << room;
        EXPECT_EQ(joined->join_room().room_model().env_function(), RoomModel::FISH) << room;
    }
    // The ocean walks like any room: standing states, which the client turns into boat moves.
    client->Send(Walk(LEFT));
    const AvatarState state = NextState();
    EXPECT_EQ(state.pose(), AvatarState::STAND);
    EXPECT_EQ(state.walking(), LEFT);
}

TEST(LocalWorldFile, AFloorMustBeAPixelRow) {
    EXPECT_THROW(localstack::World::FromJsonText(R"({"rooms": [{"id": 1, "floors": [960, "up"]}]})"),
                 localstack::WorldError);
    const auto world = localstack::World::FromJsonText(R"({"rooms": [{"id": 1, "floors": [1024, 896]}]})");
    EXPECT_EQ(world.rooms.at(1).floors, (std::vector<int32_t>{1024, 896}));
}

}  // namespace
