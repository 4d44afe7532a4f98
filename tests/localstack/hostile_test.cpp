// Hostile clients against the real stand-in, one row each: whatever one of them does, the players beside
// him are still answered. A player who never reads is closed once his answers pile up, a crowd arriving at
// once is let in, and a connection that stops inside a frame is closed after the stack's time-out.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uint64_t kPark = 1;
constexpr int kHalfFrameMs = 300;
constexpr int kOutgoingCapKb = 64;

class Hostile;

struct HostileCase {
    const char* name;
    std::function<void(Hostile&)> run;
};

class Hostile : public localstacktest::StackFixtureOf<::testing::TestWithParam<HostileCase>> {
protected:
    void SetUp() override {
        StartStack({"--half-frame-ms", std::to_string(kHalfFrameMs), "--outgoing-cap-kb",
                    std::to_string(kOutgoingCapKb)});
    }

public:
    std::unique_ptr<WireClient> Player(const std::string& token, bool inPark = true) {
        auto client = std::make_unique<WireClient>(stack->GamePort());
        auto login = client->Login(token);
        EXPECT_TRUE(login && login->login().success()) << token;
        if (inPark) {
            EXPECT_TRUE(client->Join(RoomKey::ENV, kPark)) << token;
        }
        return client;
    }
    static bool Pongs(WireClient& client, int64_t stamp) {
        Request ping;
        ping.mutable_ping()->mutable_client_timestamp()->set_seconds(stamp);
        client.Send(ping);
        auto pong = client.NextOf(Response::kPong, 5000ms);
        return pong && pong->pong().client_timestamp().seconds() == stamp;
    }
    // The stack's log once it holds `text`, or as it stands after ten seconds.
    std::string LogOnceItSays(const std::string& text) const {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        std::string log = StackLog();
        while (log.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
            log = StackLog();
        }
        return log;
    }
    static size_t Count(const std::string& log, const std::string& text) {
        size_t count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }
};

// A socket with a tiny receive window that reads up to its join answer and then never again.
class NonReader {
public:
    explicit NonReader(uint16_t port) {
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~NonReader() {
        if (_fd >= 0) ::close(_fd);
    }
    void Send(const Request& request) {
        const std::string body = request.SerializeAsString();
        std::vector<uint8_t> frame;
        protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
        frame.insert(frame.end(), body.begin(), body.end());
        ::send(_fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    }
    // Reads frames until one of `kind`.
    bool ReadUntil(Response::PayloadCase kind) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto bytes = std::span(reinterpret_cast<const uint8_t*>(_buffer.data()), _buffer.size());
            const auto prefix = protocol::ReadLengthPrefix(bytes);
            if (prefix.status == protocol::PrefixStatus::Complete &&
                _buffer.size() - prefix.prefixBytes >= prefix.length) {
                Response response;
                const bool parsed = response.ParseFromArray(_buffer.data() + prefix.prefixBytes,
                                                            static_cast<int>(prefix.length));
                _buffer.erase(0, prefix.prefixBytes + prefix.length);
                if (parsed && response.payload_case() == kind) return true;
                continue;
            }
            pollfd ready{_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            char chunk[1024];
            const ssize_t got = ::recv(_fd, chunk, sizeof chunk, 0);
            if (got <= 0) return false;
            _buffer.append(chunk, static_cast<size_t>(got));
        }
        return false;
    }
    // True once the stack has closed the connection: reads (and drops) whatever is still on its way.
    bool Closed() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        char chunk[65536];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            if (::recv(_fd, chunk, sizeof chunk, 0) <= 0) return true;
        }
        return false;
    }

private:
    int _fd = -1;
    std::string _buffer;
};

void SlowReaderBesideATalker(Hostile& test) {
    NonReader slow(test.stack->GamePort());
    Request login;
    login.mutable_login()->set_firebase_id_token("guest:slow");
    login.mutable_login()->set_version(QM_CLIENT_VERSION);
    slow.Send(login);
    Request join;
    join.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
    join.mutable_join_room()->mutable_room_key()->set_id(kPark);
    slow.Send(join);
    ASSERT_TRUE(slow.ReadUntil(Response::kJoinRoom));

    // Until the slow reader's answers pass the cap beyond both sockets' buffers (each line goes to him too),
    // and as many again after that.
    const std::string said = "bytes of answers wait for a player who does not read them; closing it";
    auto talker = test.Player("guest:talker");
    Request chat;
    chat.mutable_chat()->set_message(std::string(480, 'a'));
    int over = -1;
    for (int i = 0; i < 40000 && (over < 0 || i < 2 * over); ++i) {
        talker->Send(chat);
        // The talker reads his own lines as they come, so that only the slow reader falls behind.
        ASSERT_TRUE(talker->NextOf(Response::kChat, 5000ms)) << "line " << i;
        if (over < 0 && i % 500 == 0 && test.StackLog().find(said) != std::string::npos) over = i;
    }
    ASSERT_GE(over, 0) << "never closed";
    EXPECT_TRUE(Hostile::Pongs(*talker, 11));
    auto newcomer = test.Player("guest:newcomer");
    EXPECT_TRUE(Hostile::Pongs(*newcomer, 12));

    EXPECT_TRUE(slow.Closed());
    const std::string log = test.StackLog();
    EXPECT_EQ(Hostile::Count(log, said), 1u) << log;
    talker->Send(chat);
    EXPECT_TRUE(newcomer->NextOf(Response::kChat));
}

void TwoHundredConnectionsAtOnce(Hostile& test) {
    constexpr int kConnections = 200;
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int i = 0; i < kConnections; ++i) {
        clients.push_back(std::make_unique<WireClient>(test.stack->GamePort()));
        ASSERT_TRUE(clients.back()->Connected()) << "connection " << i;
    }
    for (int i = 0; i < kConnections; ++i) {
        Request login;
        login.mutable_login()->set_firebase_id_token("guest:crowd" + std::to_string(i));
        login.mutable_login()->set_version(QM_CLIENT_VERSION);
        clients[i]->Send(login);
    }
    for (int i = 0; i < kConnections; ++i) {
        auto answer = clients[i]->NextOf(Response::kLogin, 10000ms);
        ASSERT_TRUE(answer && answer->login().success()) << "connection " << i;
    }
}

void HalfAFrameIsDropped(Hostile& test) {
    // An idle player is no half frame: he is still served after the time-out.
    auto idle = test.Player("guest:idle", false);
    WireClient half(test.stack->GamePort());
    ASSERT_TRUE(half.Connected());
    half.SendRaw(std::string("\x64", 1) + std::string(10, '\x0a'));  // 100 bytes announced, 10 sent
    EXPECT_TRUE(half.ClosedByPeer(10000ms));
    const std::string said = "bytes of an unfinished frame and nothing more for " +
                             std::to_string(kHalfFrameMs) + " ms; closing it";
    EXPECT_EQ(Hostile::Count(test.LogOnceItSays(said), said), 1u);
    EXPECT_TRUE(Hostile::Pongs(*idle, 13));
    auto later = test.Player("guest:later", false);
    EXPECT_TRUE(Hostile::Pongs(*later, 14));
}

TEST_P(Hostile, TheOthersAreStillServed) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Cases, Hostile,
                         ::testing::Values(HostileCase{"SlowReaderBesideATalker", SlowReaderBesideATalker},
                                           HostileCase{"TwoHundredConnectionsAtOnce",
                                                       TwoHundredConnectionsAtOnce},
                                           HostileCase{"HalfAFrameIsDropped", HalfAFrameIsDropped}),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

}  // namespace
