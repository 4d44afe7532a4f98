#include "fuzz/ClientSession.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "protocol/LengthPrefix.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "tools/localstack/Lobby.h"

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
        join.mutable_join_room()->mutable_room_key()->set_id(1);
        made.join = mine(lobby.Handle(me, join));
        return made;
    }();
    return traffic;
}

ClientSettings SettingsFor(const DiscardingPeer& peer, const std::filesystem::path& dataFolder) {
    ClientSettings settings;
    const auto read = settings.Read(
        {"--headless", "--data", dataFolder.string(), "--server", "127.0.0.1:" + std::to_string(peer.Port())},
        dataFolder);
    if (!read.Ok) throw std::invalid_argument(read.Error);
    return settings;
}

[[noreturn]] void Stuck(std::string_view where) {
    std::fprintf(stderr, "client_fuzz: the client never reached %.*s\n", static_cast<int>(where.size()),
                 where.data());
    std::abort();
}

}  // namespace

ClientSession::ClientSession(const DiscardingPeer& peer, const std::filesystem::path& dataFolder,
                             StartPage page) {
    // What the last run left in the process-wide registries goes, as it does between a player's runs.
    EventCenter::ResetForTests();
    ContentBundleManager::ResetForTesting();
    engine::Screen::SetSize(Width, Height);
    _client = std::make_unique<ClientApp>(SettingsFor(peer, dataFolder));
    Frames(2);
    _socket = _client->Scene().FindObjectOfType<SocketConnect>();
    if (!_socket) Stuck("a scene with a transport");
    _socket->StartToConnect("");
    if (!_socket->IsConnected()) Stuck("the loopback peer");

    for (const auto& message : Start().login) Deliver(message, 1);
    if (!StepUntil(&ClientSession::OnLandingPage, 600)) Stuck("the landing page");
    if (page == StartPage::World) {
        for (const auto& message : Start().join) Deliver(message, 1);
        if (!StepUntil(&ClientSession::InWorldRoom, 600)) Stuck("the park");
    }
}

ClientSession::~ClientSession() {
    _client.reset();
    ContentBundleManager::ResetForTesting();
    EventCenter::ResetForTests();
}

void ClientSession::Frames(int count) {
    for (int i = 0; i < count; ++i) _client->Step(1.0f / 60);
}

void ClientSession::Deliver(const Response& message, int frames) {
    const std::string body = message.SerializeAsString();
    std::vector<uint8_t> frame;
    protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
    frame.insert(frame.end(), body.begin(), body.end());
    _socket->ReceiveBytes(frame.data(), frame.size());
    Frames(frames);
}

bool ClientSession::TapButton(size_t index) {
    auto* events = _client->Scene().FindObjectOfType<engine::ui::EventSystem>();
    if (!events) return false;
    std::vector<engine::Vector2> reachable;
    for (auto* button : _client->Scene().FindObjectsOfType<engine::ui::Button>()) {
        if (!button->gameObject()->activeInHierarchy() || !button->IsInteractable()) continue;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
        if (!rect) continue;
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // Only what a tap there would reach: nothing lies over it.
        const auto hits = events->RaycastAll(centre);
        if (hits.empty() || !hits.front().gameObject ||
            !hits.front().gameObject->transform()->IsChildOf(button->transform()))
            continue;
        reachable.push_back(centre);
    }
    if (reachable.empty()) return false;
    const engine::Vector2 at = reachable[index % reachable.size()];
    _input.Press(at);
    Frames(1);
    _input.ReleaseAt(at);
    Frames(1);
    return true;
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

bool ClientSession::OnLandingPage() const {
    return Settled("GameWorldLostPageTransition");
}

bool ClientSession::InWorldRoom() const {
    return Settled("GameWorldHomePageTransition");
}

}  // namespace fuzz
