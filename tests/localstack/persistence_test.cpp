// What the real stack process keeps in its accounts file across a restart: a run of purchases and
// placements killed at any moment comes back as one whole prefix of the run, every answered change in it;
// what a player has (a top bought and not worn, the tutorial, the home's settings, a planted pot, a friend
// request) is there after a restart; and a file of the accounts-only layout is brought up in place while
// one of a later layout is moved aside, each with one line.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/foundation/TempFolder.h"
#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

constexpr uint64_t kLampOffer = 2;  // the shipped shop's table lamp, 120 coins
// The item that the offer puts in the bag, and the piece that stands in the home once it is
// placed.
constexpr uint64_t kLamp = 106;
constexpr int32_t kLampPrice = 120;

// Reads byte for byte, as it serves for logs and also for comparing database files. A file that
// cannot be opened gives an empty string.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Moves on by one character after each find, so overlapping matches count too; the tests use it to
// tell a line logged once from one logged twice.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The stack processes this test started: its own children running the stack's executable.
std::vector<pid_t> StackChildren() {
    std::vector<pid_t> found;
    // The exe links under /proc hold resolved paths, so the expected path is resolved as well
    // before the two are compared.
    const fs::path exe = fs::canonical(QM_LOCALSTACK_EXE);
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only the folders named by a number are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The process name stands in parentheses and may itself hold spaces or a closing one, so
        // the fields are read from after the last: in "42 (a) b) S 7" the rest is "S 7", state S
        // and parent 7. A process that ended since the listing gives an empty line and is passed
        // over.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        std::error_code ec;
        // Asking for this process as the parent keeps out stacks started by other tests running at
        // the same time. A killed child stays listed as a zombie until it is waited for, hence the
        // state check. An unreadable link gives an empty path, which does not match.
        if (parent == ::getpid() && state != 'Z' && fs::read_symlink(entry.path() / "exe", ec) == exe)
            found.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return found;
}

// Each test has a temporary folder of its own. All its starts share one state folder, which is
// what makes a second start a restart, while each start writes its own log.
class LocalStackKeeps : public ::testing::Test {
protected:
    // Counts the run up before the process starts, so Log reads the log of the run just started,
    // even in the failure message here. Extra arguments go after the common ones.
    std::unique_ptr<StackProcess> Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--content", "/nonexistent/quillmoor-content", "--state",
                                      State().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto stack = std::make_unique<StackProcess>(args, LogPath(++runs).string());
        EXPECT_TRUE(stack->Started()) << stack->Line() << Log();
        return stack;
    }
    // With a file for each run, a line counted in a log was written by that start and not left
    // over from an earlier one.
    fs::path LogPath(int run) const { return temp.Path() / ("stack-" + std::to_string(run) + ".log"); }
    std::string Log() const { return Contents(LogPath(runs)); }
    fs::path State() const { return temp.Path() / "state"; }

    static std::optional<Response> Ask(WireClient& client, const Request& request,
                                       Response::PayloadCase kind) {
        client.Send(request);
        return client.NextOf(kind);
    }
    // Returns 0 when the bag has no such entry and -1 when no list came, so that a lost answer
    // cannot pass for an empty bag.
    static int32_t BagCount(WireClient& client, AssetType type, uint64_t bagId) {
        Request request;
        request.mutable_bag_list()->set_asset_type(type);
        const auto bags = Ask(client, request, Response::kBagList);
        EXPECT_TRUE(bags);
        if (!bags) return -1;
        for (const auto& bag : bags->bag_list().bags())
            if (bag.bag_id() == bagId) return bag.bag_qty();
        return 0;
    }
    static Request Buy(uint64_t shopId) {
        Request request;
        request.mutable_shop_buy()->set_shop_id(shopId);
        request.mutable_shop_buy()->set_transact_qty(1);
        return request;
    }
    // Only the layer varies between placements: it gives the uuid, such as "z110", and lets
    // PlacedLamps tell afterwards which of the requests were kept.
    static Request Place(int32_t z) {
        Request request;
        auto* equip = request.mutable_furni_equip();
        equip->set_bag_id(kLamp);
        equip->set_room_furni_x(40);
        equip->set_room_furni_y(-200);
        equip->set_room_furni_z(z);
        equip->set_uuid("z" + std::to_string(z));
        return request;
    }
    // The lamps the editor placed in the joined home, by layer (the home's own pieces stand below 100).
    static std::set<int32_t> PlacedLamps(WireClient& client, uint64_t homeId) {
        // The pieces of a home are sent on joining it, so the client joins here to get the list
        // and is left standing in that home.
        std::set<int32_t> layers;
        const auto joined = client.Join(RoomKey::HOME, homeId);
        EXPECT_TRUE(joined && joined->join_room().success());
        const auto pieces = client.NextOf(Response::kRoomFurniAdd);
        EXPECT_TRUE(pieces);
        if (!pieces) return layers;
        for (const auto& piece : pieces->room_furni_add().room_furnis())
            if (piece.furni().furni_id() == kLamp && piece.room_furni_z() >= 100)
                layers.insert(piece.room_furni_z());
        return layers;
    }

    testing_support::TempFolder temp;
    int runs = 0;
};

// Takes a baseline from a clean run, then repeats burst, kill and restart on the same state. After
// each restart coins, bag and home must agree on one point in the burst; a purchase kept in part,
// such as coins gone without the lamp, fits none.
TEST_F(LocalStackKeeps, AKilledRunComesBackAsAWholePrefixWithEveryAnsweredChange) {
    const std::string token = "guest:kept-through-kills";
    int32_t coins = 0, lamps = 0;
    std::set<int32_t> placed;
    uint64_t homeId = 0;
    {
        auto stack = Start();
        WireClient client(stack->GamePort());
        const auto login = client.Login(token);
        ASSERT_TRUE(login && login->login().success());
        coins = login->login().user_coin();
        homeId = login->login().home_id();
        lamps = BagCount(client, FURNI, kLamp);
        ASSERT_GT(lamps, 0);
        // A zero from Stop marks an orderly end, so the baseline does not depend on how a kill is
        // survived.
        EXPECT_EQ(stack->Stop(), 0);
    }
    // Each round sends buy, place, buy, place, ... at once and is killed after `answered` answers, while the
    // rest are being handled and written.
    constexpr int kBurst = 6;
    for (const int answered : {1, 2, 3, 5}) {
        SCOPED_TRACE("killed after " + std::to_string(answered) + " answers");
        // Gives each round layers of its own: they begin at 110, 120, 130 and 150, and a round
        // uses at most three. A lamp found later can therefore belong to one round only.
        const int32_t firstLayer = 100 + 10 * answered;
        {
            auto stack = Start();
            ASSERT_TRUE(stack->Started());
            WireClient client(stack->GamePort());
            ASSERT_TRUE(client.Login(token));
            ASSERT_TRUE(client.Join(RoomKey::HOME, homeId));
            // All six go out without waiting for an answer: even steps buy, odd steps place, on
            // the first layer plus 0, 1 and 2. Each placement follows a purchase, so the bag does
            // not run out.
            for (int i = 0; i < kBurst; ++i)
                client.Send(i % 2 == 0 ? Buy(kLampOffer) : Place(firstLayer + i / 2));
            int heard = 0;
            // Counts only the answers to purchases and placements and reads past whatever else the
            // room sends. Each counted answer must be a success, since it is held against the kept
            // state below.
            while (heard < answered) {
                const auto next = client.Next();
                ASSERT_TRUE(next) << "an answer is missing";
                if (next->has_shop_buy()) {
                    ASSERT_TRUE(next->shop_buy().success());
                    ++heard;
                }
                if (next->has_furni_equip()) {
                    ASSERT_TRUE(next->furni_equip().can_place());
                    ++heard;
                }
            }
            // The pid is looked up so that the signal goes to the stack itself; exactly one child
            // must be found, or the kill could hit the wrong one. SIGKILL cannot be caught, so the
            // process has no chance to finish its writing.
            const auto children = StackChildren();
            ASSERT_EQ(children.size(), 1u);
            ASSERT_EQ(::kill(children[0], SIGKILL), 0);
        }
        auto stack = Start();
        ASSERT_TRUE(stack->Started());
        // A file moved aside gets "unreadable" in its name. Its absence from the log shows that
        // the stack went on with the same file after the kill.
        EXPECT_EQ(Log().find("unreadable"), std::string::npos) << Log();
        WireClient client(stack->GamePort());
        const auto login = client.Login(token);
        ASSERT_TRUE(login && login->login().success());
        const int32_t coinsNow = login->login().user_coin();
        const int32_t lampsNow = BagCount(client, FURNI, kLamp);
        const std::set<int32_t> placedNow = PlacedLamps(client, homeId);
        // Some prefix of the burst, at least as long as what was answered, and nothing else.
        int prefix = -1;
        // A prefix of p steps holds (p + 1) / 2 purchases and p / 2 placements. For p = 3 that is
        // two bought and one placed: 240 coins fewer, one lamp more in the bag and one new layer.
        // The search begins at the number of answers heard, so a state that lost an answered
        // change matches nothing and prefix stays -1.
        for (int p = answered; p <= kBurst && prefix < 0; ++p) {
            const int bought = (p + 1) / 2, put = p / 2;
            std::set<int32_t> expected = placed;
            for (int k = 0; k < put; ++k) expected.insert(firstLayer + k);
            if (coinsNow == coins - bought * kLampPrice && lampsNow == lamps + bought - put &&
                placedNow == expected)
                prefix = p;
        }
        ASSERT_GE(prefix, answered) << "coins " << coinsNow << " (were " << coins << "), lamps in the bag "
                                    << lampsNow << " (were " << lamps << "), placed " << placedNow.size()
                                    << " (were " << placed.size() << ")";
        // The next round starts from what was really kept, because the kill decides how much of
        // the unanswered rest survives.
        coins = coinsNow;
        lamps = lampsNow;
        placed = placedNow;
        EXPECT_EQ(stack->Stop(), 0);
    }
}

TEST_F(LocalStackKeeps, WhatAPlayerHasIsThereAfterARestart) {
    const std::string token = "guest:has-things";
    // These ids are learned in the first run and looked up again in the second, so they live
    // outside its block, whose end takes the first stack and its clients away.
    uint64_t topShop = 0, top = 0, homeId = 0, newHome = 0, newHomeDoor = 0;
    std::set<uint64_t> newHomePieces;
    {
        // The shipped world: the tutorials start undone.
        auto stack = Start({"--world", QM_LOCALSTACK_WORLD});
        WireClient client(stack->GamePort());
        const auto login = client.Login(token);
        ASSERT_TRUE(login && login->login().success());
        EXPECT_FALSE(login->login().user_tutorial_basic());
        homeId = login->login().home_id();
        WireClient other(stack->GamePort());
        const auto friendLogin = other.Login("guest:has-a-friend");
        ASSERT_TRUE(friendLogin);

        // A top bought and not worn.
        Request list;
        list.mutable_shop_list()->set_asset_type(AVATAR);
        list.mutable_shop_list()->set_category_id(4);
        const auto offers = Ask(client, list, Response::kShopList);
        ASSERT_TRUE(offers && offers->shop_list().shops_size() > 0);
        topShop = offers->shop_list().shops(0).shop_id();
        top = offers->shop_list().shops(0).avatar().avatar_id();
        const auto bought = Ask(client, Buy(topShop), Response::kShopBuy);
        ASSERT_TRUE(bought && bought->shop_buy().success());
        EXPECT_EQ(BagCount(client, AVATAR, top), 1);

        // A tutorial step reported and the basic tutorial finished; the quest tutorial left at a step.
        Request step;
        // Nothing is awaited for this report. Its trace is the step number 7, which the second run
        // has to name in its log.
        step.mutable_analytics()->set_analytics_type(Request::Analytics::TUTORIAL_QUEST);
        step.mutable_analytics()->set_analytics_item_id(7);
        step.mutable_analytics()->set_analytics_item_name("T7_SomewhereInTheQuest");
        client.Send(step);
        Request done;
        // Only the basic tutorial is finished; the quest one must still read as undone after the
        // restart.
        done.mutable_tutorial_complete()->set_basic(true);
        const auto finished = Ask(client, done, Response::kTutorialComplete);
        ASSERT_TRUE(finished && finished->tutorial_complete().user_tutorial_basic());

        // The home renamed and locked, a seed in an empty pot, a friend asked.
        ASSERT_TRUE(client.Join(RoomKey::HOME, homeId));
        Request setting;
        setting.mutable_home_setting()->set_home_name("Kept Cottage");
        setting.mutable_home_setting()->set_home_lock(true);
        setting.mutable_home_setting()->set_home_spawn_x(300);
        setting.mutable_home_setting()->set_home_spawn_y(-64);
        const auto set = Ask(client, setting, Response::kHomeSetting);
        ASSERT_TRUE(set && set->home_setting().success());
        Request seed;
        seed.mutable_pot_seed_buy()->set_pot_index(4);
        const auto planted = Ask(client, seed, Response::kPotSeedBuy);
        ASSERT_TRUE(planted && planted->pot_seed_buy().error() == NONE);
        Request ask;
        // The request is made from this side and later checked from the other player's, where it
        // must show as inbound.
        ask.mutable_friend_add()->set_friend_user_id(friendLogin->login().user().user_id());
        client.Send(ask);
        ASSERT_TRUE(client.NextOf(Response::kFriendAdd));

        // A home bought: it stands with the ordinary home's pieces and door, or the client would wait for
        // them.
        Request home;
        home.mutable_create_home_buy()->set_create_home_id(1);
        const auto boughtHome = Ask(client, home, Response::kCreateHomeBuy);
        ASSERT_TRUE(boughtHome && boughtHome->create_home_buy().success());
        newHome = boughtHome->create_home_buy().home_id();
        ASSERT_TRUE(client.Join(RoomKey::HOME, newHome));
        const auto pieces = client.NextOf(Response::kRoomFurniAdd);
        ASSERT_TRUE(pieces);
        // Remembers the id of each piece and which one is the door: the restart has to bring back
        // the same ids, and the door is used by its id.
        for (const auto& piece : pieces->room_furni_add().room_furnis()) {
            newHomePieces.insert(piece.room_furni_id());
            if (piece.furni().category().category_type() == Category::DOOR)
                newHomeDoor = piece.room_furni_id();
        }
        EXPECT_EQ(newHomePieces.size(), 4u);
        ASSERT_NE(newHomeDoor, 0u);
        EXPECT_EQ(stack->Stop(), 0);
    }

    auto stack = Start({"--world", QM_LOCALSTACK_WORLD});
    WireClient client(stack->GamePort());
    const auto login = client.Login(token);
    ASSERT_TRUE(login && login->login().success());
    EXPECT_TRUE(login->login().user_tutorial_basic());
    EXPECT_FALSE(login->login().user_tutorial_quest());
    // Log now reads the second run's file, so this line was written after the restart, from the
    // step kept by the first run.
    EXPECT_EQ(Count(Log(), "left the quest tutorial at step 7"), 1) << Log();
    // The top is in the bag, once, and not worn.
    EXPECT_EQ(BagCount(client, AVATAR, top), 1);
    // Having the top in the bag is not enough: it must not have been put on by the restart either.
    for (const auto& worn : login->login().user().avatars()) EXPECT_NE(worn.avatar_id(), top);
    const auto joined = client.Join(RoomKey::HOME, homeId);
    ASSERT_TRUE(joined && joined->join_room().success());
    EXPECT_EQ(joined->join_room().room_model().room_name(), "Kept Cottage");
    const auto pots = client.NextOf(Response::kPotAdd);
    ASSERT_TRUE(pots);
    bool seeded = false;
    // The pot and its plant are matched together, so a carrot in another pot or an empty pot 4
    // does not count.
    for (const auto& pot : pots->pot_add().pots())
        seeded |= pot.pot_index() == 4 && pot.plant().plant_name() == "Carrot";
    EXPECT_TRUE(seeded);
    // The asked player signs in again to look, since the inbound mark stands in that player's
    // list.
    WireClient other(stack->GamePort());
    ASSERT_TRUE(other.Login("guest:has-a-friend"));
    Request friends;
    friends.mutable_friend_list_setting()->set_friend_list_type(FRIEND);
    const auto list = Ask(other, friends, Response::kFriendList);
    ASSERT_TRUE(list);
    bool asked = false;
    for (const auto& entry : list->friend_list().friends())
        asked |= entry.user().user_id() == login->login().user().user_id() && entry.inbound_friend_request();
    EXPECT_TRUE(asked);
    // The bought home comes back with the same pieces, and its door still leads out.
    ASSERT_TRUE(client.Join(RoomKey::HOME, newHome));
    const auto pieces = client.NextOf(Response::kRoomFurniAdd);
    ASSERT_TRUE(pieces);
    std::set<uint64_t> kept;
    for (const auto& piece : pieces->room_furni_add().room_furnis()) kept.insert(piece.room_furni_id());
    // Equal sets mean that no piece was lost, added or given a new id.
    EXPECT_EQ(kept, newHomePieces);
    Request door;
    // Using the door must lead to a room of type ENV, which shows that the door came back working
    // and not just as furniture.
    door.mutable_action()->set_room_furni_id(newHomeDoor);
    const auto out = Ask(client, door, Response::kTeleport);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->teleport().dest_room_key().room_type(), RoomKey::ENV);
}

// Goes through three starts on one file: the first brings the old layout up, the second finds
// nothing to do, and the third meets a version number raised by hand.
TEST_F(LocalStackKeeps, AnOlderFileIsBroughtUpAndALaterOneMovedAsideWithOneLine) {
    // The folder is made here because the database is written before any stack has run.
    fs::create_directories(State());
    const fs::path file = State() / "accounts.sqlite";
    // The accounts-only layout of the first stacks, with one player in it.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // The row gives user 1234 home 5050, 777 coins, 12 cash and 3 craft tokens. No
        // user_version is set, so it keeps SQLite's default of 0.
        EXPECT_EQ(
            sqlite3_exec(db,
                         "CREATE TABLE accounts (user_id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE,"
                         " name TEXT NOT NULL, gender INTEGER NOT NULL, looks BLOB NOT NULL,"
                         " home_id INTEGER NOT NULL UNIQUE, coin INTEGER NOT NULL, cash INTEGER NOT NULL,"
                         " craft_token INTEGER NOT NULL);"
                         "INSERT INTO accounts VALUES (1234, 'guest:from-before', 'Old Timer', 0, x'', 5050,"
                         " 777, 12, 3);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        // The handle is closed before the stack starts, so no connection of the test's own stands
        // in its way.
        sqlite3_close(db);
    }
    {
        auto stack = Start();
        WireClient client(stack->GamePort());
        const auto login = client.Login("guest:from-before");
        ASSERT_TRUE(login && login->login().success());
        EXPECT_EQ(login->login().user().user_id(), 1234u);
        // The id and the coins are those of the inserted row, so the player was carried over and
        // not created anew at login.
        EXPECT_EQ(login->login().user_coin(), 777);
        EXPECT_EQ(stack->Stop(), 0);
        EXPECT_EQ(Count(Log(), "brought up to layout"), 1) << Log();
        EXPECT_EQ(Log().find("unreadable"), std::string::npos) << Log();
    }
    {
        // Brought up once: the next start says nothing of it.
        auto stack = Start();
        EXPECT_EQ(stack->Stop(), 0);
        // Looks for the bare word "layout", which would catch both the line about bringing a file
        // up and the one about a later layout.
        EXPECT_EQ(Log().find("layout"), std::string::npos) << Log();
    }
    // A later stack's file.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // Only the version number in the file changes; the tables stay as the stack itself left
        // them. The number alone must therefore be what makes the next start refuse the file.
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Taken before the start, as the stack moves the file away; the copy is compared with the
    // moved file at the end.
    const std::string later = Contents(file);
    auto stack = Start();
    ASSERT_TRUE(stack->Started());
    WireClient client(stack->GamePort());
    const auto login = client.Login("guest:from-before");
    ASSERT_TRUE(login && login->login().success());
    // The same identity gets a different user id, because the login is answered from a new file in
    // place of the one moved aside.
    EXPECT_NE(login->login().user().user_id(), 1234u) << "a fresh file knows nobody";
    EXPECT_EQ(stack->Stop(), 0);
    EXPECT_EQ(Count(Log(), "of a later layout"), 1) << Log();
    std::vector<fs::path> aside;
    // The name is matched by its beginning, since what follows the hyphen is not known here.
    // Exactly one such file may exist, so the earlier starts moved nothing aside.
    for (const auto& entry : fs::directory_iterator(State()))
        if (entry.path().filename().string().starts_with("accounts.sqlite.unreadable-"))
            aside.push_back(entry);
    ASSERT_EQ(aside.size(), 1u) << Log();
    // Byte for byte the same: the later file is kept whole and nothing was written to it before
    // the move.
    EXPECT_EQ(Contents(aside[0]), later);
}

}  // namespace
