// The demo world file: the shipped one loads, and a file that names what does not exist is refused with a
// reason instead of becoming a world with dangling doors.

#include <gtest/gtest.h>

#include <set>

#include "tests/localstack/RefusedWorlds.h"
#include "tools/localstack/World.h"

namespace {

using localstack::World;
using localstack::WorldError;

// The counts, ids and names below are pinned to the file that QM_LOCALSTACK_WORLD points at, so
// changing the demo world's gifts, room 3's monsters or the craft levels means changing this test
// as well.
TEST(LocalStackWorld, ShippedWorldHasWhatTheClientRoadNeeds) {
    const World world = World::FromFile(QM_LOCALSTACK_WORLD);
    for (uint64_t room : {1, 2, 3}) EXPECT_TRUE(world.rooms.contains(room)) << room;
    // Collecting the actions in a set folds repeated kinds together, so each action needed below
    // must occur on at least one furniture kind, however many others share it.
    std::set<int> kinds;
    for (const auto& [id, furni] : world.furni) kinds.insert(furni.furni_action());
    for (int kind : {Furni::SIT, Furni::TELEPORT, Furni::STATE, Furni::CLIMB})
        EXPECT_TRUE(kinds.contains(kind));
    EXPECT_FALSE(world.shop.empty());
    EXPECT_FALSE(world.friends.empty());
    // A fatal check, because front() on an empty list is undefined. The next check also fixes the
    // order in the file: the skin has to be the first starter piece.
    ASSERT_FALSE(world.starter.avatars.empty());
    EXPECT_EQ(world.starter.avatars.front().category().category_type(), Category::SKIN);

    EXPECT_EQ(world.idleCoin.seconds, 60);
    EXPECT_EQ(world.idleCoin.coins, 100);
    // An unset protobuf id reads as 0, so a nonzero one shows that a quest was really filled in.
    // The at() in the check after it throws if the quest's monster kind is not in the world's
    // table.
    EXPECT_NE(world.quest.log.quest().quest_id(), 0u);
    // Its monster with the kind's template name, which the quest sheet's picture is named by.
    EXPECT_EQ(world.quest.log.quest().mob().mob_path(),
              world.mobs.at(world.quest.log.quest().mob().mob_id()).path);
    EXPECT_EQ(world.gifts.size(), 2u);
    EXPECT_EQ(world.rooms.at(3).monsters.size(), 2u);
    // The refusal table below rejects 4 as a coin loot and rejects 315 as the ordinary loot, so
    // this id has to stay one that counts as a coin.
    EXPECT_EQ(world.combat.drops.coin.loot_id(), 315u);
    EXPECT_EQ(world.combat.drops.treasure.treasure_type(), Treasure::FERTILIZER);
    // The home is a greenhouse whose pot rack gives six pots, four of them planted.
    EXPECT_EQ(world.home.houseType, CreateHome::PLANT);
    // Fatal, since the next two checks index the first level.
    ASSERT_EQ(world.home.craftLevels.size(), 3u);
    EXPECT_EQ(world.home.craftLevels[0].craft().craft_effect_type(), Craft::PLANT_POT);
    EXPECT_EQ(world.home.craftLevels[0].craft_level_effect(), 6.0);
    EXPECT_EQ(world.home.pots.size(), 4u);
    // One furniture kind must have both the GREENHOUSE action and at least one state. A door
    // without states beside another piece with states leaves the flag false.
    bool greenhouseDoor = false;
    for (const auto& [id, furni] : world.furni)
        greenhouseDoor |= furni.furni_action() == Furni::GREENHOUSE && !furni.furni_states().empty();
    EXPECT_TRUE(greenhouseDoor);
    // Beside it an aquarium of swimming carp.
    ASSERT_TRUE(world.fishHome);
    EXPECT_EQ(world.fishHome->houseType, CreateHome::FISH);
    // Without this check an empty aquarium would pass, because the loop below would have nothing
    // to compare.
    ASSERT_FALSE(world.fishHome->furniture.empty());
    for (const auto& piece : world.fishHome->furniture)
        EXPECT_EQ(world.furni.at(piece.furniId).fish().fish_path(), "Fish_Carp");
}

TEST(LocalStackWorld, RefusesBrokenWorlds) {
    // Left without outer braces so that rows can splice it into a larger object. It makes kind 7
    // known, which lets the rows about doors and repeated pieces reach their own fault instead of
    // failing as unknown furniture.
    const std::string furni = R"("furni": [{"id": 7, "action": "SIT"}])";
    // A row holds a label, a world text and a fragment of the expected reason. Keep to one
    // intended fault per row, or another check may answer first. The clock row has no rooms yet
    // expects the clock's reason, so the offset has to be checked before the rooms: 2000 minutes
    // is more than the 1440 in a day. Piece 5 stands in rooms 1 and 2, so piece ids are unique
    // across the world and not just within a room. Pot 16 is the first index past the range 0 to
    // 15.
    localstacktest::ExpectEachRefused({
        {"not JSON", "{", "not JSON"},
        {"no rooms", "{" + furni + "}", "no rooms"},
        {"clock offset beyond a day", R"({"clockOffsetMinutes": 2000})", "beyond a day"},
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
        {"unknown monster kind", R"({"rooms": [{"id": 1, "monsters": [{"mob": 4}]}]})",
         "unknown monster kind"},
        {"monster kind twice", R"({"rooms": [{"id": 1}], "mobs": [{"id": 4}, {"id": 4}]})", "twice"},
        {"monster without hit points", R"({"rooms": [{"id": 1}], "mobs": [{"id": 4, "hp": 0}]})",
         "no hit points"},
        {"gift twice",
         R"({"rooms": [{"id": 1}], "gifts": [{"id": 2, "path": "Gift"}, {"id": 2, "path": "Gift"}]})",
         "gift 2 twice"},
        {"gift without template", R"({"rooms": [{"id": 1}], "gifts": [{"id": 2}]})", "no template path"},
        {"pot past the sixteenth", R"({"rooms": [{"id": 1}], "home": {"pots": [{"index": 16}]}})", "0 to 15"},
        {"pot twice", R"({"rooms": [{"id": 1}], "home": {"pots": [{"index": 3}, {"index": 3}]}})",
         "pot 3 twice"},
        {"crafting level twice", R"({"rooms": [{"id": 1}], "home": {"craftLevels":
            [{"id": 5, "craft": {"id": 1}}, {"id": 5, "craft": {"id": 2}}]}})",
         "crafting level 5 twice"},
        {"crafting level without craft", R"({"rooms": [{"id": 1}], "home": {"craftLevels": [{"id": 5}]}})",
         "has no craft"},
        {"unknown craft effect", R"({"rooms": [{"id": 1}], "home": {"craftLevels":
            [{"id": 5, "craft": {"effect": "PLANT_MAGIC"}}]}})",
         "PLANT_MAGIC"},
        {"coin loot that is no coin",
         R"({"rooms": [{"id": 1}], "combat": {"drops": {"coinLoot": {"id": 4}}}})", "no coin"},
        {"quest loot with a coin id", R"({"rooms": [{"id": 1}], "combat": {"drops":
            {"loot": {"id": 315}, "coinLoot": {"id": 315}}}})",
         "coin id"},
        {"clock that never ticks", R"({"rooms": [{"id": 1}], "combat": {"updateSeconds": 0}})", "positive"},
        {"free coins at once", R"({"rooms": [{"id": 1}], "idleCoin": {"seconds": 0}})", "positive"},
        {"quest in an unknown room", R"({"rooms": [{"id": 1}], "quest": {"id": 1, "room": 7}})",
         "unknown room 7"},
        {"quest of an unknown monster", R"({"rooms": [{"id": 1}], "quest": {"id": 1, "room": 1, "mob": 9}})",
         "unknown monster kind 9"},
        {"fish without a template", R"({"rooms": [{"id": 1}], "furni": [{"id": 7, "fish": {"id": 1}}]})",
         "no id or no path"},
        {"aquarium piece that is no fish", "{" + furni + R"(, "rooms": [{"id": 1}],
            "fishHome": {"furniture": [{"id": 5, "furni": 7}]}})",
         "is no fish"},
    });
}

}  // namespace
