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

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalTutorial : public localstacktest::StackFixture {
protected:
    void Start(bool tutorialDone) {
        StartStackOnShippedWorld(
            [&](nlohmann::json& world) { world["starter"]["tutorialDone"] = tutorialDone; });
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
    const std::string log = StackLog();
    EXPECT_NE(log.find("basic tutorial step 6 T6_GH_ShowPotDetailWindowWatering?"), std::string::npos) << log;
    EXPECT_EQ(log.find("not answered: analytics"), std::string::npos);
}

// The two forest rooms of the quest tutorial are their own kind of room: their ids are those of streets,
// and the streets stay what they are.
TEST_F(LocalTutorial, TheTutorialForestRoomsAreJoinedAsTutorialRooms) {
    Start(false);
    WireClient client(stack->GamePort());
    ASSERT_TRUE(client.Login("guest:ranger"));
    struct Case {
        RoomKey::RoomType type;
        uint64_t id;
        const char* name;
    };
    for (const Case& c :
         {Case{RoomKey::ENV_TUTORIAL, 3, "Radezodi Forest"},
          Case{RoomKey::ENV_TUTORIAL, 11, "Radezodi Forest: Monster Trail"},
          Case{RoomKey::ENV, 3, "Radezodi Woods"}, Case{RoomKey::ENV, 11, "Radezodi Woods: Old Trail"}}) {
        const auto joined = client.Join(c.type, c.id);
        ASSERT_TRUE(joined) << c.name;
        ASSERT_TRUE(joined->join_room().success()) << c.name;
        EXPECT_EQ(joined->join_room().room_model().room_key().room_type(), c.type) << c.name;
        EXPECT_EQ(joined->join_room().room_model().room_key().id(), c.id) << c.name;
        EXPECT_EQ(joined->join_room().room_model().room_name(), c.name);
    }
    // The clearing's right edge lies short of the end of the guide's scripted walk (x 1085, on the ground
    // row 0), and leads on to the fight, whose left side is where walking on arrives.
    const auto clearing = client.Join(RoomKey::ENV_TUTORIAL, 3);
    ASSERT_TRUE(clearing);
    const RoomModel& edges = clearing->join_room().room_model();
    EXPECT_EQ(edges.room_id_right(), 11u);
    EXPECT_LT(edges.spawn_right_x(), 1085);
    EXPECT_EQ(edges.spawn_right_y(), 0);
    Request walkOn;
    walkOn.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV_TUTORIAL);
    walkOn.mutable_join_room()->mutable_room_key()->set_id(11);
    walkOn.mutable_join_room()->set_src_direction(RIGHT);
    client.Send(walkOn);
    const auto arrived = client.NextOf(Response::kJoinRoom);
    ASSERT_TRUE(arrived && arrived->join_room().success());
    const auto present = client.NextOf(Response::kUserAdd);
    ASSERT_TRUE(present);
    ASSERT_GT(present->user_add().avatar_states_size(), 0);
    EXPECT_EQ(present->user_add().avatar_states(0).position_x(), 240);
    EXPECT_EQ(present->user_add().avatar_states(0).position_y(), 0);
    // Neither is in the town's room list.
    EXPECT_EQ(StackLog().find("unknown room"), std::string::npos) << StackLog();
}

// What the basic tutorial asks of the bags at home: the mayor's painting first in the furniture bag, placed
// as the home editor places any piece, and a shirt not worn first in the avatar bag, put on as any piece.
TEST_F(LocalTutorial, TheBagsLeadWithThePaintingAndTheFreshShirtWhileTheBasicTutorialRuns) {
    Start(false);
    WireClient client(stack->GamePort());
    const auto login = client.Login("guest:decorator");
    ASSERT_TRUE(login && login->login().success());
    const auto home = client.Join(RoomKey::HOME, login->login().home_id());
    ASSERT_TRUE(home && home->join_room().success());

    const auto bag = [&](AssetType type) {
        Request request;
        request.mutable_bag_list()->set_asset_type(type);
        client.Send(request);
        return client.NextOf(Response::kBagList);
    };
    const auto furniture = bag(FURNI);
    ASSERT_TRUE(furniture && furniture->bag_list().bags_size() > 0);
    const Bag& painting = furniture->bag_list().bags(0);
    EXPECT_EQ(painting.bag_id(), 128u);
    EXPECT_EQ(painting.furni().furni_name(), "Sky painting");
    ASSERT_GT(painting.bag_qty(), 0);
    for (int i = 1; i < furniture->bag_list().bags_size(); ++i)
        EXPECT_NE(furniture->bag_list().bags(i).bag_id(), 128u) << "listed once";

    Request hang;
    hang.mutable_furni_equip()->set_bag_id(painting.bag_id());
    hang.mutable_furni_equip()->set_room_furni_x(40);
    hang.mutable_furni_equip()->set_room_furni_y(-200);
    hang.mutable_furni_equip()->set_room_furni_z(4);
    hang.mutable_furni_equip()->set_uuid("PAINT");
    client.Send(hang);
    const auto hung = client.NextOf(Response::kFurniEquip);
    ASSERT_TRUE(hung);
    EXPECT_TRUE(hung->furni_equip().can_place());
    EXPECT_EQ(hung->furni_equip().equip_bag().bag_qty(), painting.bag_qty() - 1);
    std::optional<Response> added;
    do {
        added = client.NextOf(Response::kRoomFurniAdd);
    } while (added && added->room_furni_add().room_furnis_size() != 1);
    ASSERT_TRUE(added) << "the room hears of the painting, which moves the tutorial on";
    EXPECT_EQ(added->room_furni_add().room_furnis(0).furni().furni_id(), 128u);

    const auto avatars = bag(AVATAR);
    ASSERT_TRUE(avatars && avatars->bag_list().bags_size() > 0);
    const Bag& shirt = avatars->bag_list().bags(0);
    EXPECT_EQ(shirt.avatar().avatar_name(), "Fresh shirt");
    for (const auto& worn : login->login().user().avatars())
        EXPECT_NE(worn.avatar_id(), shirt.avatar().avatar_id()) << "not worn yet";
    Request wear;
    wear.mutable_avatar_equip()->set_bag_id(shirt.bag_id());
    client.Send(wear);
    const auto worn = client.NextOf(Response::kAvatarEquip);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->avatar_equip().equip_bag().bag_id(), shirt.bag_id());
}

// Finishing the quest tutorial answers both tutorials done, with nothing paid, and the next login says so.
TEST_F(LocalTutorial, FinishingTheQuestTutorialAnswersBothDone) {
    Start(false);
    auto client = std::make_unique<WireClient>(stack->GamePort());
    ASSERT_TRUE(client->Login("guest:warrior"));
    Request done;
    done.mutable_tutorial_complete()->set_quest(true);
    client->Send(done);
    const auto answer = client->NextOf(Response::kTutorialComplete);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->tutorial_complete().user_tutorial_basic());
    EXPECT_TRUE(answer->tutorial_complete().user_tutorial_quest());
    EXPECT_EQ(answer->tutorial_complete().coin_amount(), 0);
    client = std::make_unique<WireClient>(stack->GamePort());
    const auto relogin = client->Login("guest:warrior");
    ASSERT_TRUE(relogin);
    EXPECT_TRUE(relogin->login().user_tutorial_basic());
    EXPECT_TRUE(relogin->login().user_tutorial_quest());
}

TEST_F(LocalTutorial, WithTheTutorialsDoneTheGreenhouseGrowsAsShipped) {
    Start(true);
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:farmer");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->login().user_tutorial_basic());
    EXPECT_TRUE(FirstPotPlanted(client, login->login().user().plant_home_id()));
    // The bags are as they always were: no painting first.
    ASSERT_TRUE(client.Join(RoomKey::HOME, login->login().home_id()));
    Request request;
    request.mutable_bag_list()->set_asset_type(FURNI);
    client.Send(request);
    const auto furniture = client.NextOf(Response::kBagList);
    ASSERT_TRUE(furniture && furniture->bag_list().bags_size() > 0);
    EXPECT_NE(furniture->bag_list().bags(0).bag_id(), 128u);
}

}  // namespace
