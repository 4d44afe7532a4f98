// What the stand-in pays and where it puts arriving players, in process on the shipped world with its clock
// stepped by the test: coin drops and treasures pay only as dropped, once each, to the fighter they were
// dropped for; a purchase of fewer than one is refused as the client reads a refusal and buys nothing; a
// client's text that is not UTF-8 is kept without a fault; and players and the crowd arriving in one room
// stand apart.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/localstack/Crowd.h"
#include "tools/localstack/Lobby.h"
#include "tools/localstack/World.h"

namespace {

using namespace localstack;

constexpr uint64_t kWoods = 3;  // its entry is at x 720 on row 960
// The ids under which the felled monster's coins and treasure are picked up. The tables below ask
// for each of them before anything has dropped, then by the wrong player, then twice by the right
// one.
constexpr uint64_t kCoinLoot = 315;
constexpr uint64_t kTreasure = 901;

// The shipped world with the woods' one monster standing at the entry, where the fighter arrives.
World WoodsWithAMonsterAtTheEntry() {
    std::ifstream file(QM_LOCALSTACK_WORLD);
    // The world is patched as parsed JSON and then goes through World's own reader as text, so the
    // changed room is read like any other. The assignment replaces the room's whole monster list,
    // which leaves one monster as the only source of drops in the woods. The inner pairs become
    // one object and the braces around it an array of one.
    nlohmann::json root = nlohmann::json::parse(file);
    for (auto& room : root["rooms"])
        if (room["id"] == kWoods)
            room["monsters"] = {{{"mob", 1}, {"x", 720}, {"y", 960}, {"facing", "RIGHT"}}};
    return World::FromJsonText(root.dump());
}

// Talks to the lobby directly, with no socket and no process. Handle returns the messages for all
// connections at once, so an answer can be examined as soon as the call returns, and time moves
// only where a test calls Tick.
class Payouts : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so each one begins with a fresh lobby, and
    // coins or drops from one test cannot reach another.
    Payouts() : lobby(WoodsWithAMonsterAtTheEntry(), "1.0", [](const std::string&) {}) {}

    struct Player {
        ConnectionId id = 0;
        Response login;
    };
    // Opens a connection and keeps the login answer, from which tests read the user and home ids.
    // A failed login is reported by EXPECT, since ASSERT cannot be used in a function that returns
    // a value; the test then goes on with whatever answer it has.
    Player SignIn(const std::string& token) {
        Player player{lobby.Open(), {}};
        Request login;
        login.mutable_login()->set_firebase_id_token(token);
        for (auto& r : Mine(player.id, lobby.Handle(player.id, login)))
            if (r.has_login()) player.login = r;
        EXPECT_TRUE(player.login.login().success());
        return player;
    }
    // Returns what the joiner itself is sent; Standing reads the places of everybody in the room
    // out of it.
    std::vector<Response> Join(const Player& player, RoomKey::RoomType type, uint64_t id) {
        Request join;
        join.mutable_join_room()->mutable_room_key()->set_room_type(type);
        join.mutable_join_room()->mutable_room_key()->set_id(id);
        return Mine(player.id, lobby.Handle(player.id, join));
    }
    // The callback fills in an empty request, which is handled at once. What other connections are
    // sent in consequence is left out of the result.
    template <typename Fill>
    std::vector<Response> Ask(const Player& player, Fill fill) {
        Request request;
        fill(request);
        return Mine(player.id, lobby.Handle(player.id, request));
    }
    // Copies the messages in their order, so the result stays valid after the lobby's list, often
    // a temporary, is gone.
    static std::vector<Response> Mine(ConnectionId id, const std::vector<Outgoing>& out) {
        std::vector<Response> mine;
        for (const auto& o : out)
            if (o.to == id) mine.push_back(o.response);
        return mine;
    }
    // Gives the first answer of the kind, or null if there is none. The pointer leads into the
    // given vector, so callers keep that vector in a local for as long as they use the answer.
    static const Response* Find(const std::vector<Response>& said, Response::PayloadCase kind) {
        for (const auto& r : said)
            if (r.payload_case() == kind) return &r;
        return nullptr;
    }
    int32_t Coins(const Player& player) {
        // The pot seed's refusal tells the balance without changing it.
        const auto said = Ask(player, [](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(-1); });
        // A balance of -1 stands for a missing answer.
        const Response* answer = Find(said, Response::kPotSeedBuy);
        return answer ? answer->pot_seed_buy().user_coin() : -1;
    }

    Lobby lobby;
};

TEST_F(Payouts, CoinsAndTreasuresPayOnlyAsDroppedOnceEachToTheFighter) {
    // The order of arrival matters: the first to come is placed on the entry itself, where the
    // monster stands, and the next one beside it. With the two joins swapped, the bystander would
    // be the one in the monster's place.
    const Player fighter = SignIn("guest:fighter");
    Join(fighter, RoomKey::ENV, kWoods);
    const Player bystander = SignIn("guest:bystander");
    Join(bystander, RoomKey::ENV, kWoods);

    // One pick-up and its expected outcome: who asks, whether for a treasure or for coins, under
    // which id, and whether it pays.
    struct Row {
        const char* what;
        const Player* who;
        bool treasure;
        uint64_t id;
        bool pays;
    };
    const auto pick = [&](const Row& row) {
        return Ask(*row.who, [&](Request& r) {
            if (row.treasure) {
                r.mutable_mob_treasure()->set_treasure_id(row.id);
            } else {
                r.mutable_mob_loot_coin()->set_loot_id(row.id);
                // The uuid is the same for each coin pick, so picking the dropped coins again
                // repeats the paid request exactly and still has to pay nothing.
                r.mutable_mob_loot_coin()->set_uuid("key-1");
            }
        });
    };
    // Reads the balance on both sides of the pick. With 100 coins before, a paid coin pick must
    // show 105 in its answer and in the balance; a paid treasure must bring a fertilizer answer
    // and leave the 100 alone; a pick that does not pay must bring neither answer.
    const auto check = [&](const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            const int32_t before = Coins(*row.who);
            const auto said = pick(row);
            const Response* coin = Find(said, Response::kMobLootCoin);
            const Response* dose = Find(said, Response::kUserFertilizer);
            EXPECT_EQ(coin != nullptr, row.pays && !row.treasure);
            EXPECT_EQ(dose != nullptr, row.pays && row.treasure);
            EXPECT_EQ(Coins(*row.who), before + (row.pays && !row.treasure ? 5 : 0));
            if (coin) {
                EXPECT_EQ(coin->mob_loot_coin().user_coin(), before + 5);
            }
        }
    };
    check({
        {"a coin loot nothing dropped", &fighter, false, kCoinLoot, false},
        {"a treasure nothing dropped", &fighter, true, kTreasure, false},
    });

    // The fighter stands in the monster's reach and fells it; the bystander stands apart.
    bool dropped = false;
    // No request is sent here: the monster has to fall by the ticks alone. The loop ends after the
    // first tick that sends the fighter a drop and gives up after 300 ticks of 0.1, which is 30
    // seconds of the lobby's time.
    for (int tick = 0; tick < 300 && !dropped; ++tick)
        for (const auto& o : lobby.Tick(0.1)) dropped |= o.to == fighter.id && o.response.has_mob_drop();
    ASSERT_TRUE(dropped);
    // Asks with pot index -1, as Coins does, to read the fertilizer balance before the second
    // table.
    const auto doses = Ask(fighter, [](Request& r) { r.mutable_pot_fertilizer()->set_pot_index(-1); });
    ASSERT_TRUE(Find(doses, Response::kPotFertilizer));
    const int32_t fertilizer = Find(doses, Response::kPotFertilizer)->pot_fertilizer().user_fertilizer();

    // The rows depend on their order. The wrong picks come first, so the paid rows after them also
    // show that a stranger's pick or a wrong id does not use the drop up. Each repeat follows its
    // paid pick directly.
    check({
        {"the fighter's coins picked by another", &bystander, false, kCoinLoot, false},
        {"the fighter's treasure picked by another", &bystander, true, kTreasure, false},
        {"a coin loot of another kind", &fighter, false, 77, false},
        {"a treasure of another kind", &fighter, true, 77, false},
        {"the dropped coins", &fighter, false, kCoinLoot, true},
        {"the dropped coins again", &fighter, false, kCoinLoot, false},
        {"the dropped treasure", &fighter, true, kTreasure, true},
        {"the dropped treasure again", &fighter, true, kTreasure, false},
    });
    const auto after = Ask(fighter, [](Request& r) { r.mutable_pot_fertilizer()->set_pot_index(-1); });
    ASSERT_TRUE(Find(after, Response::kPotFertilizer));
    // One dose more over all eight rows: the single treasure paid once, and none of the other
    // picks added any.
    EXPECT_EQ(Find(after, Response::kPotFertilizer)->pot_fertilizer().user_fertilizer(), fertilizer + 1);
}

TEST_F(Payouts, APurchaseOfFewerThanOneIsRefusedAndBuysNothing) {
    const Player buyer = SignIn("guest:counter");
    Request list;
    list.mutable_shop_list()->set_asset_type(AVATAR);
    list.mutable_shop_list()->set_category_id(4);
    const auto offers = Mine(buyer.id, lobby.Handle(buyer.id, list));
    ASSERT_FALSE(offers.empty());
    ASSERT_GT(offers[0].shop_list().shops_size(), 0);
    // The top is whatever the list offers first, so its offer and item ids are read from the
    // answer, while the lamp's are fixed.
    const uint64_t topOffer = offers[0].shop_list().shops(0).shop_id();
    const uint64_t top = offers[0].shop_list().shops(0).avatar().avatar_id();
    constexpr uint64_t kLampOffer = 2, kLamp = 106;

    // How many of an item the buyer's bag holds: 0 when the bag has no entry for it, and -1 when
    // no bag list came back, so a missing answer is not taken for an empty bag.
    const auto held = [&](AssetType type, uint64_t id) {
        const auto said = Ask(buyer, [&](Request& r) { r.mutable_bag_list()->set_asset_type(type); });
        const Response* bags = Find(said, Response::kBagList);
        if (!bags) return -1;
        for (const auto& bag : bags->bag_list().bags())
            if (bag.bag_id() == id) return bag.bag_qty();
        return 0;
    };
    struct Row {
        const char* what;
        uint64_t offer;
        AssetType type;
        uint64_t item;
        int32_t count;
    };
    // A negative count is the telling case: at 120 coins a lamp, minus five would cost -600, and
    // charging that would add coins. INT32_MIN is the extreme, since its negation does not fit in
    // 32 bits and neither does its product with such a price.
    const std::vector<Row> rows = {
        {"no lamps", kLampOffer, FURNI, kLamp, 0},
        {"minus five lamps", kLampOffer, FURNI, kLamp, -5},
        {"the fewest lamps", kLampOffer, FURNI, kLamp, INT32_MIN},
        {"no tops", topOffer, AVATAR, top, 0},
        {"minus two tops", topOffer, AVATAR, top, -2},
        {"the fewest tops", topOffer, AVATAR, top, INT32_MIN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Coins and stock are taken afresh for each row, so a row that did change something is
        // named by its own trace and does not upset the rows after it.
        const int32_t coins = Coins(buyer);
        const int32_t before = held(row.type, row.item);
        const auto said = Ask(buyer, [&](Request& r) {
            r.mutable_shop_buy()->set_shop_id(row.offer);
            r.mutable_shop_buy()->set_transact_qty(row.count);
        });
        const Response* answer = Find(said, Response::kShopBuy);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->shop_buy().success());
        EXPECT_EQ(answer->shop_buy().error(), UNEXPECTED);
        // A refusal also has to carry the true balance, not zero or a computed one.
        EXPECT_EQ(answer->shop_buy().currency_post_balance(), coins);
        EXPECT_EQ(Coins(buyer), coins);
        EXPECT_EQ(held(row.type, row.item), before);
    }
    // One of each still buys.
    for (const uint64_t offer : {kLampOffer, topOffer}) {
        // With a count of one the same offers go through, so the refusals above came from the
        // count and not from the offer or a lack of coins.
        const auto said = Ask(buyer, [&](Request& r) {
            r.mutable_shop_buy()->set_shop_id(offer);
            r.mutable_shop_buy()->set_transact_qty(1);
        });
        ASSERT_TRUE(Find(said, Response::kShopBuy));
        EXPECT_TRUE(Find(said, Response::kShopBuy)->shop_buy().success());
    }
    EXPECT_EQ(held(AVATAR, top), 1);
}

// Where everybody in the room stands, from what a newcomer's join shows.
std::map<uint64_t, AvatarState> Standing(const std::vector<Response>& joined) {
    std::map<uint64_t, AvatarState> where;
    // A message without a user_add yields protobuf's empty default, so the loop needs no check of
    // the kind. If a user appears twice, the later state stands.
    for (const auto& r : joined)
        for (const auto& state : r.user_add().avatar_states()) where[state.user_id()] = state;
    return where;
}

// Compares each pair once. Two users collide only when both distances are under 64: on one row, x
// 720 and 784 pass while 720 and 783 fail, and users on rows 64 or more apart may share an x.
void ExpectApart(const std::map<uint64_t, AvatarState>& where) {
    for (auto a = where.begin(); a != where.end(); ++a)
        for (auto b = std::next(a); b != where.end(); ++b) {
            const bool sameRow = std::abs(a->second.position_y() - b->second.position_y()) < 64;
            EXPECT_FALSE(sameRow && std::abs(a->second.position_x() - b->second.position_x()) < 64)
                << "users " << a->first << " and " << b->first << " at " << a->second.position_x() << " and "
                << b->second.position_x();
        }
}

TEST_F(Payouts, AHomeNameThatIsNotUtf8IsKeptWithoutAFault) {
    const Player owner = SignIn("guest:odd-name");
    Join(owner, RoomKey::HOME, owner.login.login().home_id());
    const auto said = Ask(owner, [](Request& r) {
        // Neither byte is valid UTF-8 here: e9 opens a three-byte sequence but a space follows it,
        // and ff never occurs in UTF-8 at all.
        r.mutable_home_setting()->set_home_name("Caf\xe9 \xff");
        r.mutable_home_setting()->set_home_spawn_x(300);
        r.mutable_home_setting()->set_home_spawn_y(-64);
    });
    ASSERT_TRUE(Find(said, Response::kHomeSetting));
    EXPECT_TRUE(Find(said, Response::kHomeSetting)->home_setting().success());
    // The next change is kept as well.
    const auto seeded = Ask(owner, [](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(4); });
    ASSERT_TRUE(Find(seeded, Response::kPotSeedBuy));
    EXPECT_EQ(Find(seeded, Response::kPotSeedBuy)->pot_seed_buy().error(), NONE);
}

TEST_F(Payouts, PlayersArrivingInOneRoomStandApartNearItsEntry) {
    std::vector<Player> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(SignIn("guest:arrival-" + std::to_string(i)));
        Join(players.back(), RoomKey::ENV, kWoods);
    }
    // The sixth arrival is the observer: its join shows the five before it and itself, hence the
    // six places.
    const Player last = SignIn("guest:arrival-last");
    const auto where = Standing(Join(last, RoomKey::ENV, kWoods));
    ASSERT_EQ(where.size(), 6u);
    ExpectApart(where);
    // Near the entry: within a few places of it, and the first one on it.
    for (const auto& [user, state] : where) {
        // Four places of 64 make 256, so x may run from 464 to 976.
        EXPECT_LE(std::abs(state.position_x() - 720), 4 * 64) << user;
        EXPECT_EQ(state.position_y(), 960) << user;
    }
    EXPECT_EQ(where.at(players[0].login.login().user().user_id()).position_x(), 720);
    // One who leaves and comes back takes a free place again, not the one another took meanwhile.
    Join(players[0], RoomKey::ENV, 1);
    // Going to another room and back makes the first player an arrival again. The answer to its
    // return shows the whole room, so its new place is checked against the five who stayed.
    ExpectApart(Standing(Join(players[0], RoomKey::ENV, kWoods)));
}

// No tick is run between Start and the watcher's join, so the crowd must already be standing in
// the room when Start returns. The seven are its six members and the watcher.
TEST_F(Payouts, TheCrowdArrivesApartToo) {
    Crowd crowd(lobby, {6, kWoods}, 3);
    crowd.Start();
    const Player watcher = SignIn("guest:crowd-watcher");
    const auto where = Standing(Join(watcher, RoomKey::ENV, kWoods));
    ASSERT_EQ(where.size(), 7u);
    ExpectApart(where);
}

}  // namespace
