// Every player of the shipped world has an aquarium beside the greenhouse: the own home list names it, its
// join tells a fish home, and its furniture comes with each piece's fish record as the client's tile map
// places fish by. What the owner changes in it is kept across a restart, and a player kept before the world
// had aquariums finds one after it, with everything else still kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/foundation/TempFolder.h"
#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

// Runs the stack as a separate process, reads a player's homes over the wire and checks that
// aquarium pieces survive a restart. Start writes the world file and launches a stack, OwnHomes
// turns the home list into names and ids, and JoinHome gathers a home's pieces into Piece records
// keyed by id. Runs within one test share a state folder, which is how a second process can find
// what the first one kept. The first stack therefore has to be stopped before the next is started.
struct Piece {
    int32_t x = 0, y = 0;
    uint64_t fish = 0;
    std::string path;
};

class LocalAquarium : public ::testing::Test {
protected:
    // A stack on the shipped world, or on it without its aquarium, keeping its players in the test's folder.
    std::unique_ptr<StackProcess> Start(bool withAquarium = true) {
        nlohmann::json world = nlohmann::json::parse(std::ifstream(QM_LOCALSTACK_WORLD));
        // Removing this one key gives the world as it was without aquariums, and the rest of the
        // shipped content stays the same.
        if (!withAquarium) world.erase("fishHome");
        const fs::path file = temp.Path() / "world.json";
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before the process is launched to read it.
        std::ofstream(file) << world.dump();
        // The state folder is the same for each start in a test, while the log name takes a new
        // run number: a second start picks up the kept players and writes to a separate log.
        auto stack = std::make_unique<StackProcess>(
            std::vector<std::string>{"--content", "/nonexistent/quillmoor-content", "--world", file.string(),
                                     "--state", (temp.Path() / "state").string()},
            (temp.Path() / ("stack-" + std::to_string(++runs) + ".log")).string());
        EXPECT_TRUE(stack->Started()) << stack->Line();
        return stack;
    }
    // The player's own homes as the home list asks for them, by name.
    static std::map<std::string, uint64_t> OwnHomes(WireClient& client, uint64_t userId) {
        Request request;
        request.mutable_home_search()->set_mode(Request::HomeSearch::USER);
        request.mutable_home_search()->set_user_id(userId);
        client.Send(request);
        // Keyed by name, so two homes with the same name would merge into one entry. The size
        // checks in the tests count distinct names.
        std::map<std::string, uint64_t> homes;
        const auto found = client.NextOf(Response::kWorldSearch);
        EXPECT_TRUE(found);
        if (found)
            for (const auto& model : found->world_search().room_models())
                homes[model.room_name()] = model.room_key().id();
        return homes;
    }
    // Joins the home and reads what its join tells: the kind of house and the pieces, by id.
    static std::map<uint64_t, Piece> JoinHome(WireClient& client, uint64_t homeId,
                                              CreateHome::CreateHomeFunction* kind = nullptr) {
        std::map<uint64_t, Piece> pieces;
        const auto joined = client.Join(RoomKey::HOME, homeId);
        // The answers are read in the order join, setting, furniture. A missing one records a
        // failure without ending the function, which then returns whatever pieces it has.
        EXPECT_TRUE(joined && joined->join_room().success());
        const auto setting = client.NextOf(Response::kHomeSetting);
        EXPECT_TRUE(setting);
        // Written only when the setting arrived, so a caller that starts with NONE still sees NONE
        // after a failed join.
        if (setting && kind) *kind = setting->home_setting().home().create_home_function();
        const auto added = client.NextOf(Response::kRoomFurniAdd);
        EXPECT_TRUE(added);
        if (added)
            for (const auto& piece : added->room_furni_add().room_furnis())
                pieces[piece.room_furni_id()] = {piece.room_furni_x(), piece.room_furni_y(),
                                                 piece.furni().fish().fish_id(),
                                                 piece.furni().fish().fish_path()};
        return pieces;
    }

    // Belongs to the fixture and not to a stack, so the world and state files outlast the first
    // process and are still there for the second.
    testing_support::TempFolder temp;
    int runs = 0;
};

TEST_F(LocalAquarium, ThePlayersAquariumServesItsFishAndKeepsAMovedOne) {
    const auto world = nlohmann::json::parse(std::ifstream(QM_LOCALSTACK_WORLD));
    const auto& placed = world.at("fishHome").at("furniture");
    uint64_t aquarium = 0, moved = 0;
    {
        // The inner block ends the first client and stack before the second start, so two
        // processes never hold the same state folder at once.
        auto stack = Start();
        WireClient client(stack->GamePort());
        const auto login = client.Login("guest:aquarist");
        ASSERT_TRUE(login && login->login().success());
        const auto homes = OwnHomes(client, login->login().user().user_id());
        const std::string name = login->login().user().user_name() + "'s Aquarium";
        ASSERT_TRUE(homes.contains(name)) << "no aquarium in the own home list";
        aquarium = homes.at(name);
        EXPECT_NE(aquarium, login->login().home_id());

        CreateHome::CreateHomeFunction kind = CreateHome::NONE;
        const auto pieces = JoinHome(client, aquarium, &kind);
        EXPECT_EQ(kind, CreateHome::FISH);
        // Has to be an ASSERT: the loop below indexes the world's list by position and needs both
        // to have the same length.
        ASSERT_EQ(pieces.size(), placed.size());
        // The map iterates by ascending id, so this comparison also relies on ids being given out
        // in the order of the world file's furniture list.
        size_t i = 0;
        for (const auto& [id, piece] : pieces) {
            SCOPED_TRACE(id);
            EXPECT_EQ(piece.x, placed.at(i).at("x").get<int32_t>());
            EXPECT_EQ(piece.y, placed.at(i).at("y").get<int32_t>());
            EXPECT_EQ(piece.fish, 1u);
            EXPECT_EQ(piece.path, "Fish_Carp");
            ++i;
        }

        // The owner moves a fish in the editor's fish mode.
        moved = pieces.begin()->first;
        Request move;
        move.mutable_furni_move()->set_room_furni_id(moved);
        move.mutable_furni_move()->set_room_furni_x(600);
        move.mutable_furni_move()->set_room_furni_y(930);
        move.mutable_furni_move()->set_uuid("carp");
        client.Send(move);
        const auto answer = client.NextOf(Response::kFurniMove);
        ASSERT_TRUE(answer && answer->furni_move().can_move());
        // The stop is checked for exit code 0 before the restart, so the second run reads what an
        // orderly shutdown left behind.
        EXPECT_EQ(stack->Stop(), 0);
    }

    auto stack = Start();
    WireClient client(stack->GamePort());
    const auto login = client.Login("guest:aquarist");
    ASSERT_TRUE(login && login->login().success());
    const auto homes = OwnHomes(client, login->login().user().user_id());
    // Two homes and not three: the restart must recognise the kept aquarium and not add another
    // beside it.
    EXPECT_EQ(homes.size(), 2u) << "the greenhouse and one aquarium";
    const auto pieces = JoinHome(client, aquarium);
    ASSERT_EQ(pieces.size(), placed.size());
    // The piece is looked up by the id from the first run, so this checks that ids are kept as
    // well as the new position.
    EXPECT_EQ(pieces.at(moved).x, 600);
    EXPECT_EQ(pieces.at(moved).y, 930);
    EXPECT_EQ(pieces.at(moved).path, "Fish_Carp");
}

TEST_F(LocalAquarium, APlayerKeptBeforeTheWorldHadAquariumsGetsOneAndKeepsTheRest) {
    uint64_t homeId = 0;
    {
        auto stack = Start(false);
        WireClient client(stack->GamePort());
        const auto login = client.Login("guest:early");
        ASSERT_TRUE(login && login->login().success());
        homeId = login->login().home_id();
        // Confirms the starting point: without the key in the world, the player has just the one
        // home.
        EXPECT_EQ(OwnHomes(client, login->login().user().user_id()).size(), 1u);
        // The setting request below carries no home id, and it is sent after the player has joined
        // the home.
        ASSERT_TRUE(client.Join(RoomKey::HOME, homeId));
        Request setting;
        setting.mutable_home_setting()->set_home_name("Early Cottage");
        setting.mutable_home_setting()->set_home_spawn_x(300);
        setting.mutable_home_setting()->set_home_spawn_y(-64);
        client.Send(setting);
        const auto set = client.NextOf(Response::kHomeSetting);
        ASSERT_TRUE(set && set->home_setting().success());
        EXPECT_EQ(stack->Stop(), 0);
    }

    // Starts on the same state folder, now with the aquarium back in the world, so the player is
    // loaded from before the change.
    auto stack = Start();
    WireClient client(stack->GamePort());
    const auto login = client.Login("guest:early");
    ASSERT_TRUE(login && login->login().success());
    // The same home id shows that the player was loaded and not created anew under the same name.
    EXPECT_EQ(login->login().home_id(), homeId);
    const auto homes = OwnHomes(client, login->login().user().user_id());
    EXPECT_TRUE(homes.contains("Early Cottage"));
    const auto aquarium = homes.find(login->login().user().user_name() + "'s Aquarium");
    // Must be an ASSERT, because the iterator is dereferenced below to join the aquarium.
    ASSERT_NE(aquarium, homes.end());
    CreateHome::CreateHomeFunction kind = CreateHome::NONE;
    EXPECT_FALSE(JoinHome(client, aquarium->second, &kind).empty());
    EXPECT_EQ(kind, CreateHome::FISH);
}

}  // namespace
