// The stand-in's answers to the home editor, on the shipped world: the furniture bag, and placing, moving
// and removing furniture in the own home, each answer echoing its id and each accepted change pushed to
// everyone in the home; a clash on the same layer or a place outside the home is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalHomes : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack(); }
    // Signs in and joins the player's own home.
    std::unique_ptr<WireClient> AtHome(const std::string& token, uint64_t* homeId = nullptr) {
        auto client = std::make_unique<WireClient>(stack->GamePort());
        auto login = client->Login(token);
        EXPECT_TRUE(login && login->login().success());
        if (!login) return client;
        if (homeId) *homeId = login->login().home_id();
        auto joined = client->Join(RoomKey::HOME, login->login().home_id());
        EXPECT_TRUE(joined && joined->join_room().success());
        return client;
    }
    std::vector<Bag> FurnitureBag(WireClient& client) {
        Request request;
        request.mutable_bag_list()->set_asset_type(FURNI);
        client.Send(request);
        auto answer = client.NextOf(Response::kBagList);
        EXPECT_TRUE(answer);
        return answer ? std::vector<Bag>(answer->bag_list().bags().begin(), answer->bag_list().bags().end())
                      : std::vector<Bag>{};
    }
    static Request Equip(uint64_t bagId, int32_t x, int32_t y, int32_t z, const std::string& uuid) {
        Request request;
        auto* equip = request.mutable_furni_equip();
        equip->set_bag_id(bagId);
        equip->set_room_furni_x(x);
        equip->set_room_furni_y(y);
        equip->set_room_furni_z(z);
        equip->set_uuid(uuid);
        return request;
    }
};

TEST_F(LocalHomes, AnOwnerFurnishesTheHomeAndAVisitorSeesEachChange) {
    uint64_t homeId = 0;
    auto owner = AtHome("guest:owner", &homeId);
    const auto bag = FurnitureBag(*owner);
    ASSERT_GE(bag.size(), 2u);
    EXPECT_EQ(bag[0].bag_qty(), 0) << "one kind starts used up";
    const Bag& piece = bag[1];
    ASSERT_TRUE(piece.has_furni());
    const int32_t qty = piece.bag_qty();

    auto visitor = std::make_unique<WireClient>(stack->GamePort());
    ASSERT_TRUE(visitor->Login("guest:visitor"));
    auto joined = visitor->Join(RoomKey::HOME, homeId);
    ASSERT_TRUE(joined && joined->join_room().success());

    // Placed: the answer echoes the id with the new count; both see the new piece.
    owner->Send(Equip(piece.bag_id(), 40, -200, 4, "ABCDE"));
    auto placed = owner->NextOf(Response::kFurniEquip);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->furni_equip().can_place());
    EXPECT_EQ(placed->furni_equip().uuid(), "ABCDE");
    EXPECT_EQ(placed->furni_equip().equip_bag().bag_qty(), qty - 1);
    // The join's own furnishing came as an add too; the new piece comes alone.
    std::optional<Response> seen;
    do {
        seen = visitor->NextOf(Response::kRoomFurniAdd);
    } while (seen && seen->room_furni_add().room_furnis_size() != 1);
    ASSERT_TRUE(seen);
    const RoomFurni added = seen->room_furni_add().room_furnis(0);
    EXPECT_EQ(added.room_furni_x(), 40);
    EXPECT_EQ(added.room_furni_z(), 4);
    ASSERT_TRUE(owner->NextOf(Response::kRoomFurniAdd));

    // The same spot on the same layer is taken; outside the home is refused; a used-up kind is refused.
    const struct {
        Request request;
        const char* what;
    } refused[] = {
        {Equip(piece.bag_id(), 40, -200, 4, "FGHIJ"), "occupied"},
        {Equip(piece.bag_id(), -40, -200, 4, "KLMNO"), "outside"},
        {Equip(bag[0].bag_id(), 400, -200, 4, "PQRST"), "none left"},
    };
    for (const auto& r : refused) {
        owner->Send(r.request);
        auto answer = owner->NextOf(Response::kFurniEquip);
        ASSERT_TRUE(answer) << r.what;
        EXPECT_FALSE(answer->furni_equip().can_place()) << r.what;
        EXPECT_EQ(answer->furni_equip().uuid(), r.request.furni_equip().uuid());
    }

    // Moved, then removed: each echoed and pushed.
    Request move;
    move.mutable_furni_move()->set_room_furni_id(added.room_furni_id());
    move.mutable_furni_move()->set_room_furni_x(200);
    move.mutable_furni_move()->set_room_furni_y(-200);
    move.mutable_furni_move()->set_room_furni_z(4);
    move.mutable_furni_move()->set_uuid("MOVED");
    owner->Send(move);
    auto moved = owner->NextOf(Response::kFurniMove);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->furni_move().can_move());
    EXPECT_EQ(moved->furni_move().uuid(), "MOVED");
    auto movedSeen = visitor->NextOf(Response::kRoomFurniMove);
    ASSERT_TRUE(movedSeen);
    EXPECT_EQ(movedSeen->room_furni_move().room_furni().room_furni_x(), 200);

    Request remove;
    remove.mutable_furni_unequip()->set_room_furni_id(added.room_furni_id());
    remove.mutable_furni_unequip()->set_uuid("GONE1");
    owner->Send(remove);
    auto removed = owner->NextOf(Response::kFurniUnequip);
    ASSERT_TRUE(removed);
    EXPECT_TRUE(removed->furni_unequip().can_unplace());
    EXPECT_EQ(removed->furni_unequip().bag().bag_qty(), qty);
    ASSERT_TRUE(visitor->NextOf(Response::kRoomFurniRemove));

    // A visitor may not furnish someone else's home.
    Request visitorMove = move;
    visitorMove.mutable_furni_move()->set_uuid("NOTME");
    visitor->Send(visitorMove);
    auto notTheirs = visitor->NextOf(Response::kFurniMove);
    ASSERT_TRUE(notTheirs);
    EXPECT_FALSE(notTheirs->furni_move().can_move());
}

// The owner moves the spawn point and renames the home; the answer carries what is stored, and a spawn
// point outside the home or a visitor's change is refused with the settings unchanged.
TEST_F(LocalHomes, HomeSettingsStoreTheSpawnPointAndRefuseOutsiders) {
    uint64_t homeId = 0;
    auto owner = AtHome("settings-owner", &homeId);
    // The join itself sends the home's settings first.
    ASSERT_TRUE(owner->NextOf(Response::kHomeSetting));
    auto setting = [](int32_t x, int32_t y, const std::string& name) {
        Request request;
        auto* s = request.mutable_home_setting();
        s->set_home_name(name);
        s->set_home_spawn_x(x);
        s->set_home_spawn_y(y);
        s->set_home_lock(true);
        return request;
    };
    owner->Send(setting(100, -64, "Den"));
    auto stored = owner->NextOf(Response::kHomeSetting);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->home_setting().success());
    EXPECT_EQ(stored->home_setting().home().home_id(), homeId);
    EXPECT_EQ(stored->home_setting().home().home_name(), "Den");
    EXPECT_EQ(stored->home_setting().home().home_spawn_x(), 100);
    EXPECT_EQ(stored->home_setting().home().home_spawn_y(), -64);
    EXPECT_TRUE(stored->home_setting().home().home_lock());

    // Left of the home's first pixel column.
    owner->Send(setting(4, -64, "Elsewhere"));
    auto outside = owner->NextOf(Response::kHomeSetting);
    ASSERT_TRUE(outside);
    EXPECT_FALSE(outside->home_setting().success());
    EXPECT_EQ(outside->home_setting().home().home_name(), "Den");
    EXPECT_EQ(outside->home_setting().home().home_spawn_x(), 100);

    auto visitor = std::make_unique<WireClient>(stack->GamePort());
    ASSERT_TRUE(visitor->Login("settings-visitor"));
    ASSERT_TRUE(visitor->Join(RoomKey::HOME, homeId));
    auto joined = visitor->NextOf(Response::kHomeSetting);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->home_setting().home().home_spawn_x(), 100);
    visitor->Send(setting(200, -64, "Mine now"));
    auto refused = visitor->NextOf(Response::kHomeSetting);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->home_setting().success());
    EXPECT_FALSE(refused->home_setting().has_home());
}

// A home name is refused as invalid when empty, longer than 24 characters or holding a control character;
// the settings stay as they were. Letters beyond ASCII count once each.
TEST_F(LocalHomes, HomeSettingsRefuseNamesThatAreEmptyOverLongOrControlCharacters) {
    uint64_t homeId = 0;
    auto owner = AtHome("settings-names", &homeId);
    ASSERT_TRUE(owner->NextOf(Response::kHomeSetting));
    auto rename = [&owner](const std::string& name) {
        Request request;
        auto* s = request.mutable_home_setting();
        s->set_home_name(name);
        s->set_home_spawn_x(100);
        s->set_home_spawn_y(-64);
        owner->Send(request);
        return owner->NextOf(Response::kHomeSetting);
    };
    auto kept = rename("Den");
    ASSERT_TRUE(kept && kept->home_setting().success());
    struct Case {
        std::string name;
        bool accepted;
    };
    std::string accented;
    for (int i = 0; i < 24; ++i) accented += "\xC3\xA9";  // 24 two-byte letters: 48 bytes, 24 characters
    for (const Case& c : {Case{"", false}, Case{std::string(25, 'a'), false}, Case{"Tab\tHouse", false},
                          Case{"Bell\x7F", false}, Case{std::string(24, 'a'), true}, Case{accented, true}}) {
        SCOPED_TRACE(c.name);
        auto answer = rename(c.name);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->home_setting().success(), c.accepted);
        EXPECT_EQ(answer->home_setting().error(), c.accepted ? NONE : NAME_INVALID);
        EXPECT_EQ(answer->home_setting().home().home_name(),
                  c.accepted ? c.name : kept->home_setting().home().home_name());
        if (c.accepted) kept = answer;
    }
}

}  // namespace
