// The stand-in's home searches and pins on the shipped world: a player's own and another player's homes
// with the asker's pin, a term search by name whatever the case, the public lists by category, and one
// pinned home a player that a second pin of it takes back.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalHomeList : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("localhomelist-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        stack = std::make_unique<StackProcess>(
            std::vector<std::string>{"--world", QM_LOCALSTACK_WORLD, "--content", "/nonexistent/quillmoor-content"},
            (dir / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "no address line: " << stack->Line();
    }
    void TearDown() override {
        if (stack) {
            EXPECT_EQ(stack->Stop(), 0);
        }
        fs::remove_all(dir);
    }
    struct Player {
        std::unique_ptr<WireClient> client;
        uint64_t userId = 0;
        uint64_t homeId = 0;
    };
    Player SignIn(const std::string& token) {
        Player player{std::make_unique<WireClient>(stack->GamePort())};
        auto login = player.client->Login(token);
        EXPECT_TRUE(login && login->login().success());
        if (login) {
            player.userId = login->login().user().user_id();
            player.homeId = login->login().home_id();
        }
        return player;
    }
    static std::vector<RoomModel> Search(WireClient& client, Request::HomeSearch::Mode mode, uint64_t user = 0,
                                         const std::string& term = "", std::vector<Home::HomeCategory> categories = {}) {
        Request request;
        auto* search = request.mutable_home_search();
        search->set_mode(mode);
        search->set_user_id(user);
        search->set_term(term);
        for (auto category : categories) search->add_home_categories(category);
        client.Send(request);
        auto answer = client.NextOf(Response::kWorldSearch);
        EXPECT_TRUE(answer);
        if (!answer) return {};
        EXPECT_EQ(answer->world_search().room_type(), RoomKey::HOME);
        return {answer->world_search().room_models().begin(), answer->world_search().room_models().end()};
    }
    static std::optional<Response> Pin(WireClient& client, uint64_t home) {
        Request request;
        request.mutable_home_pin()->set_home_id(home);
        client.Send(request);
        return client.NextOf(Response::kHomePin);
    }
    static bool Holds(const std::vector<RoomModel>& homes, uint64_t id) {
        for (const auto& home : homes)
            if (home.room_key().id() == id) return true;
        return false;
    }

    fs::path dir;
    std::unique_ptr<StackProcess> stack;
};

TEST_F(LocalHomeList, OwnAndOtherPlayersHomesCarryTheAskersPin) {
    auto a = SignIn("guest:alice");
    auto b = SignIn("guest:bob");
    ASSERT_NE(a.homeId, 0u);
    ASSERT_NE(b.homeId, 0u);

    auto own = Search(*a.client, Request::HomeSearch::USER, a.userId);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].room_key().id(), a.homeId);
    EXPECT_FALSE(own[0].home_pin());

    auto pinned = Pin(*a.client, a.homeId);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->home_pin().home_id(), a.homeId);
    EXPECT_TRUE(pinned->home_pin().home_pin());
    own = Search(*a.client, Request::HomeSearch::USER, a.userId);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_TRUE(own[0].home_pin());

    // Another player's homes, without the other's pin; one pin a player, taken back by pinning it again.
    auto others = Search(*b.client, Request::HomeSearch::USER, a.userId);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_FALSE(others[0].home_pin());
    auto moved = Pin(*a.client, b.homeId);
    ASSERT_TRUE(moved && moved->home_pin().home_pin());
    own = Search(*a.client, Request::HomeSearch::USER, a.userId);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_FALSE(own[0].home_pin());
    auto unpinned = Pin(*a.client, b.homeId);
    ASSERT_TRUE(unpinned);
    EXPECT_FALSE(unpinned->home_pin().home_pin());
}

TEST_F(LocalHomeList, TermSearchesByNameWhateverTheCaseAndPublicListsByCategory) {
    auto a = SignIn("guest:carol");
    auto b = SignIn("guest:dave");
    auto homes = Search(*a.client, Request::HomeSearch::USER, b.userId);
    ASSERT_EQ(homes.size(), 1u);
    const std::string name = homes[0].room_name();
    ASSERT_GE(name.size(), 3u);

    std::string upper = name.substr(1, 3);
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(Holds(Search(*a.client, Request::HomeSearch::TERM, 0, upper), b.homeId));
    EXPECT_TRUE(Search(*a.client, Request::HomeSearch::TERM, 0, "no home is called this").empty());
    EXPECT_TRUE(Search(*a.client, Request::HomeSearch::TERM, 0, "").empty());

    for (auto mode : {Request::HomeSearch::ACTIVE, Request::HomeSearch::FRIEND, Request::HomeSearch::FAVORITE}) {
        auto any = Search(*a.client, mode);
        EXPECT_TRUE(Holds(any, a.homeId) && Holds(any, b.homeId)) << mode;
        EXPECT_TRUE(Holds(Search(*a.client, mode, 0, "", {Home::PERSONAL, Home::PARTY}), b.homeId)) << mode;
        EXPECT_TRUE(Search(*a.client, mode, 0, "", {Home::PARTY}).empty()) << mode;
    }
}

}  // namespace
