/*
 * Plays the server's end of a length-prefixed protobuf connection, on the thread that calls it.
 * The constructor listens, Accept takes one client, and ReadMore appends whatever arrives to a
 * single buffer. NextRequest cuts frames from the front of that buffer, while RawBytes looks at it
 * without consuming anything. The sending methods all end in WriteAll, which needs an accepted
 * client and otherwise sends nothing.
 */
#include "tests/support/ScriptedGameServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

#include "protocol/LengthPrefix.h"

namespace testsupport {

ScriptedGameServer::ScriptedGameServer(int receiveBufferBytes) {
    // Close-on-exec keeps the socket out of any program the test process starts, which could
    // otherwise hold the port open.
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listener < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Accepted sockets inherit it; it must be in place before the handshake to bound the window.
    if (receiveBufferBytes > 0) {
        ::setsockopt(_listener, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free one; getsockname below reads back which.
    addr.sin_port = 0;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(_listener, 4) != 0) {
        throw std::runtime_error("bind or listen failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
}

ScriptedGameServer::~ScriptedGameServer() {
    CloseClient();
    if (_listener >= 0) ::close(_listener);
}

// The kernel completes connections from the listen queue, so a client may have connected, and even
// sent data, before this call. Leftover bytes of an earlier client are dropped, but the count of
// bad frames carries on.
bool ScriptedGameServer::Accept(Duration timeout) {
    pollfd p{_listener, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
    _client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    _received.clear();
    return _client >= 0;
}

// Does one read, which may bring part of a frame or several frames. False covers a time-out, a
// closed stream and an error alike; poll also reports a hang-up as readable, and recv then returns
// 0.
bool ScriptedGameServer::ReadMore(Duration timeout) {
    if (_client < 0) return false;
    pollfd p{_client, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char buffer[65536];
    ssize_t n = ::recv(_client, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    _received.append(buffer, static_cast<size_t>(n));
    return true;
}

// The buffer is examined before the socket, so a request that has already arrived is returned even
// with a zero timeout or after the client has gone.
std::optional<Request> ScriptedGameServer::NextRequest(Duration timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto prefix = protocol::ReadLengthPrefix(
            {reinterpret_cast<const uint8_t*>(_received.data()), _received.size()});
        // With a malformed prefix there is no telling where the next frame starts, so reading ends
        // here and the bytes stay in the buffer.
        if (prefix.status == protocol::PrefixStatus::Malformed) {
            ++_badFrames;
            return std::nullopt;
        }
        // A 2-byte prefix announcing 300 bytes needs 302 in the buffer; with fewer, the loop goes
        // on to read more.
        if (prefix.status == protocol::PrefixStatus::Complete &&
            prefix.prefixBytes + prefix.length <= _received.size()) {
            Request request;
            bool ok = request.ParseFromArray(_received.data() + prefix.prefixBytes,
                                             static_cast<int>(prefix.length));
            // Erased before the result is checked, so a frame that does not parse is skipped and
            // the next one gets its turn.
            _received.erase(0, prefix.prefixBytes + prefix.length);
            if (!ok) {
                ++_badFrames;
                continue;
            }
            return request;
        }
        // Only the time left is passed on, so a frame arriving in many pieces cannot stretch the
        // timeout.
        auto left = std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadMore(left)) return std::nullopt;
    }
}

std::optional<std::string> ScriptedGameServer::RawBytes(size_t count, Duration timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (_received.size() < count) {
        auto left = std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadMore(left)) return std::nullopt;
    }
    // Returns the whole buffer, which can exceed `count`, and leaves it in place: a later
    // NextRequest still parses the same bytes.
    return _received;
}

// A request of the wrong kind is consumed all the same. ADD_FAILURE does not end the test, so the
// caller must check the result before using it.
std::optional<Request> ScriptedGameServer::Expect(Request::PayloadCase kind, Duration timeout) {
    auto request = NextRequest(timeout);
    if (!request) {
        ADD_FAILURE() << "expected a request of kind " << kind << ", got none";
        return std::nullopt;
    }
    if (request->payload_case() != kind) {
        ADD_FAILURE() << "expected a request of kind " << kind << ", got " << request->payload_case();
        return std::nullopt;
    }
    return request;
}

std::string ScriptedGameServer::Frame(const google::protobuf::MessageLite& message) {
    std::string body = message.SerializeAsString();
    std::vector<uint8_t> prefix;
    protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), prefix);
    return std::string(prefix.begin(), prefix.end()) + body;
}

void ScriptedGameServer::WriteAll(std::string_view bytes) {
    while (!bytes.empty() && _client >= 0) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of a SIGPIPE that would kill the test process. Errors
        // end the write without a report.
        ssize_t n = ::send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void ScriptedGameServer::Send(const Response& message) {
    WriteAll(Frame(message));
}

void ScriptedGameServer::Send(const std::vector<Response>& messages) {
    std::string all;
    for (const auto& m : messages) all += Frame(m);
    WriteAll(all);
}

void ScriptedGameServer::SendSplit(const Response& message, const std::vector<size_t>& cuts, Duration pause) {
    std::string frame = Frame(message);
    size_t from = 0;
    for (size_t cut : cuts) {
        // Cuts must ascend; one that would make an empty piece or lies past the end is skipped.
        // For a 10-byte frame, cuts {3, 3, 7, 12} give pieces of 3, 4 and 3 bytes.
        if (cut <= from || cut >= frame.size()) continue;
        WriteAll(std::string_view(frame).substr(from, cut - from));
        from = cut;
        // The pause gives the client time to read this piece before the next arrives; back-to-back
        // writes could reach it as one.
        std::this_thread::sleep_for(pause);
    }
    WriteAll(std::string_view(frame).substr(from));
}

void ScriptedGameServer::SendRaw(std::string_view bytes) {
    WriteAll(bytes);
}

// May be called repeatedly. Bytes already received stay readable through NextRequest until the
// next Accept.
void ScriptedGameServer::CloseClient() {
    if (_client >= 0) {
        ::shutdown(_client,
                   SHUT_RDWR);  // wakes a test thread blocked writing to it, which close alone does not
        ::close(_client);
        _client = -1;
    }
}

// Data the client sent before closing is moved into the buffer on the way, so its last requests
// can still be read afterwards. A reset counts as closed, and so does having no client. This end
// stays open, so HasClient is unchanged.
bool ScriptedGameServer::ClientClosed(Duration timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (_client >= 0) {
        auto left = std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{_client, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        ssize_t n = ::recv(_client, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EINTR)) return true;
        _received.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace testsupport
