#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/ShellParts.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/ScreenAssets.h"
#include "startup/GameWorldLostPageTransition.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/title/TitleFixture.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

// The registration, the router and the clean-up all build their paths from this folder, so they
// have to agree on it.
constexpr std::string_view PageFolder = "Test/TitleRoadPages";

// A page with nothing to load: both routines finish on their first step, so a page change does not
// wait for assets.
class StandInPage : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// The login of a player who is past avatar creation and both tutorials, which is the state from
// which the client goes on to ask for a room.
Response LoginAnswer() {
    Response response;
    auto* login = response.mutable_login();
    login->set_success(true);
    login->mutable_user()->set_user_id(501);
    login->mutable_user()->set_user_name("Wren");
    login->set_user_avatar_created(true);
    login->set_user_tutorial_basic(true);
    login->set_user_tutorial_quest(true);
    login->mutable_server_timestamp()->set_seconds(1'700'000'000);
    // Calling a protobuf mutable_ accessor marks the sub-message as present even when nothing is
    // set in it. These calls, with their results dropped, make the dates and the combat part exist
    // with default values.
    login->mutable_system()->mutable_featured_home_start_date();
    login->mutable_system()->mutable_featured_home_end_date();
    login->mutable_user()->mutable_user_combat();
    return response;
}

// The room key is written twice, beside the room model and inside it, and both copies carry the
// same type and id. The id picks the page: 1 leads to World1.
Response JoinAnswer(uint64_t id) {
    Response response;
    auto* join = response.mutable_join_room();
    join->set_success(true);
    join->mutable_room_key()->set_room_type(::RoomKey::ENV);
    join->mutable_room_key()->set_id(id);
    join->mutable_room_model()->mutable_room_key()->set_room_type(::RoomKey::ENV);
    join->mutable_room_model()->mutable_room_key()->set_id(id);
    join->mutable_room_model()->set_room_name("Park");
    return response;
}

// The title page of a returning player over the real connection layer: a stand-in router with the landing
// page and one room page, the transport pointed at a scripted game server, a loopback probe page.
class TitleRoadTest : public TitleFixture {
protected:
    // The order counts: pages are registered before the router looks them up, and the answer
    // handlers are in place before a connection can deliver anything.
    void SetUp() override {
        TitleFixture::SetUp();
        cloud->Server = CloudServiceHandler::SocketHandlerRoad();
        // Name and room id of each page. The landing page has -1, an id no answer in these tests
        // uses.
        for (auto [name, id] : {std::pair{"GameWorldLostPageTransition", -1}, std::pair{"World1", 1}}) {
            auto page = std::make_shared<StandInPage>();
            ApplyScreenAsset(
                *page, name,
                {engine::Template(name,
                                  [](engine::GameObject& root) {
                                      root.AddComponent<GameWorldHomePageView>()->RoomEnumOfPage =
                                          RoomEnum::Environment;
                                  }),
                 id, false, false});
            engine::Resources::Register(TransitionLoader::PathOf(PageFolder, name), page);
            pages.emplace_back(name);
        }
        auto* header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;
        header->SetCurrentTutorialLog(true, true, false);
        router = AddPageRouter(scene, {shortAsset, {}, std::string(PageFolder)});
        // Fetches both pages now, so that the later page changes find them already looked up.
        for (const auto& name : pages) router->GetTransition(name);

        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        // Sets the port and leaves the host open; which host is used is decided by the typed or
        // the built-in address, and that is what the tests are about.
        socket->SetPort(server.Port());
        // Both answers pass through the factories from net/Factory before they are broadcast, so
        // the decoding is part of what is tested.
        socket->Table().Register(Response::kLogin, "login", [](const Response& r) {
            EventCenter::Broadcast(QMGameEvent::GAME_USER_LOGIN, Networks::Factory::LoginFactory::ToLogin(r));
        });
        socket->Table().Register(Response::kJoinRoom, "join_room", [](const Response& r) {
            EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT,
                                   Networks::Factory::JoinRoomWorldFactory::ToJoinRoomWorld(r));
        });
        SocketHandler::Instance();
        probe.SetFile("/probe", "ok", "text/plain");
        cloud->InternetProbeUrl = probe.Url("/probe");
        savedHost = SocketConnect::HOST_ADDRESS;
        // Puts the allow list in force; with any address permitted the second test would try the
        // typed one.
        ServerAddressPolicy::AnyAddress() = false;

        // Signed in on this phone before: the identity user is restored and the login flag is stored.
        GiveConsent();
        Utilities::StoredSettings::IsLogined.Set(1);
        bool signedIn = false;
        recording->Identity.SignInAnonymously([&](const auto& outcome) { signedIn = outcome.IsSucceeded(); });
        // The sign-in reports through a callback, so the scene is stepped until it has; the page
        // made later then finds a user.
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return signedIn; }));
        Frames(2);
    }
    // gtest runs this even when an ASSERT in SetUp has failed, hence the null check on the socket.
    // The connection is closed before the fixture takes the scene down.
    void TearDown() override {
        if (socket) socket->StartToDisconnect();
        SocketConnect::HOST_ADDRESS = savedHost;
        for (const auto& name : pages)
            engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, name));
        TitleFixture::TearDown();
    }

    // Types the address, taps tap-to-start, and waits for the connection and the login request.
    std::optional<Request> TapToStartWith(const std::string& typed) {
        auto* page = ReadyPage();
        EXPECT_TRUE(cloud->User());
        page->_ipInput->SetText(typed);
        page->_buttonTapToStart->Click();
        if (!testsupport::StepUntil(scene, [&] { return socket->IsConnected(); })) return std::nullopt;
        // Accepting after the client already counts as connected works, because the system
        // completes a TCP handshake for a listening socket before accept is called.
        if (!server.Accept()) return std::nullopt;
        return Await(Request::kLogin);
    }
    // The next request of `kind` while the scene runs; other kinds (pings) are passed over.
    std::optional<Request> Await(Request::PayloadCase kind) {
        // Requests of another kind are dropped, not kept, so callers must wait for kinds in the
        // order they arrive: waiting for the join first would swallow the login. After five
        // seconds the result is empty.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            // One frame, then at most 5 ms of listening. Without the step the client would stand
            // still while the test waited for it.
            testsupport::StepFrames(scene, 1);
            auto request = server.NextRequest(std::chrono::milliseconds(5));
            if (request && request->payload_case() == kind) return request;
        }
        return std::nullopt;
    }
    static std::string NextPageName() {
        const auto& next = PageRouter::NextPageTransition();
        return next ? next->AssetName() : std::string();
    }

    testsupport::ScriptedGameServer server;
    testsupport::LoopbackHttpServer probe;
    std::vector<std::string> pages;
    PageRouter* router = nullptr;
    SocketConnect* socket = nullptr;
    std::string savedHost;
};

// Each answer is held back until the request or page before it has been seen, which fixes the
// order: login request, join request, landing page, room page.
TEST_F(TitleRoadTest, TapToStartReachesAJoinedRoom) {
    SocketConnect::HOST_ADDRESS.clear();  // only the typed, allowed address can reach the server
    auto login = TapToStartWith("127.0.0.1");
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->login().firebase_id_token().empty());
    EXPECT_EQ(probe.RequestCount("/probe"), 1);

    server.Send(LoginAnswer());
    auto join = Await(Request::kJoinRoom);
    ASSERT_TRUE(join);
    // The client asks for a FRIEND room and is answered with an ENV one, so the page reached below
    // follows from the answer, not from the request.
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::FRIEND);
    EXPECT_TRUE(
        testsupport::StepUntil(scene, [&] { return NextPageName() == "GameWorldLostPageTransition"; }));

    server.Send(JoinAnswer(1));
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return NextPageName() == "World1"; }));
    // Lets the page change finish before the levels are counted.
    Frames(30);
    EXPECT_EQ(Levels(), 0) << "the page changes took the tap's level down with them";
}

// The scripted server listens on this machine. Getting a login request there at all shows that the
// typed address was set aside and the built-in host used.
TEST_F(TitleRoadTest, AnAddressOffTheAllowListConnectsToTheBuiltInServer) {
    SocketConnect::HOST_ADDRESS = "127.0.0.1";
    EXPECT_TRUE(TapToStartWith("198.51.100.7"));
}

}  // namespace
