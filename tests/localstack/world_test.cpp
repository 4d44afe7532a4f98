// The demo world file: the shipped one loads, and a file that names what does not exist is refused with a
// reason instead of becoming a world with dangling doors.

#include <gtest/gtest.h>

#include <set>

#include "tools/localstack/World.h"

namespace {

using localstack::World;
using localstack::WorldError;

TEST(LocalStackWorld, ShippedWorldHasWhatTheClientRoadNeeds) {
    const World world = World::FromFile(QM_LOCALSTACK_WORLD);
    for (uint64_t room : {1, 2, 3}) EXPECT_TRUE(world.rooms.contains(room)) << room;
    std::set<int> kinds;
    for (const auto& [id, furni] : world.furni) kinds.insert(furni.furni_action());
    for (int kind : {Furni::SIT, Furni::TELEPORT, Furni::STATE, Furni::CLIMB})
        EXPECT_TRUE(kinds.contains(kind));
    EXPECT_FALSE(world.shop.empty());
    EXPECT_FALSE(world.friends.empty());
    ASSERT_FALSE(world.starter.avatars.empty());
    EXPECT_EQ(world.starter.avatars.front().category().category_type(), Category::SKIN);
}

TEST(LocalStackWorld, RefusesBrokenWorlds) {
    const std::string furni = R"("furni": [{"id": 7, "action": "SIT"}])";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"not JSON", "{", "not JSON"},
        {"no rooms", "{" + furni + "}", "no rooms"},
        {"unknown furniture", R"({"rooms": [{"id": 1, "furniture": [{"id": 5, "furni": 8}]}]})",
         "unknown furniture"},
        {"piece placed twice", "{" + furni + R"(, "rooms": [{"id": 1, "furniture": [{"id": 5, "furni": 7}]},
            {"id": 2, "furniture": [{"id": 5, "furni": 7}]}]})",
         "placed twice"},
        {"door to nowhere", "{" + furni + R"(, "rooms": [{"id": 1, "furniture":
            [{"id": 5, "furni": 7, "door": {"type": "ENV", "room": 9}}]}]})",
         "unknown room"},
        {"door to a missing piece", "{" + furni + R"(, "rooms": [{"id": 1, "furniture":
            [{"id": 5, "furni": 7, "door": {"type": "ENV", "room": 1, "arriveAt": 6}}]}]})",
         "unknown piece"},
        {"unknown neighbour", R"({"rooms": [{"id": 1, "left": 4}]})", "unknown room"},
        {"unknown action name", R"({"furni": [{"id": 7, "action": "DANCE"}], "rooms": [{"id": 1}]})",
         "DANCE"},
        {"wrong type", R"({"rooms": [{"id": "one"}]})", "wrong type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            World::FromJsonText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const WorldError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
