/*
 * Runs the login and room-join logic against a scripted server on loopback and checks what reaches
 * the server, the world state, the pages and the pop-ups. Server bytes go through the transport's
 * table, where two handlers turn them into domain objects and broadcast these on the event centre;
 * the socket handler reacts, and its requests travel back to the server. Many tests broadcast such
 * an event directly and leave the wire out. Nearly all progress needs the scene to be stepped, so
 * the waiting helpers step it as they poll. Event centre, stored settings, registered assets and
 * crash reporter outlive a single test, so they are reset or emptied around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/SettingSubPageTransitions.h"
#include "activities/LogBookTransitions.h"
#include "engine/assets/Resources.h"
#include "engine/rx/Subject.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StoredSettings.h"
#include "net/CloudServiceHandler.h"
#include "net/Domain/Login/Login.h"
#include "net/EventCenter.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "services/CrashReporter.h"
#include "services/Registry.h"
#include "services/local/LocalIdentity.h"
#include "shell/ShellParts.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/Popup.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shell/overlays/LoadingFadeView.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "social/ChatSubPageTransitions.h"
#include "social/SocialSubPageTransitions.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/GameWorldLostPageView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/services/ServiceTest.h"
#include "tests/support/FrameClock.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/GameWorldHomePageViewModel.h"
#include "world/page/WorldPageTransition.h"

namespace {

namespace Stored = Utilities::StoredSettings;
using Networks::Factory::EnumRoomType;
using Networks::Factory::ErrorType;

// Pages are registered, looked up by the router and unregistered under this one folder, so the
// three uses must agree.
constexpr std::string_view PageFolder = "Test/LoginPages";
// Shares its first four characters with the push token. The final search also looks for that
// common start, so a token that was cut short in a log line is found too.
constexpr const char* kIdentityToken = "tok-IDENTITY-5e21";
constexpr const char* kPushToken = "tok-PUSH-90ab";

// Its routines finish at once and nothing is bound, so a change to such a page costs no loading
// time.
class Page : public PageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// The name becomes the asset name the tests compare, and the id is what a room is matched to: room
// 1 of the world opens the page with id 1, tutorial room 3 the page with id 103.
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

// The real landing page, so that what it is told shows on its view.
std::shared_ptr<PageTransition> MakeLostPage() {
    auto page = std::make_shared<PageTransitions::GameWorldLostPageTransition>();
    ApplyScreenAsset(
        *page, "GameWorldLostPageTransition",
        {engine::Template("GameWorldLostPageTransition",
                          [](engine::GameObject& root) { root.AddComponent<GameWorldLostPageView>(); }),
         -1, false, false});
    return page;
}

// Opens and closes without animation, so a change to the window stack is not held up by the window
// itself.
class Window : public Popup {
public:
    engine::Routine Open() override { co_return; }
    engine::Routine Close() override { co_return; }
};

// A stand-in window registered under a sub-page name.
class SubWindow : public CommonSubPageTransition {
public:
    engine::Routine LoadAsync() override {
        // No real load runs here that could clear the flag later, so it is cleared by hand.
        _loading.SetValue(false);
        co_return;
    }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};

// Each call builds a separate object with its own combat data. A test can therefore hold two
// profiles of one user and see whether an update was copied from one to the other.
std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id, std::string name) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, std::move(name), true, Domain::Enums::UserPermission{}, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

std::string Contents(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, in which no token is found.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every place a token could leak to: engine error lines, the crash log and reports with their stacks, and
// every file in the data folder.
void ExpectNoTokenInAnySink(const std::vector<std::string>& errorLines,
                            const std::filesystem::path& dataFolder, const std::vector<std::string>& tokens) {
    // Everything is first gathered into one list of texts, then each text is searched for each
    // token. The checks do not stop at the first hit, so one run names every place a token turned
    // up.
    std::vector<std::string> sinks = errorLines;
    const auto& reporter = services::CrashReporter::Instance();
    for (const auto& line : reporter.Lines()) sinks.push_back(line);
    for (const auto& report : reporter.CaughtExceptions()) {
        sinks.push_back(report.Message);
        for (const auto& frame : report.Stack) sinks.push_back(frame);
    }
    // Goes into subfolders as well and reads every regular file whole, whatever its format. The
    // folder must still exist, because the iterator throws on a missing one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (entry.is_regular_file()) sinks.push_back(Contents(entry.path()));
    }
    for (const auto& sink : sinks) {
        for (const auto& token : tokens)
            EXPECT_EQ(sink.find(token), std::string::npos) << token << " in: " << sink;
    }
}

// "2026-12-18T16:05:09.1234567+07:00": digits where the model has 9, the sign either way.
bool HasLocalTimeShape(const std::string& text) {
    // The model is 33 characters long: 19 up to the seconds, 8 for the point and seven digits, and
    // 6 for the offset. The length is compared first, which lets the loop index both strings with
    // one counter.
    const std::string model = "9999-99-99T99:99:99.9999999+99:99";
    if (text.size() != model.size()) return false;
    for (size_t i = 0; i < model.size(); ++i) {
        const char c = text[i];
        // The cast is required: isdigit is undefined for negative values, which a plain char may
        // hold.
        if (model[i] == '9'   ? !std::isdigit(static_cast<unsigned char>(c))
            : model[i] == '+' ? (c != '+' && c != '-')
                              : c != model[i])
            return false;
    }
    return true;
}

// Without an argument this is an accepted login of a player who has finished both tutorials. With
// an error it is refused but still carries coins, a name and a server time, so a test can show
// that none of these is taken over.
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
    // Calling the mutable accessor and setting nothing still marks the sub-message as present, so
    // the answer carries empty dates instead of none. The same holds for the combat data below.
    login->mutable_system()->mutable_featured_home_start_date();
    login->mutable_system()->mutable_featured_home_end_date();
    login->mutable_user()->mutable_user_combat();
    return response;
}

// The room key is written twice, once in the answer itself and once in the room model, as the two
// places are separate fields and must name the same room.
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
// The services of a signed-in player on that data folder, the crash reporter emptied and writing there.
services::Configuration SignedInServices(const std::filesystem::path& folder) {
    // The reporter belongs to the process. Lines left from an earlier test would otherwise be
    // searched as if this one had written them.
    services::CrashReporter::Instance().Clear();
    services::CrashReporter::Instance().SetDataFolder(folder);
    services::Configuration config;
    config.DataFolder = folder;
    config.IdentityUser = "dev-player";
    config.IdentityToken = kIdentityToken;
    config.PushToken = kPushToken;
    return config;
}

// Combines the window stack of PopupStackScene with a header, a page router, a transport and the
// socket handler. SetUp fills the raw pointers and each test works through them. A test that needs
// the wire calls Connect itself, so those that only broadcast events run without a connection.
class SocketHandlerLoginTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    // The sign-in road's end: with the wrapper gone and the services stopped, no token is in any sink.
    void EndTheSignInRoad(engine::Component& cloud, const std::vector<std::string>& errorLines,
                          const std::filesystem::path& folder) {
        // The order matters. The destroyed object needs a frame before it is really gone, and the
        // services stop only after the wrapper that uses them. The search comes last, so whatever
        // is written during the shutdown is covered too.
        engine::Object::Destroy(cloud.gameObject());
        Frames(1);
        services::Registry::Stop();
        ExpectNoTokenInAnySink(errorLines, folder, {kIdentityToken, kPushToken, "tok-"});
        services::CrashReporter::Instance().Clear();
        // The folder belongs to one test and goes away with it, so the shared reporter must stop
        // pointing there.
        services::CrashReporter::Instance().SetDataFolder({});
    }
    void SetUp() override {
        // Must come before anything subscribes: the handler made at the end of this method would
        // lose its subscriptions to a later reset.
        EventCenter::ResetForTests();
        RegisterCommonPopups(Folder);
        for (const auto& page :
             {MakeLostPage(), std::shared_ptr<PageTransition>(MakePage("World1", 1)),
              std::shared_ptr<PageTransition>(MakePage("World4", 4)),
              std::shared_ptr<PageTransition>(MakePage("Tutorial3", 103)),
              std::shared_ptr<PageTransition>(MakePage("GameWorldMyHomePageTransition", -3)),
              std::shared_ptr<PageTransition>(MakePage("GameWorldLongMyHomePageTransition", -4))})
            Register(page);
        world = GameController::Instance();
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;

        router = AddPageRouter(scene, {shortAsset, {}, std::string(PageFolder)});
        for (const auto& name : registered)
            router->GetTransition(name);  // page ids are looked up in the cache

        socket = scene.CreateObject("Socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        // Short enough for several pings within the 200 to 300 ms the tests listen, so seeing none
        // in that time means that the keep-alive is not running.
        socket->SetKeepAlivePeriod(std::chrono::milliseconds(40));
        // The two handlers only translate and broadcast. A test that broadcasts the same event
        // itself therefore enters the logic at the same point as a real answer.
        socket->Table().Register(Response::kLogin, "login", [](const Response& r) {
            EventCenter::Broadcast(QMGameEvent::GAME_USER_LOGIN, Networks::Factory::LoginFactory::ToLogin(r));
        });
        socket->Table().Register(Response::kJoinRoom, "join_room", [](const Response& r) {
            EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT,
                                   Networks::Factory::JoinRoomWorldFactory::ToJoinRoomWorld(r));
        });
        // Comes after the world, the router and the transport, which are then all in place when
        // its first frames run.
        handler = SocketHandler::Instance();
        Frames(2);
    }
    void TearDown() override {
        for (const auto& name : registered)
            engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, name));
        for (const auto& name : windows)
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
        // Stored settings outlast the test. A login name or signed-in mark left here would break
        // the tests that expect none, and a stored tutorial step could steer a later login.
        Stored::TutorialBasicState.Delete();
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(
                TransitionLoader::PathOf(Folder, TransitionLoader::PopupAssetName(row.id)));
        Stored::FCM.Delete();
        Stored::LoginUsername.Delete();
        Stored::LoginIsMale.Delete();
        Stored::IsLogined.Delete();
        EventCenter::ResetForTests();
    }

    void Register(const std::shared_ptr<PageTransition>& page) {
        // The list serves twice: SetUp uses it to bring each page into the router's cache, and
        // TearDown to unregister the same names.
        registered.push_back(page->AssetName());
        engine::Resources::Register(TransitionLoader::PathOf(PageFolder, page->AssetName()), page);
    }
    void Connect() {
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // Counts instead of stopping at the first match, so a pop-up shown twice is noticed. Entries
    // of other window types fail the cast and are left out.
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
            // Waits up to 5 ms for a request, which paces the loop, and takes at most one a turn.
            // An empty result over the whole time means the server was sent nothing.
            if (auto request = server.NextRequest(std::chrono::milliseconds(5)))
                kinds.push_back(request->payload_case());
        }
        return kinds;
    }
    // The next request of `kind` while the scene runs; other kinds (pings) are passed over.
    std::optional<Request> Await(Request::PayloadCase kind, int ms = 5000) {
        // The limit is real time, although the scene moves on its own scripted clock. Requests of
        // other kinds are taken from the server and lost, so a test has to await different kinds
        // in the order in which they are sent.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            testsupport::StepFrames(scene, 1);
            auto request = server.NextRequest(std::chrono::milliseconds(5));
            if (request && request->payload_case() == kind) return request;
        }
        return std::nullopt;
    }
    void RegisterWindow(const std::string& name) {
        auto window = std::make_shared<SubWindow>();
        ApplyScreenAsset(*window, name,
                         {engine::Template(name,
                                           [](engine::GameObject& root) {
                                               auto* canvas = root.AddComponent<engine::ui::Canvas>();
                                               // The window is given the canvas of its own root,
                                               // made just before it.
                                               root.AddComponent<Window>()->SetPopupCanvas(canvas);
                                           }),
                          0, false, false});
        engine::Resources::Register(TransitionLoader::PathOf(Folder, name), window);
        windows.push_back(name);
    }
    // The newest window is at the back of the list. An empty stack gives an empty name, which
    // equals none of the registered ones.
    std::string TopWindow() const {
        const auto& list = controller->PopupList();
        return list.empty() ? std::string() : list.back().PopupTransition->AssetName();
    }
    // Shows the world page of room 1, the page every landing-page case starts from.
    void ShowWorldPage() {
        router->DoTransition("World1", true);
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return CurrentPageShown() == "World1"; }));
    }
    // The page shown now, once its instance is made.
    std::string CurrentPageShown() const {
        const auto& page = router->CurrentPageTransition();
        // A page counts as shown only once its instance exists. Until then the name is empty, so
        // waiting for a name also makes it possible to use the instance afterwards.
        return page && page->PageInstance() ? page->AssetName() : std::string();
    }
    // What the landing page was told, once it is shown.
    std::optional<ErrorType> LandingPageError() {
        // Not reaching the page in time gives no value, which differs from a page that was shown
        // and told ErrorType::None.
        if (!testsupport::StepUntil(
                scene, [&] { return CurrentPageShown() == "GameWorldLostPageTransition"; },
                std::chrono::milliseconds(3000)))
            return std::nullopt;
        testsupport::StepFrames(scene, 10);  // the view is bound after its instance is made
        return router->CurrentPageTransition()
            ->PageInstance()
            ->GetComponent<GameWorldLostPageView>()
            ->BoundErrorType();
    }
    std::string NextPageName() const {
        // Names the page last asked for and is set before any frame is stepped, so tests can check
        // the choice right after a broadcast.
        const auto& next = PageRouter::NextPageTransition();
        return next ? next->AssetName() : std::string();
    }

    testsupport::ScriptedGameServer server;
    std::vector<std::string> registered;
    std::vector<std::string> windows;
    GameController* world = nullptr;
    HeaderTopGroupAView* header = nullptr;
    PageRouter* router = nullptr;
    SocketConnect* socket = nullptr;
    SocketHandler* handler = nullptr;
};

TEST_F(SocketHandlerLoginTest, LoginCarriesTokensLocalTimeVersionAndPlatform) {
    Connect();
    // With no services started in this test, the token for the login has to come from the stored
    // settings.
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
    // The second login repeats the first with only the stored token gone, so the empty field can
    // have no other cause.
    handler->Login(kIdentityToken, "0.9.4");
    request = server.Expect(Request::kLogin);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->login().user_fcm_token().empty());
}

TEST_F(SocketHandlerLoginTest, LocalTimeHasSevenFractionDigitsAndTheOffset) {
    using namespace std::chrono;
    // The added 123,456,700 ns are a whole number of 100 ns steps, so seven digits show them
    // exactly: ".1234567". Date, hour and offset depend on the machine's time zone, so only the
    // fraction and the length are checked.
    const auto at = system_clock::time_point(seconds(1'700'000'000)) + nanoseconds(123'456'700);
    const std::string text = SocketHandler::LocalTimeText(at);
    EXPECT_EQ(text.substr(19, 8), ".1234567") << text;
    EXPECT_EQ(text.size(), 33u) << text;
}

// A refused login only shows its pop-up: no keep-alive, no join, nothing stored.
TEST_F(SocketHandlerLoginTest, BannedAndLockedLoginsShowTheirPopUpAndNothingElse) {
    // The last case sets both flags and expects pop-up 4, so a ban takes precedence over a lock.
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
        // An accepted login would put this amount into the world. That the world's gold is still 0
        // afterwards shows the refusal was handled before any value was taken.
        refused.GoldValue = 999;
        EventCenter::Broadcast(QMGameEvent::GAME_USER_LOGIN, refused);
        Frames(10);
        EXPECT_EQ(Shown(c.popup), 1);
        EXPECT_EQ(Shown(c.popup == 4 ? 5 : 4), 0);
        EXPECT_TRUE(KindsFor(200).empty()) << "a refused login sends nothing, not even a ping";
        EXPECT_EQ(world->GoldValue.Value(), 0);
        // Each case connects anew and counts pop-ups, so neither the window nor the connection may
        // be left for the next one.
        controller->CloseAllImmediately();
        socket->StartToDisconnect();
    }
}

// Any other refusal is a failed sign-in: nothing of the answer is kept, no keep-alive, the connection goes
// and the sign-in failure's pop-up tells the player (its warning also frees the title page's buttons).
TEST_F(SocketHandlerLoginTest, ARefusalThatIsNoBanFailsTheSignIn) {
    std::vector<int> warnings;
    auto warningToken = EventCenter::Subscribe<int>(QMGameEvent::GAME_WARNING,
                                                    [&](const int& id) { warnings.push_back(id); });
    for (::Error error : {::UNEXPECTED, ::NAME_TAKEN}) {
        SCOPED_TRACE(::Error_Name(error));
        warnings.clear();
        Connect();
        header->SetCurrentTutorialLog(true, true, false);
        // The next page is static and can still name one asked for earlier, so the test remembers
        // it and checks for no change instead of expecting it to be empty.
        const std::string nextPage = NextPageName();
        // The refused answer still contains coins and a server time. The zero balance and the zero
        // clock difference checked below show that they were ignored.
        server.Send(LoginAnswer(error));
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown(17) == 1; }));
        // Compares the whole list, so exactly one warning may be raised for each refused login.
        EXPECT_EQ(warnings, std::vector<int>{CloudServiceHandler::POPUP_SIGN_IN_FAILED});
        EXPECT_FALSE(socket->IsConnected());
        EXPECT_TRUE(server.ClientClosed());
        EXPECT_EQ(world->GoldValue.Value(), 0);
        EXPECT_EQ(world->ServerTimeDifference, 0);
        EXPECT_TRUE(world->ListWorldViewModels.empty());
        EXPECT_FALSE(Stored::IsLogined.Has());
        EXPECT_FALSE(Stored::LoginUsername.Has());
        EXPECT_EQ(NextPageName(), nextPage) << "no landing page";
        EXPECT_EQ(Shown(4) + Shown(5), 0);
        controller->CloseAllImmediately();
    }
}

// The connection pop-up tells a server that never answered the connect from a connection that was lost.
TEST_F(SocketHandlerLoginTest, AConnectThatNeverSucceededIsNoLostConnection) {
    // Both failures use the same pop-up id, so only the title tells them apart. It stays empty
    // until the pop-up's view and its title exist, which lets the caller wait on it.
    auto shownTitle = [&]() -> std::string {
        for (const auto& entry : controller->PopupList()) {
            auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
            if (!common || common->ID() != SocketConnect::GAME_ERROR_CONNECTION) continue;
            auto* view = common->GetPopupInstance<CommonPopup>();
            if (view && view->_title) return view->_title->text();
        }
        return {};
    };
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::string title;
    } cases[] = {
        {"refused connect",
         [&] {
             socket->SetPort(1);  // nothing listens there
             socket->StartToConnect("127.0.0.1");
             ASSERT_FALSE(socket->IsConnected());
             // The refused connect shows nothing by itself. It is this login, sent without a
             // connection, that brings up the pop-up.
             handler->Login(kIdentityToken, "0.9.4");
         },
         "Couldn't connect"},
        {"lost connection",
         [&] {
             // Undoes the port of the case before, or this connect would be refused too.
             socket->SetPort(server.Port());
             Connect();
             server.CloseClient();
         },
         "Connection lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.fail();
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !shownTitle().empty(); }));
        EXPECT_EQ(shownTitle(), c.title);
        controller->CloseAllImmediately();
        Frames(5);
    }
}

// A join that times out ends what it put up: a walk's fade, a home join's spinner level.
TEST_F(SocketHandlerLoginTest, ATimedOutWalkEndsItsFadeAndNoSpinnerLevel) {
    Connect();
    auto* fade = scene.CreateObject("Fade")->AddComponent<LoadingFadeView>();
    // Without the delay the fade can go as soon as it is told to, so the wait below measures the
    // time-out and nothing else.
    fade->disableDelay = 0;
    world->LoadingFadeViewBehaviour = fade;
    // The spinner count is shared, so the test compares with the value found here and does not
    // assume that it starts at zero.
    const int levels = LoadingShortTransition::Current()->LoadingCount();
    // Has to be set before the join, because a join keeps the limit that was in force when it
    // began.
    handler->JoinRoomTimeoutSeconds = 1.0;
    handler->JoinRoomTypeEnv(2, false, ::RIGHT);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels) << "a walk opens no spinner level";
    // Twenty steps of 0.1 s make 2 s on the scene's clock, enough for the short delay before the
    // request and the one-second limit after it.
    for (int i = 0; i < 20; ++i) scene.Step(0.1f);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !fade->gameObject()->activeSelf(); }));
    EXPECT_FALSE(handler->IsJoiningRoom());
    EXPECT_EQ(Shown(SocketHandler::JOIN_TIMED_OUT_POPUP_ID), 1);
    controller->CloseAllImmediately();
    Frames(5);

    // A home join's spinner level is its own to end.
    handler->JoinRoomTypeHome(uint64_t{8});
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels + 1);
    for (int i = 0; i < 20; ++i) scene.Step(0.1f);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !handler->IsJoiningRoom(); }));
    EXPECT_EQ(LoadingShortTransition::Current()->LoadingCount(), levels);
}

// A join still in its delay never goes out once the connection is ended or has failed.
TEST_F(SocketHandlerLoginTest, AJoinInItsDelayIsDroppedByADisconnectOrAnError) {
    // Two ways a connection can end: the handler is told to disconnect, or an error is broadcast
    // and the transport closes. Both have to forget the join.
    const std::function<void()> ends[] = {
        [this] { handler->DisconnectServer(); },
        [this] {
            EventCenter::Broadcast(QMGameEvent::GAME_ERROR, int32_t{SocketConnect::GAME_ERROR_CONNECTION});
            socket->StartToDisconnect();
        },
    };
    for (const auto& end : ends) {
        Connect();
        handler->JoinRoomTypeHome(uint64_t{8});
        // Turned away because the home join is still waiting. It must not be kept for later
        // either, or it would go out on the next connection.
        handler->JoinRoomTypeTutorial(Domain::Enums::TutorialEnv::FOREST_ENV, ::STOP);  // refused: pending
        end();
        controller->CloseAllImmediately();
        EXPECT_FALSE(handler->IsJoiningRoom());
        // A fresh connection of the next sign-in: nothing of the old join reaches it.
        Connect();
        std::vector<int> errors;
        auto errorToken = EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR,
                                                      [&](const int& id) { errors.push_back(id); });
        // One second on the scene's clock is longer than the delay, as another test finds its
        // request sent within 0.45 s. A join that had survived would have gone out by now.
        for (int i = 0; i < 10; ++i) scene.Step(0.1f);
        const auto kinds = KindsFor(200);
        // Only joins are counted, so other requests on the new connection do not disturb the
        // check.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Request::kJoinRoom), 0);
        EXPECT_TRUE(errors.empty());
        socket->StartToDisconnect();
    }
}

// The road from the login answer: keep-alive, the friend-room join, the landing page, then the joined
// room's page.
TEST_F(SocketHandlerLoginTest, LoginAnswerStartsKeepAliveJoinsAndOpensTheRoomPage) {
    Connect();
    // Marks the tutorial as finished, which keeps the login on the normal road instead of resuming
    // a tutorial step.
    header->SetCurrentTutorialLog(true, true, false);
    server.Send(LoginAnswer());
    // Skips requests of other kinds that arrive first. The login answer alone causes this join;
    // the test never asks for one.
    auto join = Await(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::FRIEND);
    // No particular room is named: the friend-room join goes out with id 0.
    EXPECT_EQ(join->join_room().room_key().id(), 0u);
    EXPECT_TRUE(
        testsupport::StepUntil(scene, [&] { return NextPageName() == "GameWorldLostPageTransition"; }));
    EXPECT_EQ(world->GoldValue.Value(), 120);
    EXPECT_EQ(world->CashValue.Value(), 7);
    EXPECT_EQ(world->CraftingTokenValue.Value(), 3);
    EXPECT_EQ(world->ListWorldViewModels.size(), 5u);
    const auto kinds = KindsFor(300);
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), Request::kPing), 0) << "keep-alive pings";

    // The answer names world room 1, so the page chosen next is the one registered with id 1.
    server.Send(JoinAnswer(::RoomKey::ENV, 1));
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return NextPageName() == "World1"; }));
}

// A server clock at the bottom of its range: the offset saturates instead of overflowing, and the shared
// clock stays in range.
TEST_F(SocketHandlerLoginTest, AServerClockAtTheEndOfItsRangeSaturatesTheOffset) {
    Connect();
    header->SetCurrentTutorialLog(true, true, false);
    Response answer = LoginAnswer();
    // Subtracting the present time from the smallest 64-bit number would pass the lower end of the
    // range. The offset is expected to stop at that end instead.
    answer.mutable_login()->mutable_server_timestamp()->set_seconds(std::numeric_limits<int64_t>::min());
    server.Send(answer);
    ASSERT_TRUE(testsupport::StepUntil(
        scene, [&] { return world->ServerTimeDifference == std::numeric_limits<int64_t>::min(); }));
    // Adding such an offset to the present time could overflow as well. A result earlier than now
    // shows that the sum did not wrap round into the future.
    EXPECT_LT(world->CurentDateTime(), std::chrono::system_clock::now());
}

// From the title page's sign-in to a joined room, through the real wrapper over the recording services.
TEST_F(SocketHandlerLoginTest, SignInRoadFromInternetCheckToJoinedRoom) {
    testing_support::TempFolder folder;
    std::optional<servicetest::ErrorLines> errorLines(std::in_place);
    const services::Configuration config = SignedInServices(folder.Path());
    [[maybe_unused]] auto recording = services::Registry::StartRecording(config);
    // The internet check asks this local server, so its result does not depend on the network of
    // the machine running the test.
    testsupport::LoopbackHttpServer probe;
    probe.SetFile("/probe", "ok", "text/plain");
    std::vector<int> errors;
    auto errorToken =
        EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR, [&](const int& id) { errors.push_back(id); });

    auto* cloud = CloudServiceHandler::Instance();
    cloud->InternetProbeUrl = probe.Url("/probe");
    // The sign-in connects by itself, so the address has to be in place before it starts. The
    // version is set here for the same reason and is later looked for in the login request.
    world->SocketIp = "127.0.0.1";
    world->GameVersion = "0.9.4";
    header->SetCurrentTutorialLog(true, true, false);
    engine::rx::Subject<bool> initialised;
    cloud->StartServices(initialised);
    testsupport::StepFrames(scene, 10);

    // The single call that starts it all. From here on the test only steps the scene, accepts the
    // connection and answers what the server is sent.
    cloud->AnonymouslySignIn();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return socket->IsConnected(); }));
    ASSERT_TRUE(server.Accept());
    auto login = Await(Request::kLogin);
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->login().firebase_id_token().empty());
    // Nothing was stored by hand here: the push token comes from the configuration of the
    // services.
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
    // Checked at the very end, so it covers the probe, the connection and the joins together.
    EXPECT_TRUE(errors.empty());

    EndTheSignInRoad(*cloud, errorLines->Lines, folder.Path());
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
        // Checked before any frame runs, since the page is picked inside the broadcast. The frames
        // that follow let the change finish before the next case begins.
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
    // Fifteen frames of 0.03 s make 0.45 s, enough for the delay before the request. No other
    // helper steps the scene in between, so the long count below can be exact.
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
    // A result with no field filled in is enough: any join result ends the wait, accepted or not.
    Domain::World::JoinRoomWorld refused;
    EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT, refused);
    EXPECT_FALSE(handler->IsJoiningRoom());
    // Three seconds exceed the limit of one second that this join was given, so a time-out left
    // running would have shown its pop-up.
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

// The sign-in road's other ends through the real wrapper and transport: a cancelled or failed sign-in warns
// and never connects; no internet (a closed port, no probe, a probe that never answers) raises error 7
// while the sign-in itself goes on to log in. Afterwards no token is in any sink.
TEST_F(SocketHandlerLoginTest, SignInRoadWarnsOrReportsNoInternet) {
    testing_support::TempFolder folder;
    std::optional<servicetest::ErrorLines> errorLines(std::in_place);
    const services::Configuration config = SignedInServices(folder.Path());
    auto recording = services::Registry::StartRecording(config);
    testsupport::LoopbackHttpServer probe;
    probe.SetFile("/probe", "ok", "text/plain");
    // Five seconds are far beyond the 200 ms the check is given below, so the check runs into its
    // own limit while the server is still holding the answer back.
    probe.SetBehaviour("/never", testsupport::LoopbackHttpServer::Behaviour::Slow(std::chrono::seconds(5)));
    std::string closedPort;
    {
        // Lives only inside these braces. Its address is copied out first and remains as one where
        // nobody listens any more.
        testsupport::LoopbackHttpServer gone;
        closedPort = gone.Url("/probe");
    }
    std::vector<int> warnings, errors;
    auto warningToken = EventCenter::Subscribe<int>(QMGameEvent::GAME_WARNING,
                                                    [&](const int& id) { warnings.push_back(id); });
    auto errorToken =
        EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR, [&](const int& id) { errors.push_back(id); });
    auto* cloud = CloudServiceHandler::Instance();
    cloud->InternetCheckTimeout = std::chrono::milliseconds(200);
    world->SocketIp = "127.0.0.1";
    engine::rx::Subject<bool> initialised;
    cloud->StartServices(initialised);
    testsupport::StepFrames(scene, 10);

    struct Case {
        const char* label;
        std::optional<services::OutcomeKind> signIn;  // none: the sign-in succeeds
        std::string probe;
        std::vector<int> warnings, errors;
    };
    // The order is part of the test. The two sign-ins that fail come first, while no connection
    // exists yet, so checking that none was made means something. The later ones connect and leave
    // the connection open.
    const Case cases[] = {
        {"cancelled",
         services::OutcomeKind::Cancelled,
         probe.Url("/probe"),
         {CloudServiceHandler::POPUP_SIGN_IN_CANCELLED},
         {}},
        {"failed",
         services::OutcomeKind::Failed,
         probe.Url("/probe"),
         {CloudServiceHandler::POPUP_SIGN_IN_FAILED},
         {}},
        {"closed probe port", std::nullopt, closedPort, {}, {CloudServiceHandler::POPUP_NO_INTERNET}},
        {"no probe address", std::nullopt, "", {}, {CloudServiceHandler::POPUP_NO_INTERNET}},
        {"probe never answers",
         std::nullopt,
         probe.Url("/never"),
         {},
         {CloudServiceHandler::POPUP_NO_INTERNET}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        warnings.clear();
        errors.clear();
        cloud->InternetProbeUrl = c.probe;
        // Applies to the next sign-in only. The cases without an outcome script nothing and so
        // succeed.
        if (c.signIn) recording.Identity.ScriptNext(services::IdentityCall::SignIn, *c.signIn);
        cloud->AnonymouslySignIn();
        if (c.signIn) {
            testsupport::StepUntil(
                scene, [&] { return !warnings.empty(); }, std::chrono::milliseconds(2000));
            testsupport::StepFrames(scene, 10);
            EXPECT_FALSE(socket->IsConnected()) << "a sign-in that did not end well never connects";
        } else {
            // The first successful case makes the connection and the later ones find it still
            // open, so there is nothing to accept a second time.
            if (!server.HasClient()) {
                ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return socket->IsConnected(); }));
                ASSERT_TRUE(server.Accept());
            }
            EXPECT_TRUE(Await(Request::kLogin)) << "the sign-in goes on beside the check";
            ASSERT_TRUE(testsupport::StepUntil(
                scene, [&] { return !errors.empty(); }, std::chrono::milliseconds(3000)));
        }
        // Both lists are compared whole: a sign-in that fails must raise no error, and a missing
        // internet connection no warning.
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(errors, c.errors);
        controller->CloseAllImmediately();
    }

    EndTheSignInRoad(*cloud, errorLines->Lines, folder.Path());
}

// Each join asks for its room with the teleport field of its kind, once, after the delay.
TEST_F(SocketHandlerLoginTest, JoinOperationsAskForTheirRoomOnce) {
    using Env = Domain::Enums::TutorialEnv;
    using Teleport = Request::JoinRoom::TeleportCase;
    Connect();
    // Two different ids, so that a request for the player's own home cannot be taken for one for
    // the greenhouse.
    world->MyHouseId = 77;
    world->CurrentUserProfile->GreenHouseId = 55;
    struct Case {
        const char* label;
        std::function<void(SocketHandler&)> join;
        ::RoomKey_RoomType type;
        uint64_t id;
        Teleport teleport;
        uint64_t teleportValue;  // the furniture id or the direction
        bool isTeleport, isLongLoading;
    };
    // The type of the second argument of a home join decides its meaning: a bool asks for the long
    // loading screen, a 64-bit number is the furniture teleported from. Two rows to note: the
    // tutorial greenhouse asks for room 3, just like the forest, and a home join for a place that
    // is neither home nor greenhouse goes out with id 0.
    const Case cases[] = {
        {"tutorial forest", [](SocketHandler& h) { h.JoinRoomTypeTutorial(Env::FOREST_ENV, ::LEFT); },
         ::RoomKey::ENV_TUTORIAL, 3, Teleport::kSrcDirection, ::LEFT, false, false},
        {"tutorial mob forest",
         [](SocketHandler& h) { h.JoinRoomTypeTutorial(Env::FOREST_ENV_MOB, ::RIGHT); },
         ::RoomKey::ENV_TUTORIAL, 11, Teleport::kSrcDirection, ::RIGHT, false, false},
        {"tutorial greenhouse", [](SocketHandler& h) { h.JoinRoomTypeTutorial(Env::GREENHOUSE_ENV, ::STOP); },
         ::RoomKey::ENV_TUTORIAL, 3, Teleport::kSrcDirection, ::STOP, false, false},
        {"own home", [](SocketHandler& h) { h.JoinRoomTypeHome(Env::HOME_EVN); }, ::RoomKey::HOME, 77,
         Teleport::TELEPORT_NOT_SET, 0, false, false},
        {"greenhouse", [](SocketHandler& h) { h.JoinRoomTypeHome(Env::GREENHOUSE_ENV); }, ::RoomKey::HOME, 55,
         Teleport::TELEPORT_NOT_SET, 0, false, false},
        {"another tutorial room", [](SocketHandler& h) { h.JoinRoomTypeHome(Env::FOREST_ENV); },
         ::RoomKey::HOME, 0, Teleport::TELEPORT_NOT_SET, 0, false, false},
        {"home by id", [](SocketHandler& h) { h.JoinRoomTypeHome(uint64_t{5}); }, ::RoomKey::HOME, 5,
         Teleport::TELEPORT_NOT_SET, 0, false, false},
        {"home, long loading", [](SocketHandler& h) { h.JoinRoomTypeHome(uint64_t{5}, true); },
         ::RoomKey::HOME, 5, Teleport::TELEPORT_NOT_SET, 0, false, true},
        {"home by teleport", [](SocketHandler& h) { h.JoinRoomTypeHome(uint64_t{5}, uint64_t{9}); },
         ::RoomKey::HOME, 5, Teleport::kSrcRoomFurniId, 9, true, false},
        {"world", [](SocketHandler& h) { h.JoinRoomTypeEnv(4, true, ::UP); }, ::RoomKey::ENV, 4,
         Teleport::kSrcDirection, ::UP, false, false},
        {"world by teleport", [](SocketHandler& h) { h.JoinRoomTypeEnv(4, uint64_t{21}); }, ::RoomKey::ENV, 4,
         Teleport::kSrcRoomFurniId, 21, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.join(*handler);
        c.join(*handler);  // dropped: the first is pending
        // Read before the request is sent, so the flags must already be set by the call itself.
        EXPECT_EQ(handler->IsTeleport(), c.isTeleport);
        EXPECT_EQ(handler->IsFocusLongLoading(), c.isLongLoading);
        auto sent = Await(Request::kJoinRoom);
        ASSERT_TRUE(sent);
        const auto& join = sent->join_room();
        EXPECT_EQ(join.room_key().room_type(), c.type);
        EXPECT_EQ(join.room_key().id(), c.id);
        EXPECT_EQ(join.teleport_case(), c.teleport);
        // Furniture and direction exclude each other, so whichever is present is reduced to one
        // number, with 0 for neither. The teleport case compared above keeps a real 0 apart from
        // an absent field.
        const uint64_t teleportValue = join.has_src_room_furni_id() ? join.src_room_furni_id()
                                       : join.has_src_direction()
                                           ? static_cast<uint64_t>(join.src_direction())
                                           : 0;
        EXPECT_EQ(teleportValue, c.teleportValue);
        EXPECT_FALSE(Await(Request::kJoinRoom, 150)) << "the second call left no trace";
        // The join was never answered, so without this the next case would be turned away as a
        // second join.
        handler->DisconnectServer();  // ends the wait; the next case connects again
        Connect();
    }
}

// Every join answer starts the room afresh; an accepted one also tells the neighbours and picks the music.
TEST_F(SocketHandlerLoginTest, JoinAnswerResetsTheRoomAndPicksTheMusic) {
    using Sound::MusicIndex;
    auto* users = dynamic_cast<GameWorldHomePageViewModel*>(world->PageViewModel.get());
    ASSERT_TRUE(users);
    struct Case {
        ::RoomKey_RoomType type;
        uint64_t key;
        ::RoomModel_EnvFunction function;
        MusicIndex music;
        bool neighbours;
    };
    // Kind and function of the room decide the music together: world room 1 gets the woods as a
    // quest room but the public tune as a fishing room. The home has its own tune and, unlike the
    // others, no neighbours.
    const Case cases[] = {{::RoomKey::ENV, 1, ::RoomModel::QUEST, MusicIndex::RADEZODI_WOODS, true},
                          {::RoomKey::ENV, 4, ::RoomModel::NONE, MusicIndex::NO_BACKGROUND_MUSIC, true},
                          {::RoomKey::ENV, 1, ::RoomModel::FISH, MusicIndex::PUBLIC_ROOM, true},
                          {::RoomKey::ENV_TUTORIAL, 3, ::RoomModel::QUEST, MusicIndex::RADEZODI_WOODS, true},
                          {::RoomKey::HOME, 40, ::RoomModel::NONE, MusicIndex::HOME, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Everything the join has to reset is first filled with leftovers: a user in the room, a
        // known profile, an error and neighbours. The pot list is emptied instead, since the join
        // must fill it.
        Domain::UserProfile::User stale;
        stale.UserProfile = Profile(7, "Stale");
        users->AddUser(std::make_shared<Domain::UserProfile::User>(stale));
        world->OtherCharactersUserProfile[7] = stale.UserProfile;
        world->ErrorType = ErrorType::Kicked;
        world->ListPotModels.clear();
        world->RoomLeftRightSetting.reset();
        // Starts a tune other than the expected one, so the check cannot pass merely because
        // nothing was changed. Where the public tune is expected, the home tune plays first.
        Sound::SoundPlayer::Instance()->PlayRandomBgm(
            MusicIndex::PUBLIC_ROOM == c.music ? MusicIndex::HOME : MusicIndex::PUBLIC_ROOM);
        Response answer = JoinAnswer(c.type, c.key);
        auto* model = answer.mutable_join_room()->mutable_room_model();
        model->set_env_function(c.function);
        // Left and right get different numbers, so a swap would show: for room 1 the left is 11
        // and the right is 21.
        model->set_room_id_left(c.key + 10);
        model->set_room_id_right(c.key + 20);
        EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT,
                               Networks::Factory::JoinRoomWorldFactory::ToJoinRoomWorld(answer));

        // No frame is stepped after the broadcast, so all of this has to be done by the time it
        // returns.
        EXPECT_EQ(users->Users().Count(), 0u);
        EXPECT_TRUE(world->OtherCharactersUserProfile.empty());
        EXPECT_EQ(world->ErrorType, ErrorType::None);
        // The list is rebuilt with sixteen entries, and the id of each pot equals its place in the
        // list.
        ASSERT_EQ(world->ListPotModels.size(), 16u);
        for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(world->ListPotModels[i]->UniqueIDOfPot, i);
        EXPECT_EQ(Sound::SoundPlayer::Instance()->CurrentMusicIndex(), c.music);
        ASSERT_EQ(world->RoomLeftRightSetting.has_value(), c.neighbours);
        if (c.neighbours) {
            EXPECT_EQ(world->RoomLeftRightSetting->RoomRightId.id(), c.key + 20);
        }
        testsupport::StepFrames(scene, 30);
    }
}

// Whatever sends the player to the landing page tells it why, and only a join in progress keeps them where
// they are.
TEST_F(SocketHandlerLoginTest, LandingPageIsToldWhyItIsShown) {
    const uint64_t self = 501;
    world->CurrentUserProfile = Profile(self, "Wren");
    // The result names world room 1 and carries an error. The error has to win over the room,
    // since the landing page is expected and not the room's page.
    auto refused = [](ErrorType error) {
        Domain::World::JoinRoomWorld room;
        room.RoomType = EnumRoomType::Env;
        room.RoomKey = 1;
        room.ErrorType = error;
        EventCenter::Broadcast(QMGameEvent::GAME_JOINROOM_RESULT, room);
    };
    auto leave = [] {
        EventCenter::Broadcast(QMGameEvent::GAME_LEAVEROOM_RESULT, Domain::World::LeaveRoomWorld{});
    };
    struct Case {
        const char* label;
        std::function<void()> act;
        std::optional<ErrorType> told;  // none: the player stays on the world page
    };
    // The same leave event has three meanings here. During a join it is part of the move and the
    // player stays. After the player asked to delete the own home it is expected, so no reason is
    // given. Otherwise the player was put out, which includes the case where the deleted home was
    // someone else's.
    const Case cases[] = {
        {"a refused join", [&] { refused(ErrorType::RoomFull); }, ErrorType::RoomFull},
        {"a refused teleport",
         [&] {
             handler->JoinRoomTypeHome(uint64_t{8}, uint64_t{12});
             refused(ErrorType::HomeLock);
         },
         ErrorType::HomeLock},
        {"put out of the room", leave, ErrorType::Kicked},
        {"own home deleted",
         [&] {
             handler->SendRemoveHomesRequest(self);
             leave();
         },
         ErrorType::None},
        {"someone else's home deleted",
         [&] {
             handler->SendRemoveHomesRequest(self + 1);
             leave();
         },
         ErrorType::Kicked},
        {"left during a join",
         [&] {
             handler->JoinRoomTypeHome(uint64_t{8});
             leave();
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ShowWorldPage();
        // An entry that a leave has to clear. It shows that the room is emptied even when the page
        // does not change.
        world->EnvironmentFurnitureList.push_back(nullptr);
        c.act();
        if (c.told) {
            EXPECT_EQ(LandingPageError(), c.told);
        } else {
            // Gives a wrong change of page time to happen before the page is checked.
            testsupport::StepFrames(scene, 30);
            EXPECT_EQ(CurrentPageShown(), "World1");
            EXPECT_TRUE(world->EnvironmentFurnitureList.empty());
        }
        handler->DisconnectServer();
        controller->CloseAllImmediately();
    }
}

TEST_F(SocketHandlerLoginTest, RoomPresenceAndProfileChanges) {
    auto* users = dynamic_cast<GameWorldHomePageViewModel*>(world->PageViewModel.get());
    ASSERT_TRUE(users);
    auto user = [](uint64_t id, const char* name) {
        Domain::UserProfile::User u;
        u.UserProfile = Profile(id, name);
        return u;
    };
    // User 1 appears twice, which leaves three entries: A, B and A2. The leave list then removes
    // only the first entry for user 1 and passes over 99, who is not there, so B and A2 remain in
    // that order.
    EventCenter::Broadcast(QMGameEvent::GAME_USERADD_RESULT,
                           std::vector<Domain::UserProfile::User>{user(1, "A"), user(2, "B"), user(1, "A2")});
    EventCenter::Broadcast(QMGameEvent::GAME_USERLEAVE_RESULT, std::vector<uint64_t>{1, 99});
    std::vector<std::string> names;
    for (const auto& u : users->Users()) names.push_back(u->UserProfile->Username());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A2"}));

    const uint64_t self = world->CurrentUserProfile->UserUniqueId();
    auto other = Profile(2, "B");
    // The map and `other` point to the same profile. An update must therefore change that object
    // in place: were the map given a new one, `other` would keep the old name.
    world->OtherCharactersUserProfile[2] = other;
    auto update = [](uint64_t id, const char* name) {
        auto changed = Profile(id, name);
        changed->FacebookUid = "10001";
        changed->IsVipUser().SetValue(true);
        changed->UpdatePonts(4, 5, 6);
        return changed;
    };
    // Runs the same update once for the player and once for somebody else in the room, as the two
    // profiles are kept in different places.
    for (uint64_t id : {self, uint64_t{2}}) {
        SCOPED_TRACE(id);
        EventCenter::Broadcast(QMGameEvent::GAME_SETTING_UPDATE_USER_RESULT, update(id, "Renamed"));
        const auto& changed = id == self ? world->CurrentUserProfile : other;
        EXPECT_EQ(changed->Username(), "Renamed");
        EXPECT_EQ(changed->FacebookUid, "10001");
        EXPECT_TRUE(changed->IsVipUser().Value());
        // The points were given as 4, 5 and 6. Checking the first and the third would reveal
        // values stored in the wrong order.
        EXPECT_EQ(changed->QuestPoint, 4);
        EXPECT_EQ(changed->PlantingPoint, 6);
    }
    // The saved login name has to follow the player's new name and not just the profile in memory.
    EXPECT_EQ(Stored::LoginUsername.Get(), "Renamed");
    // Someone neither here nor the player.
    EventCenter::Broadcast(QMGameEvent::GAME_SETTING_UPDATE_USER_RESULT, update(3, "Stranger"));
    EXPECT_EQ(world->CurrentUserProfile->Username(), "Renamed");
    EXPECT_EQ(other->Username(), "Renamed");
}

// The wardrobe's and the log books' answers keep what came and open their window.
TEST_F(SocketHandlerLoginTest, BagAndLogBookAnswersOpenTheirWindow) {
    auto fish = std::make_shared<Domain::Fishing::FishLogResult>(
        std::vector<std::shared_ptr<Domain::Fishing::FishLog>>{}, 501, false, false, false);
    auto plant = std::make_shared<Domain::Plants::PlantLogResult>(
        std::vector<std::shared_ptr<Domain::Plants::PlantLog>>{}, 501, false, false, false);
    struct Case {
        std::string window;
        std::function<void()> answer;
        // Decides between two windows for one and the same answer: with the basic tutorial
        // unfinished, the avatar bag opens the highlighted tutorial window instead of the normal
        // one.
        bool tutorialDone = true;
    };
    const Case cases[] = {
        {"SubPageFishingBookLogsTransition",
         [&] { EventCenter::Broadcast(QMGameEvent::GAME_FISHING_FISH_LOG_RESULT, fish); }},
        {"SubPagePlantingBookLogsTransition",
         [&] { EventCenter::Broadcast(QMGameEvent::GAME_PLANTING_PLANT_LOG_RESULT, plant); }},
        {"SubPageAllBookLogsTransition",
         [&] {
             EventCenter::Broadcast(QMGameEvent::GAME_ALL_BOOK_LOG_RESULT, std::pair{fish, plant});
         }},
        {"SubPageAvatarEquipTransition",
         [] {
             EventCenter::Broadcast(QMGameEvent::GAME_GET_USER_AVATAR_BAG,
                                    std::vector<std::shared_ptr<Domain::Avatar::AvatarBag>>{});
         }},
        {"SubPageTutorialAvatarEquipHighlightTransition",
         [] {
             EventCenter::Broadcast(QMGameEvent::GAME_GET_USER_AVATAR_BAG,
                                    std::vector<std::shared_ptr<Domain::Avatar::AvatarBag>>{});
         },
         false},
        {"SubPageChooseAvatarTransition",
         [] {
             EventCenter::Broadcast(QMGameEvent::GAME_GET_CREATEAVATAR_SET,
                                    std::vector<Domain::CreateAvatar::CreateAvatarSet>{});
         }},
    };
    // All windows are registered before the first answer, so opening a wrong one would succeed and
    // be caught by its name.
    for (const auto& c : cases) RegisterWindow(c.window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        header->SetCurrentTutorialLog(c.tutorialDone, true, false);
        // Both results are cleared for each case, so what is found afterwards can only have come
        // from this answer.
        world->FishLogResult = nullptr;
        world->PlantLogResult = nullptr;
        c.answer();
        EXPECT_TRUE(testsupport::StepUntil(
            scene, [&] { return TopWindow() == c.window; }, std::chrono::milliseconds(2000)));
        // The expected results are read from the window's name: "Fish" or "Plant" means that one
        // alone, "All" means both, and the avatar windows contain none of these and must leave
        // both empty.
        const bool both = c.window.find("All") != std::string::npos;
        EXPECT_EQ(world->FishLogResult != nullptr, both || c.window.find("Fish") != std::string::npos);
        EXPECT_EQ(world->PlantLogResult != nullptr, both || c.window.find("Plant") != std::string::npos);
        controller->CloseAllImmediately();
    }
}

// The greeting windows follow one another as each closes, and come once a run.
TEST_F(SocketHandlerLoginTest, GreetingWindowsFollowEachOtherOnceARun) {
    const std::vector<std::string> order{
        "SubPageFriendListAcceptingCoinRewardTransition", "SubPageFriendListFacebookInviteTransition",
        "SubPageFriendListFacebookOnlyTransition", "SubPageNewsWebviewTransition"};
    for (const auto& name : order) RegisterWindow(name);
    // A call that comes too early must show nothing and must not use up the one showing of this
    // run, as the same call has to work further down.
    handler->ShowPopupWhenOpenAppStates();
    testsupport::StepFrames(scene, 10);
    EXPECT_TRUE(controller->PopupList().empty()) << "not before the basic tutorial is done";
    EXPECT_FALSE(handler->IsShowNewsWhenOpenApp());

    header->SetCurrentTutorialLog(true, true, false);
    world->ReferralRewardCoinAmount = 5;
    handler->ShowPopupWhenOpenAppStates();
    // Only the first window is opened by the call. Each of the others has to appear because the
    // one before was closed, so the loop waits for a name, closes that window and goes on.
    for (const auto& name : order) {
        ASSERT_TRUE(testsupport::StepUntil(
            scene, [&] { return TopWindow() == name; }, std::chrono::milliseconds(2000)))
            << name << " after " << TopWindow();
        controller->CloseStartAsRoutine();
    }
    testsupport::StepFrames(scene, 10);
    EXPECT_TRUE(controller->PopupList().empty());
    // The tutorial is still done and no window is open, so only the memory of the first showing
    // can hold the windows back.
    handler->ShowPopupWhenOpenAppStates();
    testsupport::StepFrames(scene, 10);
    EXPECT_TRUE(controller->PopupList().empty()) << "once a run";
}

// A login with the basic tutorial unfinished resumes it at the stored step, in that step's room.
TEST_F(SocketHandlerLoginTest, LoginResumesTheTutorialInItsRoom) {
    using Domain::Enums::TutorialState;
    struct Case {
        TutorialState stored;
        bool ownHome;  // else the greenhouse
    };
    // Two steps that belong to different rooms: step 24 resumes in the player's own home, step 5
    // in the greenhouse.
    for (const Case c : {Case{TutorialState(24), true}, Case{TutorialState(5), false}}) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        Connect();
        auto* tutorial = TutorialController::Instance();
        // Clears what the controller holds, so the step compared at the end must have been read
        // back from the stored settings.
        tutorial->SetCurrentTutorialState(TutorialState::NONE);
        // The login's tutorial flags make the header read the resume step from the stored settings.
        Stored::TutorialBasicState.Set(static_cast<int>(c.stored));
        Response answer = LoginAnswer();
        // The standard answer has this tutorial finished. Turning it off sends the login down the
        // resuming road, and the home id added next gives that road a room to ask for.
        answer.mutable_login()->set_user_tutorial_basic(false);
        answer.mutable_login()->set_home_id(77);
        server.Send(answer);
        // The awaits follow the order of sending: the usual friend-room join, the report of the
        // step, then the join of the step's room. Asking for the report first would throw the
        // friend join away.
        auto friendJoin = Await(Request::kJoinRoom);
        ASSERT_TRUE(friendJoin);
        EXPECT_EQ(friendJoin->join_room().room_key().room_type(), ::RoomKey::FRIEND);
        auto step = Await(Request::kAnalytics);
        ASSERT_TRUE(step) << "the resumed step is reported";
        EXPECT_EQ(step->analytics().analytics_item_id(), static_cast<uint64_t>(c.stored));
        auto join = Await(Request::kJoinRoom);
        ASSERT_TRUE(join);
        EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::HOME);
        // The own home is the one named in the answer, 77, while the greenhouse id is taken from
        // the player's profile.
        EXPECT_EQ(join->join_room().room_key().id(),
                  c.ownHome ? 77u : world->CurrentUserProfile->GreenHouseId);
        EXPECT_EQ(tutorial->CurrentTutorialState(), c.stored);
        // Resuming must not move the stored step, or the next start would go on from a different
        // place.
        EXPECT_EQ(Stored::TutorialBasicState.Get(), static_cast<int>(c.stored));
        EXPECT_TRUE(handler->IsShowNewsWhenOpenApp());
        // Neither join was answered, so the wait has to be ended here before the next case can log
        // in and join.
        handler->DisconnectServer();
        socket->StartToDisconnect();
    }
}

}  // namespace
