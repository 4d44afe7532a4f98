#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/rx/Subject.h"
#include "foundation/StoredSettings.h"
#include "net/CloudServiceHandler.h"
#include "net/Domain/Login/Login.h"
#include "net/EventCenter.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/ShellScene.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"
#include "world/GameWorldHomePageView.h"
#include "world/HeaderTopGroupAView.h"

namespace {

namespace Stored = Utilities::StoredSettings;
using Networks::Factory::EnumRoomType;
using Networks::Factory::ErrorType;

constexpr std::string_view PageFolder = "Test/LoginPages";
constexpr const char* kIdentityToken = "tok-IDENTITY-5e21";
constexpr const char* kPushToken = "tok-PUSH-90ab";

class Page : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

std::shared_ptr<Page> MakePage(std::string name, int64_t id) {
    auto page = std::make_shared<Page>();
    ApplyScreenAsset(*page, name,
                     {engine::Template(name,
                                       [](engine::GameObject& root) {
                                           root.AddComponent<GameWorldHomePageView>()->RoomEnumOfPage =
                                               RoomEnum::Environment;
                                       }),
                      id, false, false});
    return page;
}

// "2026-12-18T16:05:09.1234567+07:00": digits where the model has 9, the sign either way.
bool HasLocalTimeShape(const std::string& text) {
    const std::string model = "9999-99-99T99:99:99.9999999+99:99";
    if (text.size() != model.size()) return false;
    for (size_t i = 0; i < model.size(); ++i) {
        const char c = text[i];
        if (model[i] == '9'   ? !std::isdigit(static_cast<unsigned char>(c))
            : model[i] == '+' ? (c != '+' && c != '-')
                              : c != model[i])
            return false;
    }
    return true;
}

Response LoginAnswer(::Error error = ::NONE) {
    Response response;
    auto* login = response.mutable_login();
    login->set_success(error == ::NONE);
    login->set_error(error);
    login->mutable_user()->set_user_id(501);
    login->mutable_user()->set_user_name("Wren");
    login->set_user_avatar_created(true);
    login->set_user_tutorial_basic(true);
    login->set_user_tutorial_quest(true);
    login->set_user_coin(120);
    login->set_user_cash(7);
    login->set_user_craft_token(3);
    login->mutable_server_timestamp()->set_seconds(1'700'000'000);
    login->mutable_system()->mutable_featured_home_start_date();
    login->mutable_system()->mutable_featured_home_end_date();
    login->mutable_user()->mutable_user_combat();
    return response;
}

Response JoinAnswer(::RoomKey_RoomType type, uint64_t id) {
    Response response;
    auto* join = response.mutable_join_room();
    join->set_success(true);
    join->mutable_room_key()->set_room_type(type);
    join->mutable_room_key()->set_id(id);
    join->mutable_room_model()->mutable_room_key()->set_room_type(type);
    join->mutable_room_model()->mutable_room_key()->set_id(id);
    join->mutable_room_model()->set_room_name("Park");
    return response;
}

// A world on loopback: the window stack, the world controller with its header, a router whose pages are
// stand-ins, and the transport connected to a scripted game server.
class SocketHandlerLoginTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        RegisterCommonPopups(Folder);
        for (const auto& page : {MakePage("GameWorldLostPageTransition", -1), MakePage("World1", 1),
                                 MakePage("Tutorial3", 103), MakePage("GameWorldMyHomePageTransition", -3)})
            Register(page);
        world = GameController::Instance();
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;

        router = AddPageRouter(scene, {shortAsset, {}, std::string(PageFolder)});
        for (const auto& name : registered)
            router->GetTransition(name);  // page ids are looked up in the cache

        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->SetKeepAlivePeriod(std::chrono::milliseconds(40));
        socket->Table().Register(Response::kLogin, "login", [](const Response& r) {
            EventCenter::Broadcast(QMGameEvent::GAME_USER_LOGIN, Networks::Factory::LoginFactory::ToLogin(r));
        });
        socket->Table().Register(Response::kJoinRoom, "join_room", [](const Response& r) {
            EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT,
                                   Networks::Factory::JoinRoomWorldFactory::ToJoinRoomWorld(r));
        });
        handler = SocketHandler::Instance();
        Frames(2);
    }
    void TearDown() override {
        for (const auto& name : registered)
            engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, name));
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(
                TransitionLoader::PathOf(Folder, TransitionLoader::PopupAssetName(row.id)));
        Stored::FCM.Delete();
        Stored::LoginUsername.Delete();
        Stored::LoginIsMale.Delete();
        Stored::IsLogined.Delete();
        EventCenter::ResetForTests();
    }

    void Register(const std::shared_ptr<Page>& page) {
        registered.push_back(page->AssetName());
        engine::Resources::Register(TransitionLoader::PathOf(PageFolder, page->AssetName()), page);
    }
    void Connect() {
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    int Shown(int id) const {
        int shown = 0;
        for (const auto& entry : controller->PopupList()) {
            auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
            if (common && common->ID() == id) ++shown;
        }
        return shown;
    }
    // The kinds the server reads while the scene runs for about `ms`.
    std::vector<Request::PayloadCase> KindsFor(int ms) {
        std::vector<Request::PayloadCase> kinds;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            testsupport::StepFrames(scene, 2);
            if (auto request = server.NextRequest(std::chrono::milliseconds(5)))
                kinds.push_back(request->payload_case());
        }
        return kinds;
    }
    // The next request of `kind` while the scene runs; other kinds (pings) are passed over.
    std::optional<Request> Await(Request::PayloadCase kind, int ms = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            testsupport::StepFrames(scene, 1);
            auto request = server.NextRequest(std::chrono::milliseconds(5));
            if (request && request->payload_case() == kind) return request;
        }
        return std::nullopt;
    }
    std::string NextPageName() const {
        const auto& next = PageRouter::NextPageTransition();
        return next ? next->AssetName() : std::string();
    }

    testsupport::ScriptedGameServer server;
    std::vector<std::string> registered;
    GameController* world = nullptr;
    HeaderTopGroupAView* header = nullptr;
    PageRouter* router = nullptr;
    SocketConnect* socket = nullptr;
    SocketHandler* handler = nullptr;
};

TEST_F(SocketHandlerLoginTest, LoginCarriesTokensLocalTimeVersionAndPlatform) {
    Connect();
    Stored::FCM.Set(kPushToken);
    handler->Login(kIdentityToken, "0.9.4");
    auto request = server.Expect(Request::kLogin);
    ASSERT_TRUE(request);
    const auto& login = request->login();
    EXPECT_EQ(login.firebase_id_token(), kIdentityToken);
    EXPECT_EQ(login.user_fcm_token(), kPushToken);
    EXPECT_EQ(login.version(), "0.9.4");
    EXPECT_EQ(login.platform(), Request::Login::ANDROID);
    EXPECT_TRUE(HasLocalTimeShape(login.local_time())) << login.local_time();

    // No push token anywhere: the field stays off the wire.
    Stored::FCM.Delete();
    handler->Login(kIdentityToken, "0.9.4");
    request = server.Expect(Request::kLogin);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->login().user_fcm_token().empty());
}

TEST_F(SocketHandlerLoginTest, LocalTimeHasSevenFractionDigitsAndTheOffset) {
    using namespace std::chrono;
    const auto at = system_clock::time_point(seconds(1'700'000'000)) + nanoseconds(123'456'700);
    const std::string text = SocketHandler::LocalTimeText(at);
    EXPECT_EQ(text.substr(19, 8), ".1234567") << text;
    EXPECT_EQ(text.size(), 33u) << text;
}

// A refused login only shows its pop-up: no keep-alive, no join, nothing stored.
TEST_F(SocketHandlerLoginTest, BannedAndLockedLoginsShowTheirPopUpAndNothingElse) {
    struct Case {
        bool ban, lock;
        int popup;
    } cases[] = {{true, false, 4}, {false, true, 5}, {true, true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        Connect();
        Domain::Login::Login refused;
        refused.IsBan = c.ban;
        refused.IsLock = c.lock;
        refused.CreatedAvatar = true;
        refused.GoldValue = 999;
        EventCenter::Broadcast(QMGameEvent::GAME_USER_LOGIN, refused);
        Frames(10);
        EXPECT_EQ(Shown(c.popup), 1);
        EXPECT_EQ(Shown(c.popup == 4 ? 5 : 4), 0);
        EXPECT_TRUE(KindsFor(200).empty()) << "a refused login sends nothing, not even a ping";
        EXPECT_EQ(world->GoldValue.Value(), 0);
        controller->CloseAllImmediately();
        socket->StartToDisconnect();
    }
}

// The road from the login answer: keep-alive, the friend-room join, the landing page, then the joined
// room's page.
TEST_F(SocketHandlerLoginTest, LoginAnswerStartsKeepAliveJoinsAndOpensTheRoomPage) {
    Connect();
    header->SetCurrentTutorialLog(true, true, false);
    server.Send(LoginAnswer());
    auto join = Await(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::FRIEND);
    EXPECT_EQ(join->join_room().room_key().id(), 0u);
    EXPECT_TRUE(
        testsupport::StepUntil(scene, [&] { return NextPageName() == "GameWorldLostPageTransition"; }));
    EXPECT_EQ(world->GoldValue.Value(), 120);
    EXPECT_EQ(world->CashValue.Value(), 7);
    EXPECT_EQ(world->CraftingTokenValue.Value(), 3);
    EXPECT_EQ(world->ListWorldViewModels.size(), 5u);
    const auto kinds = KindsFor(300);
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), Request::kPing), 0) << "keep-alive pings";

    server.Send(JoinAnswer(::RoomKey::ENV, 1));
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return NextPageName() == "World1"; }));
}

// From the title page's sign-in to a joined room, through the real wrapper over the recording services.
TEST_F(SocketHandlerLoginTest, SignInRoadFromInternetCheckToJoinedRoom) {
    testing_support::TempFolder folder;
    services::Configuration config;
    config.DataFolder = folder.Path();
    config.IdentityUser = "dev-player";
    config.IdentityToken = kIdentityToken;
    config.PushToken = kPushToken;
    [[maybe_unused]] auto recording = services::Registry::StartRecording(config);
    testsupport::LoopbackHttpServer probe;
    probe.SetFile("/probe", "ok", "text/plain");
    std::vector<int> errors;
    auto errorToken =
        EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR, [&](const int& id) { errors.push_back(id); });

    auto* cloud = CloudServiceHandler::Instance();
    cloud->InternetProbeUrl = probe.Url("/probe");
    world->SocketIp = "127.0.0.1";
    world->GameVersion = "0.9.4";
    header->SetCurrentTutorialLog(true, true, false);
    engine::rx::Subject<bool> initialised;
    cloud->StartServices(initialised);
    testsupport::StepFrames(scene, 10);

    cloud->AnonymouslySignIn();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return socket->IsConnected(); }));
    ASSERT_TRUE(server.Accept());
    auto login = Await(Request::kLogin);
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->login().firebase_id_token().empty());
    EXPECT_EQ(login->login().user_fcm_token(), kPushToken);
    EXPECT_EQ(login->login().version(), "0.9.4");

    server.Send(LoginAnswer());
    auto join = Await(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::FRIEND);
    EXPECT_TRUE(
        testsupport::StepUntil(scene, [&] { return NextPageName() == "GameWorldLostPageTransition"; }));
    EXPECT_TRUE(Await(Request::kPing)) << "keep-alive";

    server.Send(JoinAnswer(::RoomKey::ENV, 1));
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return NextPageName() == "World1"; }));
    EXPECT_TRUE(errors.empty());

    engine::Object::Destroy(cloud->gameObject());
    Frames(1);
    services::Registry::Stop();
}

TEST_F(SocketHandlerLoginTest, JoinAnswerPicksThePageByRoomKind) {
    struct Case {
        EnumRoomType type;
        uint64_t key;
        const char* page;
    } cases[] = {{EnumRoomType::Env, 1, "World1"},
                 {EnumRoomType::Tutorial, 3, "Tutorial3"},
                 {EnumRoomType::Home, 40, "GameWorldMyHomePageTransition"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Domain::World::JoinRoomWorld room;
        room.RoomType = c.type;
        room.RoomKey = c.key;
        EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT, room);
        EXPECT_EQ(NextPageName(), c.page);
        testsupport::StepFrames(scene, 30);
    }
}

// The guard on a scripted clock: the delay, then the request; no answer ends the wait with pop-up 9.
TEST_F(SocketHandlerLoginTest, JoinGuardTimesOutAndClearsOnDisconnect) {
    Connect();
    handler->JoinRoomTypeHome(8, 12);
    handler->JoinRoomTypeHome(9, 13);  // dropped while the first is pending
    ASSERT_TRUE(handler->IsJoiningRoom());
    handler->JoinRoomTimeoutSeconds = 1.0;  // applies to the next join; the first keeps 60 s
    testsupport::StepFrames(scene, 15, 0.03f);
    auto sent = server.Expect(Request::kJoinRoom);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->join_room().room_key().id(), 8u);
    EXPECT_EQ(sent->join_room().src_room_furni_id(), 12u);

    // The answer never comes (lost, or skipped as a repeat): the guard holds, then gives up after 60 s.
    for (int i = 0; i < 580; ++i) scene.Step(0.1f);
    EXPECT_TRUE(handler->IsJoiningRoom());
    for (int i = 0; i < 30; ++i) scene.Step(0.1f);
    Frames(10);
    EXPECT_FALSE(handler->IsJoiningRoom());
    EXPECT_EQ(Shown(SocketHandler::JOIN_TIMED_OUT_POPUP_ID), 1);
    controller->CloseAllImmediately();

    // An answer clears it at once and stops the time-out.
    handler->JoinRoomTypeHome(8, 12);
    Domain::World::JoinRoomWorld refused;
    EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT, refused);
    EXPECT_FALSE(handler->IsJoiningRoom());
    for (int i = 0; i < 30; ++i) scene.Step(0.1f);
    Frames(5);
    EXPECT_EQ(Shown(SocketHandler::JOIN_TIMED_OUT_POPUP_ID), 0);

    // A lost connection or a restart ends the wait too.
    handler->JoinRoomTypeHome(8, 12);
    EventCenter::Broadcast(QMGameEvent::GAME_ERROR, int32_t{SocketConnect::GAME_ERROR_CONNECTION});
    EXPECT_FALSE(handler->IsJoiningRoom());
    controller->CloseAllImmediately();
    handler->JoinRoomTypeHome(8, 12);
    handler->DisconnectServer();
    EXPECT_FALSE(handler->IsJoiningRoom());

    // A join sent on a closed connection has no answer to wait for.
    handler->JoinRoomTypeHome(8, 12);
    testsupport::StepFrames(scene, 15, 0.03f);
    EXPECT_FALSE(handler->IsJoiningRoom());
}

}  // namespace
