/*
 * Serves canned HTTP answers on loopback from a background thread, so that a client in the same
 * process can run its start-up requests against them. A shape of small numbers is turned into a
 * status, a JSON body and a probe flag, and that answer is stored under a lock where the request
 * handlers read it. Two counters, raised as a request comes in and after it is answered, let the
 * caller wait until the server has caught up. Set-up problems such as a missing digest, content
 * folder or port abort the process.
 */
#include "fuzz/StartupServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "world/GameController.h"

namespace fuzz {
namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "client_fuzz: the start-up server: %s\n", why.c_str());
    std::abort();
}

// The checksum the build's content set carries: the one a finished download stores.
std::string ContentDigest() {
    std::ifstream in(std::string(QM_CONTENT_DIR) + "/content-set.json");
    std::stringstream text;
    text << in.rdbuf();
    // Parsing with exceptions off turns a missing, empty or malformed file into a discarded value,
    // which is no object, so all of these end in the same Fail below.
    const auto set = nlohmann::json::parse(text.str(), nullptr, false);
    if (!set.is_object() || !set.contains("digest") || !set["digest"].is_string())
        Fail(std::string("no digest in ") + QM_CONTENT_DIR + "/content-set.json");
    return set["digest"].get<std::string>();
}

}  // namespace

StartupAnswer AnswerFor(const StartupShape& shape) {
    static const std::string digest = ContentDigest();
    const std::string own = GameController::ApplicationVersion;
    const std::string versions[kStartupVersions] = {own, "999.0.0", "0.0.1", "1.x", ""};
    const char* sizes[kStartupSizes] = {"0", "12.5", "abc", "-3"};
    StartupAnswer answer;
    // The remainder keeps any number inside its table: version 7 gives 7 % 5 = 2, so "0.0.1".
    answer.versionBody = nlohmann::json{{"version", versions[shape.version % kStartupVersions]},
                                        {"assetBundleHash", sizes[shape.size % kStartupSizes]},
                                        {"forceUpdate", shape.forced ? "1" : "0"},
                                        {"assetBundleCrc", shape.otherContent ? "0" : digest},
                                        {"state", shape.state ? "SERVER" : ""},
                                        {"serverMsg", shape.state ? "Down for a while" : ""}}
                             .dump();
    switch (shape.failure) {
        case 1:
            answer.versionStatus = 503;
            break;
        case 2:
            // Half of the object lacks its closing brace, so it cannot parse, while the status
            // stays 200.
            answer.versionBody.resize(answer.versionBody.size() / 2);
            break;
        case 3:
            answer.versionBody = "{}";
            break;
        default:
            break;
    }
    answer.probeUp = !shape.probeDown;
    return answer;
}

// The counters are atomic because server threads raise them while the caller reads them. The lock
// guards the answer, and settled is touched in Settle alone.
struct StartupServer::State {
    httplib::Server http;
    std::atomic<int> begun = 0, answered = 0;
    int settled = 0;
    int port = 0;
    std::thread thread;
    std::mutex lock;
    StartupAnswer answer;
};

StartupServer::StartupServer() : _state(std::make_unique<State>()) {
    State& s = *_state;
    s.http.set_pre_routing_handler([&s](const httplib::Request&, httplib::Response&) {
        ++s.begun;
        // Unhandled passes the request on to the routes below; this handler merely counts it.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    s.http.set_logger([&s](const httplib::Request&, const httplib::Response&) { ++s.answered; });
    s.http.Get("/api/version", [&s](const httplib::Request&, httplib::Response& res) {
        std::lock_guard hold(s.lock);
        res.status = s.answer.versionStatus;
        res.set_content(s.answer.versionBody, "application/json");
    });
    s.http.Get("/probe", [&s](const httplib::Request&, httplib::Response& res) {
        std::lock_guard hold(s.lock);
        res.status = s.answer.probeUp ? 200 : 503;
        res.set_content("up", "text/plain");
    });
    if (!s.http.set_mount_point("/files", std::string(QM_CONTENT_DIR) + "/files"))
        Fail(std::string("no content store at ") + QM_CONTENT_DIR + "/files");
    s.port = s.http.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) Fail("cannot listen on loopback");
    // The port is bound before the thread starts, so Url has its number once the constructor
    // returns.
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    for (int i = 0; i < 5000 && !s.http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

StartupServer::~StartupServer() {
    // Stopping makes the listen call return so that the join can finish; the thread uses State by
    // reference and must end before State is freed.
    _state->http.stop();
    _state->thread.join();
}

void StartupServer::Answer(StartupAnswer answer) {
    std::lock_guard hold(_state->lock);
    _state->answer = std::move(answer);
}

void StartupServer::Settle() {
    State& s = *_state;
    if (s.begun.load() == s.settled) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (s.answered.load() < s.begun.load() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Requests still open at the 200 ms limit count as settled too, so the next call returns at
    // once unless a new one has begun.
    s.settled = s.begun.load();
}

bool StartupServer::Idle() const {
    return _state->answered.load() == _state->begun.load();
}

std::string StartupServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

}  // namespace fuzz
