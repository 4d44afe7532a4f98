#pragma once
// The real quillmoor-localstack as a child process, and a raw wire client that speaks to its game port
// frame by frame, for the stack's tests and the end-to-end tests. Header-only: a test program that uses it
// names the executable (QM_LOCALSTACK_EXE), the client version (QM_CLIENT_VERSION) and the tests' world
// (QM_LOCALSTACK_DONE_WORLD).

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include "protocol/protocol.pb.h"

#include <span>
#include <thread>

#include "protocol/LengthPrefix.h"

namespace localstacktest {

class StackProcess {
public:
    // Starts the stack with `args` and waits for its address line. With `logPath` its standard error goes
    // to that file instead of the test's. Without a `--world` in `args` the stack runs the shipped world
    // with every tutorial done (QM_LOCALSTACK_DONE_WORLD), so a new guest lands on the landing page; a test
    // of the tutorials names its own world.
    explicit StackProcess(std::vector<std::string> args, const std::string& logPath = "");
    ~StackProcess();
    StackProcess(const StackProcess&) = delete;
    StackProcess& operator=(const StackProcess&) = delete;

    bool Started() const { return _gamePort != 0; }
    uint16_t GamePort() const { return _gamePort; }
    // http://127.0.0.1:PORT/, as printed.
    const std::string& HttpBase() const { return _http; }
    uint16_t HttpPort() const { return _httpPort; }
    const std::string& Line() const { return _line; }
    // Sends SIGTERM and returns the exit status (-1 when it did not exit by itself).
    int Stop();

private:
    int _pid = -1;
    int _exit = -1;
    uint16_t _gamePort = 0;
    uint16_t _httpPort = 0;
    std::string _http;
    std::string _line;
};

class WireClient {
public:
    using Duration = std::chrono::milliseconds;
    explicit WireClient(uint16_t port);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    bool Connected() const { return _fd >= 0; }
    void Send(const Request& request);
    void SendRaw(std::string_view bytes);
    // The next response, or none on time-out or a closed connection.
    std::optional<Response> Next(Duration timeout = Duration(3000));
    // The next response of `kind`, skipping others; none on time-out.
    std::optional<Response> NextOf(Response::PayloadCase kind, Duration timeout = Duration(3000));
    // True once the peer has closed the connection (within the time-out).
    bool ClosedByPeer(Duration timeout = Duration(3000));

    // Convenience: logs in with `token` and returns the login answer.
    std::optional<Response> Login(const std::string& token);
    std::optional<Response> Join(RoomKey::RoomType type, uint64_t id);

private:
    bool Fill(Duration timeout);
    int _fd = -1;
    bool _closed = false;
    std::string _buffer;
};

// ---------------------------------------------------------------------------------------------

inline StackProcess::StackProcess(std::vector<std::string> args, const std::string& logPath) {
    if (std::find(args.begin(), args.end(), "--world") == args.end())
        args.insert(args.begin(), {"--world", QM_LOCALSTACK_DONE_WORLD});
    int out[2];
    if (::pipe(out) != 0) return;
    _pid = ::fork();
    if (_pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        if (!logPath.empty()) {
            const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) ::dup2(log, STDERR_FILENO);
        }
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        std::string exe = QM_LOCALSTACK_EXE;
        argv.push_back(exe.data());
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The first line, within ten seconds (a sanitised start is slow on a shared machine).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (_line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{out[0], POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char chunk[256];
        const ssize_t got = ::read(out[0], chunk, sizeof chunk);
        if (got <= 0) break;
        _line.append(chunk, static_cast<size_t>(got));
    }
    ::close(out[0]);
    // "localstack game=127.0.0.1:P http=http://127.0.0.1:Q/ ..."
    auto field = [&](const std::string& key) -> std::string {
        const size_t at = _line.find(" " + key + "=");
        if (at == std::string::npos) return {};
        const size_t start = at + key.size() + 2;
        return _line.substr(start, _line.find_first_of(" \n", start) - start);
    };
    const std::string game = field("game");
    const std::string http = field("http");
    const std::string host = "127.0.0.1:";
    const std::string httpHost = "http://127.0.0.1:";
    if (_line.starts_with("localstack ") && game.starts_with(host) && http.starts_with(httpHost) &&
        http.ends_with("/")) {
        _gamePort = static_cast<uint16_t>(std::stoi(game.substr(host.size())));
        _httpPort = static_cast<uint16_t>(std::stoi(http.substr(httpHost.size())));
        _http = http;
    }
}

inline StackProcess::~StackProcess() {
    Stop();
}

inline int StackProcess::Stop() {
    if (_pid <= 0) return _exit;
    ::kill(_pid, SIGTERM);
    int status = 0;
    // A loaded machine running the sanitizers can take seconds to wind the stack down.
    for (int i = 0; i < 400; ++i) {
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            _exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return _exit;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    return _exit = -1;
}

inline WireClient::WireClient(uint16_t port) {
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(_fd);
        _fd = -1;
    }
}

inline WireClient::~WireClient() {
    if (_fd >= 0) ::close(_fd);
}

inline void WireClient::SendRaw(std::string_view bytes) {
    size_t sent = 0;
    while (_fd >= 0 && sent < bytes.size()) {
        const ssize_t n = ::send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

inline void WireClient::Send(const Request& request) {
    const std::string body = request.SerializeAsString();
    std::vector<uint8_t> frame;
    protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
    frame.insert(frame.end(), body.begin(), body.end());
    SendRaw(std::string_view(reinterpret_cast<const char*>(frame.data()), frame.size()));
}

inline bool WireClient::Fill(Duration timeout) {
    if (_fd < 0 || _closed) return false;
    pollfd ready{_fd, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char chunk[65536];
    const ssize_t got = ::recv(_fd, chunk, sizeof chunk, 0);
    if (got <= 0) {
        _closed = true;
        return false;
    }
    _buffer.append(chunk, static_cast<size_t>(got));
    return true;
}

inline std::optional<Response> WireClient::Next(Duration timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto bytes = std::span(reinterpret_cast<const uint8_t*>(_buffer.data()), _buffer.size());
        const auto prefix = protocol::ReadLengthPrefix(bytes);
        if (prefix.status == protocol::PrefixStatus::Malformed) return std::nullopt;
        if (prefix.status == protocol::PrefixStatus::Complete &&
            _buffer.size() - prefix.prefixBytes >= prefix.length) {
            Response response;
            const bool parsed =
                response.ParseFromArray(_buffer.data() + prefix.prefixBytes, static_cast<int>(prefix.length));
            _buffer.erase(0, prefix.prefixBytes + prefix.length);
            if (parsed) return response;
            continue;
        }
        const auto left = std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Fill(left)) return std::nullopt;
    }
}

inline std::optional<Response> WireClient::NextOf(Response::PayloadCase kind, Duration timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto left = std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        auto response = Next(left);
        if (!response) return std::nullopt;
        if (response->payload_case() == kind) return response;
    }
}

inline bool WireClient::ClosedByPeer(Duration timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!_closed) {
        const auto left = std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        if (!Fill(left) && !_closed) return false;
    }
    return true;
}

inline std::optional<Response> WireClient::Login(const std::string& token) {
    Request request;
    request.mutable_login()->set_firebase_id_token(token);
    request.mutable_login()->set_version(QM_CLIENT_VERSION);
    request.mutable_login()->set_platform(Request::Login::ANDROID);
    Send(request);
    return NextOf(Response::kLogin);
}

inline std::optional<Response> WireClient::Join(RoomKey::RoomType type, uint64_t id) {
    Request request;
    request.mutable_join_room()->mutable_room_key()->set_room_type(type);
    request.mutable_join_room()->mutable_room_key()->set_id(id);
    Send(request);
    return NextOf(Response::kJoinRoom);
}

}  // namespace localstacktest
