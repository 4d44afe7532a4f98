#include "fuzz/ClientSession.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StoredSettings.h"
#include "fuzz/FuzzContent.h"
#include "fuzz/NamedButtons.h"
#include "fuzz/StartupServer.h"
#include "net/EventCenter.h"
#include "net/GameRows.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "protocol/LengthPrefix.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "social/ChatManagerView.h"
#include "social/EmojiIconBoxView.h"
#include "tools/localstack/Lobby.h"
#include "world/DayNightCycle.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageViewModel.h"

namespace fuzz {

struct DiscardingPeer::Thread {
    std::thread thread;
};

DiscardingPeer::DiscardingPeer() : _thread(std::make_unique<Thread>()) {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(_listener, 16) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &length) != 0 ||
        ::pipe2(_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("the discarding peer cannot listen on loopback");
    _port = ntohs(addr.sin_port);
    _thread->thread = std::thread([this] { Run(); });
}

DiscardingPeer::~DiscardingPeer() {
    const char stop = 0;
    (void)!::write(_wake[1], &stop, 1);
    _thread->thread.join();
    ::close(_listener);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

void DiscardingPeer::Run() {
    std::vector<pollfd> watched{{_wake[0], POLLIN, 0}, {_listener, POLLIN, 0}};
    char sink[65536];
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents) break;
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) watched.push_back({client, POLLIN, 0});
        }
        for (size_t i = 2; i < watched.size();) {
            if (watched[i].revents && ::read(watched[i].fd, sink, sizeof sink) <= 0) {
                ::close(watched[i].fd);
                watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            watched[i].revents = 0;
            ++i;
        }
    }
    for (size_t i = 2; i < watched.size(); ++i) ::close(watched[i].fd);
}

namespace {

constexpr uint64_t kPark = 1;
constexpr std::string_view kParkPage = "GameWorldHomePageTransition";
constexpr int kAudioRate = 960;

// The answers the local play stack gives a guest's login and its join of the park: a real server's
// ordinary traffic, which brings the client to where the fuzz input starts.
struct StartTraffic {
    std::vector<Response> login, join;
};

const StartTraffic& Start() {
    static const StartTraffic traffic = [] {
        // The shipped world starts guests on the tutorial; the session plays the landing page and the park.
        localstack::World world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
        world.starter.tutorialDone = true;
        localstack::Lobby lobby(std::move(world), "1.0.0", [](const std::string&) {});
        const localstack::ConnectionId me = lobby.Open();
        const auto mine = [me](const std::vector<localstack::Outgoing>& out) {
            std::vector<Response> kept;
            for (const auto& message : out)
                if (message.to == me) kept.push_back(message.response);
            return kept;
        };
        StartTraffic made;
        Request login;
        login.mutable_login()->set_firebase_id_token("guest:fuzz");
        made.login = mine(lobby.Handle(me, login));
        Request join;
        join.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
        join.mutable_join_room()->mutable_room_key()->set_id(kPark);
        made.join = mine(lobby.Handle(me, join));
        return made;
    }();
    return traffic;
}

ClientSettings SettingsFor(const DiscardingPeer& peer, const std::filesystem::path& dataFolder,
                           const StartupServer* operators) {
    ClientSettings settings;
    // Links the player opens go to a program that cannot start, here as on a desktop with a browser.
    std::vector<std::string> args{"--headless",
                                  "--data",
                                  dataFolder.string(),
                                  "--server",
                                  "127.0.0.1:" + std::to_string(peer.Port()),
                                  "--opener",
                                  "/dev/null",
                                  "--handler-query",
                                  "/dev/null"};
    // The pages the settings, the consent and the update windows link to, and the social app's scheme, so
    // that their links reach the opener; no address here can resolve.
    args.insert(args.end(),
                {"--faq-page", "https://links.invalid/faq", "--help-centre", "https://links.invalid/help",
                 "--privacy-policy", "https://links.invalid/privacy", "--terms",
                 "https://links.invalid/terms", "--store-page", "https://links.invalid/store", "--group-page",
                 "https://links.invalid/group", "--official-page", "https://links.invalid/official",
                 "--official-page-link", "socialapp://page/1", "--deep-link-schemes", "socialapp"});
    // A first start is opened from a friend's invite link, as a new player who was invited starts.
    if (operators)
        args.insert(args.end(),
                    {"--remote-settings", operators->Url("/api/"), "--content-store",
                     operators->Url("/files/"), "--probe", operators->Url("/probe"), "--open-url",
                     "https://links.invalid/invite?referralUserId=2&referralSource=FRIEND_LIST_INVITE"});
    const auto read = settings.Read(args, dataFolder);
    if (!read.Ok) throw std::invalid_argument(read.Error);
    return settings;
}

// The player has the social app signed in, with a friend who plays and a share link that is the app's own
// scheme: the friends' social tab, the account link and the share-to-friend links then go past the
// sign-in.
void WriteSocialAccount(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    std::ofstream(dataFolder / services::LocalSocialGraph::DefaultFile)
        << R"({"appId": "fuzz-app", "messengerShareAddress": "socialapp://share",)"
           R"( "account": {"id": "fuzz-social", "accessToken": "fuzz-social-token"},)"
           R"( "friends": [{"id": "fuzz-social-friend", "name": "Park Friend"}]})";
}

[[noreturn]] void Stuck(std::string_view where) {
    std::fprintf(stderr, "client_fuzz: the client never reached %.*s\n", static_cast<int>(where.size()),
                 where.data());
    std::abort();
}

}  // namespace

ClientSession::ClientSession(const DiscardingPeer& peer, const std::filesystem::path& dataFolder,
                             StartPage page, StartupServer* operators)
    : _dataFolder(dataFolder),
      _onStartupRoad(page == StartPage::Startup),
      _operators(_onStartupRoad ? operators : nullptr) {
    // What the last run left in the process-wide registries goes, as it does between a player's runs.
    EventCenter::ResetForTests();
    ContentBundleManager::ResetForTesting();
    GameRows::Remembered() = {};
    engine::Screen::SetSize(Width, Height);
    // Nobody hears it: a low rate still runs every playing clip through the mixer each frame, and ends it
    // when it would end, at a fiftieth of the samples.
    engine::audio::AudioMixer::Instance().SetDevice(
        std::make_unique<engine::audio::NullAudioDevice>(kAudioRate));
    if (_onStartupRoad) ReleaseShippedContent();
    WriteSocialAccount(dataFolder);
    _client = std::make_unique<ClientApp>(SettingsFor(peer, dataFolder, _operators));
    if (_onStartupRoad) {
        _socket = _client->Scene().FindObjectOfType<SocketConnect>();
        if (!_socket) Stuck("a scene with a transport");
        ReachStartupDecision();
        return;
    }
    InstallShippedContent();
    Frames(2);
    // Headless there is nothing to download: the header and the chat show as a finished download shows
    // them, or no tap would ever reach them.
    if (auto* world = GameController::Instance()) world->DownloadComplete();
    _socket = _client->Scene().FindObjectOfType<SocketConnect>();
    if (!_socket) Stuck("a scene with a transport");
    _socket->StartToConnect("");
    if (!_socket->IsConnected()) Stuck("the loopback peer");
    if (!Arrive(page)) Stuck(page == StartPage::World ? "the park" : "the landing page");
}

ArrivalCounts& Arrivals() {
    static ArrivalCounts counts;
    return counts;
}

bool ClientSession::Arrive(StartPage page, bool bindAPage) {
    ++Arrivals().logins;
    for (const auto& message : Start().login) Deliver(message, 1);
    if (!StepUntil(&ClientSession::OnLandingPage, 600)) return false;
    // Both pages start after a visit to the park, so that the room the client keeps as its current one is
    // the same whichever page the input before stood on: that room is never forgotten, and a fresh client
    // for every landing input after a park input would cost more than the inputs themselves.
    if (page == StartPage::World || !KeepsThePark() || bindAPage) {
        if (!JoinThePark()) return false;
        if (page == StartPage::Landing) {
            ResetWorld();
            ++Arrivals().logins;
            for (const auto& message : Start().login) Deliver(message, 1);
            if (!StepUntil(&ClientSession::OnLandingPage, 600)) return false;
        }
    }
    OutwaitTheNavigatorsHold();
    // What the arrival opened (the day's greetings) goes, as the reset closes what an input opened.
    CloseWindows();
    _framesSinceArrival = 0;
    const auto at = static_cast<size_t>(page);
    if (!_baseline[at]) {
        _baseline[at] = Fingerprint();
        _arrivalBalances[at] = CurrentBalances();
        _arrivalSettings[at] = StoredRows();
        if (auto* world = GameController::Instance()) {
            _arrivalShopTab[at] = world->FurnitureShopTabDefault;
            _arrivalFriends[at] = {world->UserFriendList, world->UserFacebookFriendList};
        }
    }
    return true;
}

ClientSession::Balances ClientSession::CurrentBalances() const {
    auto* world = GameController::Instance();
    if (!world) return {};
    return {world->GoldValue.Value(), world->CashValue.Value(), world->CraftingTokenValue.Value()};
}

bool ClientSession::RestoreBalances(const Balances& balances) {
    auto* world = GameController::Instance();
    if (!world || CurrentBalances() == balances) return false;
    world->GoldValue.SetValue(balances.gold);
    world->CashValue.SetValue(balances.cash);
    world->CraftingTokenValue.SetValue(balances.tokens);
    return true;
}

void ClientSession::AsLoggedIn() {
    _socket->RunThreadToCheckConnect();
}

bool ClientSession::JoinThePark() {
    ++Arrivals().joins;
    for (const auto& message : Start().join) Deliver(message, 1);
    if (!StepUntil(&ClientSession::InWorldRoom, 600)) return false;
    OutwaitTheNavigatorsHold();
    CloseWindows();
    return true;
}

void ClientSession::OutwaitTheNavigatorsHold() {
    // A settled page holds the navigator shut for a second. A fresh client would take its input inside
    // that second and a kept one long after it, so a tap on the navigator opened it on one and not on the
    // other; both start past it. Tenths of a second: the arrival's animations need not be seen frame by
    // frame.
    auto* router = PageRouter::Instance();
    for (int i = 0; i < 30 && router && router->IsBlockingNavigator(); ++i) {
        _framesSinceArrival += 6;
        _client->Step(0.1f);
    }
}

void ClientSession::ResetWorld() {
    // What a restart resets of the world (the views, the room's furniture list, which a second join would
    // otherwise add to), and the chat log, whose lines a fresh client never saw; the connection stays.
    if (auto* world = GameController::Instance()) {
        world->ResetViews();
        world->EnvironmentFurnitureList.clear();
        world->IsInitEnvHome = false;
        if (world->ChatManagerView) world->ChatManagerView->ClearChatLog();
    }
}

bool ClientSession::EndWaits() {
    auto* handler = SocketHandler::Instance();
    // A home's deletion still waiting keeps the owner for the answer, which only a fresh client lacks.
    if (!handler || handler->HomeDeleteOwnerId() != 0) return false;
    // A player's reconnect drops the join still waiting, its delay, its time-out and its overlay; the
    // arrival after it logs in again on the new connection.
    handler->DisconnectServer();
    _socket->StartToConnect("");
    return _socket->IsConnected() && !handler->IsJoiningRoom();
}

bool ClientSession::Reset(StartPage page) {
    if (_onStartupRoad || page == StartPage::Startup) return false;
    if (!_socket || !_socket->IsConnected()) return false;
    const bool reconnected = std::exchange(_tainted, false);
    if (reconnected && !EndWaits()) return false;
    GameRows::Remembered() = {};
    CloseWindows();
    const auto at = static_cast<size_t>(page);
    // The stored settings go back to the arrival's (a tutorial's step, the zoom, the sound switches, a day's
    // greeting). What the client read of them and keeps elsewhere is made anew by what it takes: the
    // header reads the zoom when a page is bound (the park's join), the login answer sets the name and
    // gender in the profile.
    const SettingsPut put = _baseline[at] ? RestoreSettings(_arrivalSettings[at]) : SettingsPut{};
    // What the world controller keeps for windows not open yet, which no tree shows until then: the tab
    // the furniture shop opens on (the last it showed) and the friend lists the last answers gave (the
    // friend window's badges).
    if (auto* world = GameController::Instance(); world && _baseline[at]) {
        world->FurnitureShopTabDefault = _arrivalShopTab[at];
        world->UserFriendList = _arrivalFriends[at].all;
        world->UserFacebookFriendList = _arrivalFriends[at].facebook;
    }
    // Only while the waits the arrival started (the join it asks for, the day's greetings) are still far
    // from running out, as they are for a fresh client, may the client be kept without its login.
    const bool near = _framesSinceArrival < kCheapFrames;
    const std::optional<StartPage> here = OnLandingPage() ? std::optional(StartPage::Landing)
                                          : InWorldRoom() ? std::optional(StartPage::World)
                                                          : std::nullopt;
    // Nothing left to undo: the input changed no object, balance, room or stored setting. What inputs
    // change most is undone directly first: the balances (a purchase, a reward), put back as the login
    // answer puts them, and the players a message added to the park, taken off as the server's removals
    // take them; the fingerprint says whether that was all. From the park the landing page is the login
    // away whatever the input did, so the scene is not looked at twice.
    bool clean = false;
    if (near && here && !put.profile && !put.zoom && (*here == page || page == StartPage::World)) {
        const auto standing = static_cast<size_t>(*here);
        clean = Fingerprint() == _baseline[standing];
        if (!clean) {
            bool undone = RestoreBalances(_arrivalBalances[standing]);
            if (*here == StartPage::World) undone = RemoveOtherPlayers() || undone;
            if (undone) clean = Fingerprint() == _baseline[standing];
        }
    }
    if (clean && *here == page) {
        if (reconnected) AsLoggedIn();
        return true;
    }
    // Another room's page (a join answer took the client there, or into a home's editing) is, like an
    // untouched landing page, only the park's join away when what the account holds is as the arrival
    // left it: the join makes the page, the room and the views anew, and the fingerprint after it says
    // whether that was all. Not while the router names the park's page, which a join so soon after the
    // last leaves as it is.
    const auto world = static_cast<size_t>(StartPage::World);
    if (!clean && near && !put.profile && page == StartPage::World && here != StartPage::Landing &&
        _baseline[world] && !NamesTheParksPage()) {
        RestoreBalances(_arrivalBalances[world]);
        clean = Fingerprint().stored == _baseline[world]->stored;
    }
    ResetWorld();
    if (clean && page == StartPage::World && _baseline[at]) {
        if (reconnected) AsLoggedIn();
        if (JoinThePark() && _socket->IsConnected() && Fingerprint() == _baseline[at]) return true;
        // What the login answer sets (the quest log behind the header's buttons) still differs.
        if (!_socket->IsConnected()) return false;
        ResetWorld();
    }
    // The start traffic again: the login answer sets the player's state (balances, profile, quest log,
    // baits, the server's clock) and re-arms every wait the login starts, the join reloads the room.
    return Arrive(page, put.zoom) && _socket && _socket->IsConnected() && Fingerprint() == _baseline[at];
}

bool ClientSession::RemoveOtherPlayers() {
    auto* world = GameController::Instance();
    const auto* users =
        world ? dynamic_cast<const GameWorldHomePageViewModel*>(world->PageViewModel.get()) : nullptr;
    if (!users || users->Users().Count() == 0) return false;
    std::vector<uint64_t> ids;
    for (int i = 0; i < users->Users().Count(); ++i)
        if (const auto& user = users->Users()[i]; user && user->UserProfile)
            ids.push_back(user->UserProfile->UserUniqueId());
    for (const uint64_t id : ids) {
        Response removal;
        removal.mutable_user_remove()->set_user_id(id);
        Deliver(removal, 0);
    }
    // Their characters go at the end of the frame that handles the removals.
    Frames(1);
    return !ids.empty();
}

bool ClientSession::NamesTheParksPage() const {
    auto* router = PageRouter::Instance();
    const auto& current = router ? router->CurrentPageTransition() : nullptr;
    return current && current->AssetName() == kParkPage;
}

void ClientSession::CloseWindows() {
    // A window still loading or animating open is not on the stack yet: close again once it is.
    for (int round = 0; round < 30; ++round) {
        auto* queue = TransitionController::Instance();
        auto* popups = PopupController::Instance();
        LoadingShortTransition::EndLoading();
        if (queue) queue->ClearQueue();
        if (popups) popups->CloseAllImmediately();
        // The chat's emoji box is no window of the stack's; a tap elsewhere closes it as this does.
        if (auto* world = GameController::Instance();
            world && world->ChatManagerView && world->ChatManagerView->EmojiIconBox)
            world->ChatManagerView->EmojiIconBox->ShowHideWindow(true);
        // The closed windows are destroyed at the end of the frame.
        Frames(1);
        // The filter behind the windows fades out over a few frames of its own.
        const bool filterDown =
            !popups || !popups->BlackFilter || !popups->BlackFilter->gameObject()->activeSelf();
        const bool none = !popups || popups->PopupList().empty();
        if ((!queue || !queue->IsOpeningPopups()) && none && filterDown) return;
    }
}

namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 0x100000001b3ULL;
}

// The chat log's list, which the reset empties and whose pooled cells a fresh client has fewer of.
const engine::GameObject* g_skipped = nullptr;

// What a client makes on first use and keeps for good, whatever it shows: the pool's idle instances (a
// spawn takes one as it would a new one, as in any long session) and the stream timers' clock, hidden roots;
// and the sound manager's groups and players, made on a sound's first play and kept, which play to a
// device nobody hears and fade on clocks of their own.
bool KeptForGood(const engine::GameObject& object) {
    // A text field's caret, too: made on its first focus and kept, shown only while it has the focus.
    if (object.Name() == "Caret") return true;
    if (object.transform()->parent()) return false;
    return object.Name() == "ObjectPool" || object.Name() == "RxFrameClock" ||
           object.Name() == "SoundManager";
}

// `clocked`: below the sky, whose pictures the wall clock switches, or over the head of one of the town's
// characters, who speak their lines (and hide their icons for them) on a clock of their own.
void HashTree(const engine::GameObject& object, uint64_t& hash, bool clocked = false, bool inTown = false) {
    if (&object == g_skipped || KeptForGood(object)) return;
    clocked = clocked || (inTown && object.Name() == "HeadTop");
    hash = Mix(hash, std::hash<std::string_view>{}(object.Name()));
    if (!clocked) hash = Mix(hash, object.activeSelf() ? 3 : 5);
    hash = Mix(hash, static_cast<size_t>(std::ranges::count_if(
                         object.children(), [](const auto& child) { return !KeptForGood(*child); })));
    clocked = clocked || object.Name() == DayNightCycle::FullName;
    inTown = inTown || object.Name() == "TownCharacters";
    for (const auto& child : object.children())
        if (!child->IsDestroying()) HashTree(*child, hash, clocked, inTown);
}

}  // namespace

ClientSession::Print ClientSession::Fingerprint() const {
    Print print{0xcbf29ce484222325ULL, 0xcbf29ce484222325ULL, 0xcbf29ce484222325ULL};
    auto* world = GameController::Instance();
    g_skipped = world && world->ChatManagerView && world->ChatManagerView->ListView
                    ? world->ChatManagerView->ListView->gameObject()
                    : nullptr;
    auto* router = PageRouter::Instance();
    const engine::GameObject* pages = router ? router->gameObject() : nullptr;
    for (const auto& root : _client->Scene().roots())
        if (!root->IsDestroying()) HashTree(*root, &*root == pages ? print.place : print.scene);
    const auto* page = router ? router->CurrentPageTransition().get() : nullptr;
    print.place = Mix(print.place, std::hash<std::string_view>{}(page ? page->AssetName() : ""));
    print.place = Mix(print.place, router && router->IsTransiting().Value());
    if (world) {
        print.stored = Mix(print.stored, static_cast<uint64_t>(world->GoldValue.Value()));
        print.stored = Mix(print.stored, static_cast<uint64_t>(world->CashValue.Value()));
        print.stored = Mix(print.stored, static_cast<uint64_t>(world->CraftingTokenValue.Value()));
        const auto& room = world->CurrentEnvironment();
        print.place = Mix(print.place, room ? room->RoomKey + 1 : 0);
    }
    print.scene = Mix(print.scene, std::bit_cast<uint32_t>(engine::Time::timeScale()));
    for (const auto& row : StoredRows()) {
        print.stored = Mix(print.stored, std::hash<std::string_view>{}(row.key));
        print.stored = Mix(print.stored, static_cast<uint64_t>(row.type));
        print.stored = Mix(print.stored, static_cast<uint64_t>(row.integer));
        print.stored = Mix(print.stored, std::bit_cast<uint64_t>(row.real));
        print.stored = Mix(print.stored, std::hash<std::string_view>{}(row.text));
    }
    return print;
}

std::vector<ClientSession::StoredRow> ClientSession::StoredRows() const {
    std::vector<StoredRow> rows;
    const std::filesystem::path path = _dataFolder / engine::SettingsStore::FileName;
    sqlite3* db = nullptr;
    sqlite3_stmt* all = nullptr;
    constexpr const char* kAll = "SELECT key, value FROM settings ORDER BY key";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, kAll, -1, &all, nullptr) == SQLITE_OK) {
        while (sqlite3_step(all) == SQLITE_ROW) {
            StoredRow& row = rows.emplace_back();
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
            row.key = key ? key : "";
            row.type = sqlite3_column_type(all, 1);
            if (row.type == SQLITE_INTEGER)
                row.integer = sqlite3_column_int64(all, 1);
            else if (row.type == SQLITE_FLOAT)
                row.real = sqlite3_column_double(all, 1);
            else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 1)))
                row.text = text;
        }
    } else {
        // No file the store could be read from: unlike any store a client writes.
        rows.push_back({.key = "", .type = -1});
    }
    sqlite3_finalize(all);
    sqlite3_close(db);
    return rows;
}

ClientSession::SettingsPut ClientSession::RestoreSettings(const std::vector<StoredRow>& rows) {
    namespace Stored = Utilities::StoredSettings;
    SettingsPut put;
    auto& store = engine::SettingsStore::Default();
    bool sound = false;
    const auto touched = [&](std::string_view key) {
        put.profile = put.profile || key == Stored::LoginUsername.Key || key == Stored::LoginIsMale.Key;
        put.zoom = put.zoom || key == Stored::ZoomIndexes.Key || key == Stored::ZoomValues.Key;
        sound = sound || key == Stored::MusicStatus.Key || key == Stored::SoundStatus.Key;
    };
    const auto now = StoredRows();
    // Both are in key order: one walk finds the keys an input added, changed or deleted.
    auto was = rows.begin();
    auto is = now.begin();
    while (was != rows.end() || is != now.end()) {
        if (is != now.end() && (was == rows.end() || is->key < was->key)) {
            touched(is->key);
            store.DeleteKey(is->key);
            ++is;
            continue;
        }
        const bool same = is != now.end() && is->key == was->key;
        if (!same || !(*is == *was)) {
            touched(was->key);
            if (was->type == SQLITE_INTEGER)
                store.SetInt(was->key, static_cast<int>(was->integer));
            else if (was->type == SQLITE_FLOAT)
                store.SetFloat(was->key, static_cast<float>(was->real));
            else
                store.SetString(was->key, was->text);
        }
        ++was;
        if (same) ++is;
    }
    // What the settings page's switches do besides storing themselves.
    if (auto* player = Sound::SoundPlayer::Instance(); sound && player) {
        Utilities::RuntimeUtils::GetMusicStatus() ? player->UnPauseBgm() : player->PauseBgm();
        player->SetSeMute(!Utilities::RuntimeUtils::GetSoundStatus());
    }
    return put;
}

ClientSession::~ClientSession() {
    // A transfer still under way would go on writing into the data folder the next client is given, so one
    // input's download could land in the next. The client finishes what it started first (a download goes
    // on to its end), as it would had the player waited.
    if (_operators) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < end;) {
            quiet = _operators->Idle() ? quiet + 1 : 0;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    _client.reset();
    ContentBundleManager::ResetForTesting();
    EventCenter::ResetForTests();
}

void ClientSession::Frames(int count) {
    _framesSinceArrival += count;
    // The first frames go one by one: what a message or a tap starts (a window's opening, a layout pass, a
    // routine's next resumption) takes a frame each. The rest of a wait goes in longer steps, as a slow
    // phone's frames would: the timers, the tweens and the physics' fixed steps see the same game time,
    // and each step costs a pass over the whole scene.
    const int single = std::min(count, kSingleFrames);
    for (int i = 0; i < single; ++i) Step(1);
    for (int left = count - single; left > 0;) {
        const int frames = std::min(left, kFramesAStep);
        Step(frames);
        left -= frames;
    }
}

void ClientSession::Step(int frames) {
    _client->Step(static_cast<float>(frames) / 60);
    if (_operators) _operators->Settle();
}

void ClientSession::Deliver(const Response& message, int frames) {
    if (_onStartupRoad && !_socket->IsConnected()) return Frames(frames);
    const std::string body = message.SerializeAsString();
    std::vector<uint8_t> frame;
    protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
    frame.insert(frame.end(), body.begin(), body.end());
    _socket->ReceiveBytes(frame.data(), frame.size());
    Frames(frames);
}

namespace {

// Whether the names from `object` up its parents end with `suffix` ("Name" or "Parent/Name").
bool PathEndsWith(const engine::GameObject& object, std::string_view suffix) {
    const engine::GameObject* at = &object;
    while (at) {
        const std::string_view name = at->Name();
        if (!suffix.ends_with(name)) return false;
        suffix.remove_suffix(name.size());
        if (suffix.empty()) return true;
        if (suffix.back() != '/') return false;
        suffix.remove_suffix(1);
        const auto* parent = at->transform()->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
    return false;
}

// Under the sky or over a town character's head, whose showing follows a clock of its own (HashTree): a
// kept client shows such a control at other moments than a fresh one would.
bool OnItsOwnClock(const engine::GameObject& object) {
    bool overAHead = false;
    for (const engine::Transform* at = object.transform(); at; at = at->parent()) {
        const std::string_view name = at->gameObject()->Name();
        if (name == DayNightCycle::FullName || (overAHead && name == "TownCharacters")) return true;
        overAHead = overAHead || name == "HeadTop";
    }
    return false;
}

// The object of the first graphic under `point` among `targets`; none when nothing is.
const engine::GameObject* FrontAt(const std::vector<engine::ui::RaycastTarget>& targets,
                                  engine::Vector2 point) {
    for (const auto& target : targets)
        if (engine::ui::RaycastHit(target, point)) return target.entry.graphic->gameObject();
    return nullptr;
}

}  // namespace

bool ClientSession::TapButton(size_t choice) {
    auto* events = _client->Scene().FindObjectOfType<engine::ui::EventSystem>();
    if (!events) return false;
    const std::optional<std::string_view> named = choice >= kFirstNamedTap && choice < kTapChoices
                                                      ? std::optional(kNamedButtons[choice - kFirstNamedTap])
                                                      : std::nullopt;
    // Buttons, and the tabs and switches that are toggles.
    std::vector<engine::ui::Selectable*> shown;
    for (auto* control : _client->Scene().FindObjectsOfType<engine::ui::Selectable>())
        if (control->gameObject()->activeInHierarchy() && control->IsInteractable()) shown.push_back(control);
    // What a tap could meet, collected once for every control the search tries.
    std::vector<engine::ui::RaycastTarget> targets;
    engine::ui::CollectRaycastTargets(_client->Scene(), targets);
    // Where the pointer would meet `control`, when a tap there would reach it: nothing lies over it.
    const auto reachedAt =
        [&targets](const engine::ui::Selectable& control) -> std::optional<engine::Vector2> {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(control.transform());
        if (!rect) return std::nullopt;
        // A canvas drawn through a camera (the interface's, a head-top's) is not laid out in screen pixels,
        // so its world corners are no place to press.
        const auto* canvas = control.gameObject()->GetComponentInParent<engine::ui::Canvas>();
        const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        if (canvas && canvas->renderMode() == engine::ui::RenderMode::WorldSpace && !camera)
            return std::nullopt;
        const engine::Vector2 centre = engine::ui::RectTransformUtility::ScreenRect(*rect, camera).center();
        // A pointer never lies off the screen: a panel slid out of view keeps its controls hit-testable
        // there.
        if (centre.x < 0 || centre.y < 0 || centre.x >= engine::Screen::width() ||
            centre.y >= engine::Screen::height())
            return std::nullopt;
        const engine::GameObject* front = FrontAt(targets, centre);
        if (!front || !front->transform()->IsChildOf(control.transform())) return std::nullopt;
        return centre;
    };
    std::optional<engine::Vector2> at;
    if (named)
        for (const auto* control : shown)
            if (PathEndsWith(*control->gameObject(), *named) && (at = reachedAt(*control))) break;
    // Else the first a tap reaches from the `choice`th shown on. Counted among them only those a fresh
    // client shows whenever a kept one does, so that a saved input taps the same control on either.
    std::erase_if(shown, [](const auto* control) { return OnItsOwnClock(*control->gameObject()); });
    for (size_t tried = 0; !at && tried < shown.size(); ++tried)
        at = reachedAt(*shown[(choice + tried) % shown.size()]);
    if (!at) return false;
    _input.Press(*at);
    Frames(1);
    _input.ReleaseAt(*at);
    Frames(1);
    return true;
}

bool ClientSession::AtStartupDecision() const {
    auto* router = PageRouter::Instance();
    if (!router || router->IsTransiting().Value()) return false;
    const auto& page = router->CurrentPageTransition();
    if (!page) return false;
    // The title page built and bound, or a window of the download page's decision up and waiting.
    if (page->AssetName() == PageRouter::LoginPage && page->PageInstance() &&
        page->PageInstance()->activeInHierarchy())
        return true;
    auto* queue = TransitionController::Instance();
    auto* popups = PopupController::Instance();
    return popups && !popups->PopupList().empty() && (!queue || !queue->IsOpeningPopups());
}

void ClientSession::ReachStartupDecision() {
    // Long enough for the whole content's download under the sanitizers; a road that never decides is
    // left where it stands, and the input goes on from there.
    constexpr auto kLimit = std::chrono::milliseconds(800);
    const auto end = std::chrono::steady_clock::now() + kLimit;
    while (!AtStartupDecision() && std::chrono::steady_clock::now() < end) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // The decision's window animates open in frames of its own.
    Frames(3);
}

bool ClientSession::StepUntil(bool (ClientSession::*done)() const, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if ((this->*done)()) return true;
        Frames(1);
    }
    return (this->*done)();
}

namespace {

bool Settled(std::string_view pageName) {
    auto* router = PageRouter::Instance();
    if (!router || router->IsTransiting().Value()) return false;
    const auto& page = router->CurrentPageTransition();
    return page && page->AssetName() == pageName && page->PageInstance();
}

}  // namespace

bool ClientSession::KeepsThePark() const {
    auto* world = GameController::Instance();
    const auto& room = world ? world->CurrentEnvironment() : std::nullopt;
    return room && room->RoomType == Networks::Factory::EnumRoomType::Env && room->RoomKey == kPark;
}

bool ClientSession::OnLandingPage() const {
    return Settled("GameWorldLostPageTransition");
}

bool ClientSession::InWorldRoom() const {
    return Settled(kParkPage);
}

}  // namespace fuzz
