// Every kind of server message through the game's real rows, heard by the listeners the real client
// registers: the shell and the controllers of its scene, with the title page up and then the landing page.
// A row and a listener that disagree on an argument type make the bus throw, and that message (and what
// was pending behind it) would be lost.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "shell/navigation/PageRouter.h"
#include "startup/GameUILoginPageView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/GameWorldLostPageView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"

namespace {

// One message of the kind, with what its conversion needs to go through to its listeners.
Response OneOf(const google::protobuf::FieldDescriptor& field) {
    // Asking for the mutable message is enough to select this kind in the payload, even when no
    // field of it is set. Kinds without an entry in the table below are sent in that bare form.
    Response r;
    r.GetReflection()->MutableMessage(&r, &field);
    using Fill = std::function<void(Response&)>;
    // The table is built once and reused by later calls. Its keys are field numbers, which is what
    // the generated payload constants hold, so the lookup by field.number() below matches them.
    static const std::map<int, Fill> fills = {
        {Response::kPong, [](Response& m) { m.mutable_pong()->mutable_client_timestamp()->set_seconds(5); }},
        {Response::kLogin,
         [](Response& m) {
             // The calls to mutable_ that set nothing still make the nested message present with
             // default values. The user's combat data, the two featured home dates and the fish
             // cast are supplied that way.
             auto* login = m.mutable_login();
             login->set_success(true);
             login->mutable_user()->set_user_id(501);
             login->mutable_user()->set_user_name("Wren");
             login->mutable_user()->mutable_user_combat();
             login->set_user_avatar_created(true);
             login->set_user_tutorial_basic(true);
             login->mutable_server_timestamp()->set_seconds(1'700'000'000);
             login->mutable_system()->mutable_featured_home_start_date();
             login->mutable_system()->mutable_featured_home_end_date();
             login->mutable_fish_cast();
         }},
        {Response::kUserUpdate,
         [](Response& m) { m.mutable_user_update()->mutable_user()->mutable_user_combat(); }},
        {Response::kDebugger,
         [](Response& m) { m.mutable_debugger()->set_data(R"({"TypeResponse":"HitByBoss"})"); }},
        {Response::kJoinRoom,
         [](Response& m) {
             auto* join = m.mutable_join_room();
             join->set_success(true);
             join->mutable_room_model()->mutable_room_key()->set_room_type(::RoomKey::ENV);
             join->mutable_room_model()->mutable_room_key()->set_id(1);
         }},
        {Response::kLeaveRoom, [](Response& m) { m.mutable_leave_room()->mutable_room_key(); }},
        {Response::kChat,
         [](Response& m) {
             // This is the user id of the login message above, so the chat line comes from the
             // player who is logged in.
             m.mutable_chat()->set_user_id(501);
             m.mutable_chat()->set_message("hello");
         }},
        {Response::kTeleport, [](Response& m) { m.mutable_teleport()->mutable_dest_room_key(); }},
        {Response::kRoomFurniRemove,
         [](Response& m) {
             m.mutable_room_furni_remove()->mutable_room_furni()->mutable_furni()->mutable_category();
         }},
        {Response::kRoomFurniMove,
         [](Response& m) {
             m.mutable_room_furni_move()->mutable_room_furni()->mutable_furni()->mutable_category();
         }},
        {Response::kRoomFurniState,
         [](Response& m) {
             m.mutable_room_furni_state()->mutable_room_furni()->mutable_furni()->mutable_category();
         }},
        {Response::kPmRecv, [](Response& m) { m.mutable_pm_recv()->mutable_pm()->mutable_pm_date_time(); }},
        {Response::kReferralReward,
         [](Response& m) { m.mutable_referral_reward()->mutable_set_of_avatar()->mutable_set(); }},
        {Response::kMobAttack, [](Response& m) { m.mutable_mob_attack()->mutable_request_mob_attack(); }},
        {Response::kPotWater, [](Response& m) { m.mutable_pot_water()->mutable_pot(); }},
        {Response::kPotPest, [](Response& m) { m.mutable_pot_pest()->mutable_pot(); }},
        {Response::kPotFertilizer,
         [](Response& m) {
             m.mutable_pot_fertilizer()->set_success(true);
             m.mutable_pot_fertilizer()->mutable_pot();
         }},
        {Response::kFishBaitBuy, [](Response& m) { m.mutable_fish_bait_buy()->mutable_fish_cast(); }},
        {Response::kUserCombatUpdate,
         [](Response& m) { m.mutable_user_combat_update()->mutable_user_combat(); }},
        {Response::kGiftClaim, [](Response& m) { m.mutable_gift_claim()->set_gift_id(11); }},
        {Response::kUserNameChange,
         [](Response& m) {
             m.mutable_user_name_change()->set_success(true);
             m.mutable_user_name_change()->set_user_name("Wren II");
         }},
    };
    if (auto fill = fills.find(field.number()); fill != fills.end()) fill->second(r);
    return r;
}

// Runs the real client for each test and sends messages into its own dispatch table. A test opens
// a page with Show, so that the page's listeners are registered, and then calls DispatchEveryKind.
class ClientListenersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event bus is shared by the whole process. It is emptied before the client exists,
        // because a later reset would also remove the listeners that the client registers.
        EventCenter::ResetForTests();
        client.emplace(std::vector<std::string>{}, temp.Path());
        // Both pointers belong to the client's scene and are valid only until TearDown resets the
        // client.
        router = client->Scene().FindObjectOfType<PageRouter>();
        socket = client->Scene().FindObjectOfType<SocketConnect>();
        ASSERT_TRUE(router && socket);
        // The first page has to be fully in before a test asks for another, so this waits until a
        // transition is set and the router has come to rest.
        ASSERT_TRUE(client->StepUntil(
            [&] { return router->CurrentPageTransition() && !router->IsTransiting().Value(); }));
    }
    void TearDown() override {
        // The client goes first, while the bus its listeners are registered with is still in
        // place. Then the bus is cleared for the next test.
        client.reset();
        EventCenter::ResetForTests();
    }

    // Opens the page and waits until its view is there.
    template <class View>
    View* Show(std::string_view page) {
        router->DoTransition(page, true);
        View* view = nullptr;
        // The view is looked up again on each step and stays null while the router is moving or
        // the page has no instance yet. A timeout is recorded with EXPECT, since ASSERT cannot be
        // used in a function that returns a value, so callers assert on the returned pointer.
        EXPECT_TRUE(client->StepUntil([&] {
            const auto& current = router->CurrentPageTransition();
            view = current && current->PageInstance() && !router->IsTransiting().Value()
                       ? current->PageInstance()->GetComponentInChildren<View>(true)
                       : nullptr;
            return view != nullptr;
        })) << page;
        return view;
    }

    // Every kind, each through the transport's own table, as the frame loop hands it on.
    void DispatchEveryKind() {
        const auto* payload = Response::descriptor()->FindOneofByName("payload");
        // The count is pinned so that a new kind of message stops here until someone has decided
        // whether it needs an entry in the table of OneOf.
        ASSERT_EQ(payload->field_count(), 92);
        for (int i = 0; i < payload->field_count(); ++i) {
            const auto& field = *payload->field(i);
            SCOPED_TRACE(field.name());
            const Response message = OneOf(field);
            // A throw is caught for each kind and recorded under its name, so one bad row does not
            // hide the kinds after it.
            try {
                socket->Table().Dispatch(message, message.SerializeAsString());
            } catch (const std::exception& e) {
                ADD_FAILURE() << field.name() << " threw: " << e.what();
            }
            // A frame runs after each message, so its effects in the client take place before the
            // next one arrives.
            client->Frames(1);
        }
        // A kind without a row would not throw but be counted as unhandled, so a loop that ran
        // without a throw is not enough by itself.
        EXPECT_EQ(socket->Table().UnhandledKinds(), 0u);
    }

    // The folder is declared before the client and so is destroyed after it, which keeps the
    // client's data path valid for as long as the client lives.
    testing_support::TempFolder temp;
    std::optional<testsupport::ClientDriver> client;
    PageRouter* router = nullptr;
    SocketConnect* socket = nullptr;
};

TEST_F(ClientListenersTest, EveryKindReachesTheTitlePagesListenersWithoutAThrow) {
    ASSERT_TRUE(Show<GameUILoginPageView>(PageRouter::LoginPage));
    DispatchEveryKind();
}

// The messages are the same as in the title page test. What differs is the page that is up, and
// with it the set of listeners that hear them.
TEST_F(ClientListenersTest, EveryKindReachesTheLandingPagesListenersWithoutAThrow) {
    ASSERT_TRUE(Show<GameWorldLostPageView>("GameWorldLostPageTransition"));
    DispatchEveryKind();
}

}  // namespace
