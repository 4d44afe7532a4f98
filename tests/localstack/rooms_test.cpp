// The stand-in's deeper forest, its wharf and the ocean, reached room by room as a player walks, and the
// collider outlines it sends after each join when its world file asks for them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalRooms : public localstacktest::StackFixture {
protected:
    void Start(const std::function<void(nlohmann::json&)>& change = {}) {
        ASSERT_NO_FATAL_FAILURE(StartStackOnShippedWorld(change));
        client = std::make_unique<WireClient>(stack->GamePort());
        ASSERT_TRUE(client->Login("guest:rooms"));
    }
};

TEST_F(LocalRooms, TheForestRunsLeftFromTheWoodsAndTheWharfLiesRightOfDowntown) {
    Start();
    struct Row {
        uint64_t room;
        uint64_t left, right;
        RoomModel::EnvFunction function;
    };
    const Row rows[] = {{3, 13, 1, RoomModel::QUEST},   {13, 15, 3, RoomModel::QUEST},
                        {15, 18, 13, RoomModel::QUEST}, {18, 21, 15, RoomModel::QUEST},
                        {21, 0, 18, RoomModel::QUEST},  {2, 1, 4, RoomModel::NONE},
                        {4, 2, 5, RoomModel::FISH},     {5, 4, 0, RoomModel::FISH}};
    for (const Row& row : rows) {
        const auto joined = client->Join(RoomKey::ENV, row.room);
        ASSERT_TRUE(joined && joined->join_room().success()) << row.room;
        const auto& model = joined->join_room().room_model();
        EXPECT_EQ(model.room_id_left(), row.left) << row.room;
        EXPECT_EQ(model.room_id_right(), row.right) << row.room;
        EXPECT_EQ(model.env_function(), row.function) << row.room;
    }
    // The deeper forest has its monsters to fight.
    ASSERT_TRUE(client->Join(RoomKey::ENV, 15));
    EXPECT_TRUE(client->NextOf(Response::kEnvMobAdd));
    // Without the key no outlines are sent.
    ASSERT_TRUE(client->Join(RoomKey::ENV, 4));
    EXPECT_FALSE(client->NextOf(Response::kColliderDebug, WireClient::Duration(500)));
}

TEST_F(LocalRooms, DebugCollidersSendsTheFloorAndWallsAfterEachJoin) {
    Start([](nlohmann::json& world) { world["debugColliders"] = true; });
    for (uint64_t room : {1, 15}) {
        ASSERT_TRUE(client->Join(RoomKey::ENV, room));
        const auto outlines = client->NextOf(Response::kColliderDebug);
        ASSERT_TRUE(outlines) << room;
        const auto& colliders = outlines->collider_debug().colliders();
        ASSERT_EQ(colliders.size(), 3) << room;
        // The rooms walk from x 32 to 1408 and y 832 to 1088.
        const int32_t expected[3][4] = {{32, 1088, 1376, 32}, {0, 576, 32, 544}, {1408, 576, 32, 544}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(colliders[i].x(), expected[i][0]) << room << " " << i;
            EXPECT_EQ(colliders[i].y(), expected[i][1]) << room << " " << i;
            EXPECT_EQ(colliders[i].width(), expected[i][2]) << room << " " << i;
            EXPECT_EQ(colliders[i].height(), expected[i][3]) << room << " " << i;
        }
    }
}

}  // namespace
