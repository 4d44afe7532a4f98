// The stand-in's side of a new player's basic tutorial, on the shipped world with the tutorials not done:
// the login names the greenhouse, whose first pot is empty; the step reports are logged; the completion is
// answered with the reward and kept, so the next login says done and the pot grows again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalTutorial : public ::testing::Test {
protected:
    void Start(bool tutorialDone) {
        dir = fs::temp_directory_path() /
              ("localtutorial-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        nlohmann::json world = nlohmann::json::parse(std::ifstream(QM_LOCALSTACK_WORLD));
        world["starter"]["tutorialDone"] = tutorialDone;
        std::ofstream(dir / "world.json") << world.dump();
        stack = std::make_unique<StackProcess>(
            std::vector<std::string>{"--world", (dir / "world.json").string(), "--content",
                                     "/nonexistent/quillmoor-content"},
            (dir / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "no address line: " << stack->Line();
    }
    void TearDown() override {
        if (stack) {
            EXPECT_EQ(stack->Stop(), 0);
        }
        fs::remove_all(dir);
    }
    std::string Log() const {
        std::stringstream text;
        text << std::ifstream(dir / "stack.log").rdbuf();
        return text.str();
    }
    // The first pot's plant, as the greenhouse's pot list on joining shows it.
    static bool FirstPotPlanted(WireClient& client, uint64_t greenhouse) {
        auto joined = client.Join(RoomKey::HOME, greenhouse);
        EXPECT_TRUE(joined && joined->join_room().success());
        const auto pots = client.NextOf(Response::kPotAdd);
        EXPECT_TRUE(pots);
        if (!pots) return false;
        for (const auto& pot : pots->pot_add().pots())
            if (pot.pot_index() == 0) return pot.has_plant();
        ADD_FAILURE() << "no first pot";
        return false;
    }

    fs::path dir;
    std::unique_ptr<StackProcess> stack;
};

TEST_F(LocalTutorial, ANewGuestIsLedThroughTheBasicTutorialInItsGreenhouse) {
    Start(false);
    auto client = std::make_unique<WireClient>(stack->GamePort());
    auto login = client->Login("guest:learner");
    ASSERT_TRUE(login && login->login().success());
    EXPECT_FALSE(login->login().user_tutorial_basic());
    EXPECT_FALSE(login->login().user_tutorial_quest());
    const uint64_t greenhouse = login->login().user().plant_home_id();
    ASSERT_NE(greenhouse, 0u) << "the greenhouse join needs its id";
    EXPECT_FALSE(FirstPotPlanted(*client, greenhouse)) << "left for the tutorial's first seed";

    Request step;
    step.mutable_analytics()->set_analytics_type(Request::Analytics::TUTORIAL_BASIC);
    step.mutable_analytics()->set_analytics_item_id(6);
    step.mutable_analytics()->set_analytics_item_name("T6_GH_ShowPotDetailWindowWatering\n");
    client->Send(step);

    Request done;
    done.mutable_tutorial_complete()->set_basic(true);
    client->Send(done);
    const auto answer = client->NextOf(Response::kTutorialComplete);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->tutorial_complete().user_tutorial_basic());
    EXPECT_FALSE(answer->tutorial_complete().user_tutorial_quest());
    EXPECT_EQ(answer->tutorial_complete().coin_amount(), 500);
    EXPECT_EQ(answer->tutorial_complete().user_coin(), login->login().user_coin() + 500);
    // Asked again, it pays nothing more.
    client->Send(done);
    const auto again = client->NextOf(Response::kTutorialComplete);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->tutorial_complete().coin_amount(), 0);
    client.reset();

    auto next = std::make_unique<WireClient>(stack->GamePort());
    auto relogin = next->Login("guest:learner");
    ASSERT_TRUE(relogin);
    EXPECT_TRUE(relogin->login().user_tutorial_basic()) << "kept for the run";
    EXPECT_TRUE(FirstPotPlanted(*next, greenhouse));
    next.reset();

    EXPECT_EQ(stack->Stop(), 0);
    stack.reset();
    const std::string log = Log();
    EXPECT_NE(log.find("basic tutorial step 6 T6_GH_ShowPotDetailWindowWatering?"), std::string::npos) << log;
    EXPECT_EQ(log.find("not answered: analytics"), std::string::npos);
}

TEST_F(LocalTutorial, WithTheTutorialsDoneTheGreenhouseGrowsAsShipped) {
    Start(true);
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:farmer");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->login().user_tutorial_basic());
    EXPECT_TRUE(FirstPotPlanted(client, login->login().user().plant_home_id()));
}

}  // namespace
