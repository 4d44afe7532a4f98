/*
 * Drives the HTTP client end to end against loopback servers running inside the test process. A
 * test puts files and behaviours (slow, cut off, redirected) on the server, sends a request and
 * steps the fixture's scene until the handle reports done, since completions are delivered by
 * stepping frames. It then compares the outcome, status, error text, body or downloaded file with
 * what that behaviour must produce. The last two tests cover transfers that are cancelled or
 * outlive their scene, where what matters is what is not called and what gets freed.
 */
#include "engine/http/Http.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Scene.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResult;
using testsupport::LoopbackHttpServer;
using Behaviour = LoopbackHttpServer::Behaviour;
using namespace std::chrono_literals;

// Builds a repeatable body: byte i is i * 31 + 7 modulo 256, so 7, 38, 69 and so on. As 31 is odd
// the pattern repeats only every 256 bytes, so most shifted or missing stretches show up in a
// comparison.
std::string Bytes(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 31 + 7);
    return s;
}

// Gives the digest as 64 lower-case hex digits, high half of each byte first: 0xA7 becomes "a7".
std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += "0123456789abcdef"[digest[i] >> 4];
        hex += "0123456789abcdef"[digest[i] & 15];
    }
    return hex;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HttpTest : public ::testing::Test {
protected:
    // Steps frames until the handle is done; the completion runs inside a Step, on this thread.
    HttpResult Run(HttpRequest request) {
        // Left empty until the completion runs, so a request that never completed is told apart
        // from one that completed with a default result.
        std::optional<HttpResult> seen;
        auto handle = http.Send(std::move(request), [&](const HttpResult& r) {
            EXPECT_TRUE(engine::IsMainThread());
            seen = r;
        });
        StepUntil([&] { return handle.IsDone(); });
        EXPECT_TRUE(seen.has_value());
        return seen.value_or(HttpResult{});
    }
    template <class Pred>
    void StepUntil(Pred done, std::chrono::milliseconds limit = 5000ms) {
        // Reaching the limit merely ends the loop and reports nothing, so callers check their
        // condition again afterwards.
        auto until = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < until) {
            scene.Step(0.016f);
            // Gives the transfer real time to move on; scene time advances 16 ms a step whatever
            // the clock says.
            std::this_thread::sleep_for(1ms);
        }
    }

    // Members are destroyed in reverse order, so the client goes first, while the server and the
    // scene it works with still exist.
    engine::Scene scene;
    LoopbackHttpServer server;
    engine::HttpClient http;
};

TEST_F(HttpTest, OutcomeKindsAgainstTheLoopbackServer) {
    server.SetFile("/good.json", R"({"version":"2.1.10"})", "application/json");
    server.SetFile("/slow", "late");
    server.SetBehaviour("/slow", Behaviour::Slow(3000ms));
    server.SetFile("/cut", Bytes(50000));
    server.SetBehaviour("/cut", Behaviour::CutOff(20000));
    server.SetFile("/big", Bytes(5000));
    server.SetBehaviour("/moved", Behaviour::RedirectTo("file:///etc/hostname"));
    server.SetBehaviour("/broken", Behaviour::Status(500));
    // The server is destroyed as the lambda returns, which leaves a well-formed address where
    // nothing listens any more.
    std::string refused = [] {
        LoopbackHttpServer gone;
        return gone.Url("/x");
    }();

    // A status of 0 means no response arrived. An empty errorPart matches any text, and maxBytes
    // stays at 1 MiB unless a row sets it, as the 5000-byte file does to overrun 4096.
    struct Case {
        std::string url;
        HttpOutcome outcome;
        long status;
        std::string errorPart;
        std::uint64_t maxBytes = 1 << 20;
    };
    // A transport failure keeps a status already received: the cut-off body reports 200 and the
    // redirect to a file address 302, yet both are connection errors.
    const Case cases[] = {
        {server.Url("/good.json"), HttpOutcome::Success, 200, ""},
        {server.Url("/missing"), HttpOutcome::ProtocolError, 404, "404"},
        {server.Url("/broken"), HttpOutcome::ProtocolError, 500, "500"},
        {refused, HttpOutcome::ConnectionError, 0, ""},
        {server.Url("/slow"), HttpOutcome::ConnectionError, 0, "timed out"},
        {server.Url("/cut"), HttpOutcome::ConnectionError, 200, ""},
        {server.Url("/big"), HttpOutcome::DataProcessingError, 200, "longer than 4096", 4096},
        {server.Url("/moved"), HttpOutcome::ConnectionError, 302, ""},
        {"file:///etc/hostname", HttpOutcome::ConnectionError, 0, "http and https"},
        {"", HttpOutcome::ConnectionError, 0, "No address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto started = std::chrono::steady_clock::now();
        HttpRequest request(c.url);
        request.timeout = 200ms;
        request.maxBytes = c.maxBytes;
        HttpResult r = Run(request);
        EXPECT_EQ(r.outcome, c.outcome) << engine::ToString(r.outcome) << ": " << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        EXPECT_EQ(r.error.empty(), c.outcome == HttpOutcome::Success);
        // Below the slow file's 3 s delay, so that row passes only if the 200 ms timeout ended the
        // request.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    }
    EXPECT_EQ(Run(HttpRequest(server.Url("/good.json"))).body, R"({"version":"2.1.10"})");
}

TEST_F(HttpTest, RefusesAnHttpsServerWhoseCertificateNobodySigned) {
    LoopbackHttpServer https(LoopbackHttpServer::Scheme::Https);
    https.SetFile("/a", "secret");
    auto r = Run(HttpRequest(https.Url("/a")));
    EXPECT_EQ(r.outcome, HttpOutcome::ConnectionError);
    // Other connection failures share this outcome, so the text has to show that the certificate
    // was the cause.
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpTest, SendsTheRequestHeaders) {
    server.SetFile("/version", "{}");
    HttpRequest request(server.Url("/version"));
    request.headers = {{"Content-Type", "application/json"}};
    auto r = Run(request);
    ASSERT_EQ(r.outcome, HttpOutcome::Success);
    // The name was set as Content-Type but is looked up in lower case.
    EXPECT_EQ(server.LastRequestHeaders("/version")["content-type"], "application/json");
}

TEST_F(HttpTest, ProgressWithAndWithoutALength) {
    const std::string body = Bytes(3 << 20);
    server.SetFile("/sized", body);
    server.SetFile("/chunked", body);
    server.SetBehaviour("/chunked", Behaviour::NoLength());
    for (bool known : {true, false}) {
        SCOPED_TRACE(known ? "with a length" : "without a length");
        std::vector<engine::HttpProgress> seen;
        bool completed = false;
        auto handle = http.Send(
            HttpRequest(server.Url(known ? "/sized" : "/chunked")),
            [&](const HttpResult& r) {
                completed = true;
                // Compared inside EXPECT_TRUE so that a failure does not print two 3 MiB strings.
                EXPECT_TRUE(r.body == body);
            },
            [&](const engine::HttpProgress& p) {
                EXPECT_FALSE(completed);
                seen.push_back(p);
            });
        StepUntil([&] { return handle.IsDone(); });
        ASSERT_TRUE(completed);
        ASSERT_FALSE(seen.empty());
        // Reports may repeat a count but never go back; a single report leaves nothing to compare.
        for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].received, seen[i - 1].received);
        EXPECT_EQ(seen.back().received, body.size());
        // Without a length the total and the fraction are absent, not zero, even once the whole
        // body is in.
        EXPECT_EQ(seen.back().total, known ? std::optional<std::uint64_t>(body.size()) : std::nullopt);
        EXPECT_EQ(seen.back().Fraction(), known ? std::optional<double>(1.0) : std::nullopt);
        EXPECT_EQ(handle.Progress().received, body.size());
    }
}

TEST_F(HttpTest, FileDownloadsAreKeptOnlyWhenWholeAndChecked) {
    testing_support::TempFolder folder;
    const std::string body = Bytes(100000);
    const std::string good = Sha256Hex(body);
    const std::string other = Sha256Hex("something else");
    server.SetFile("/bundle", body);
    server.SetFile("/cut", body);
    server.SetBehaviour("/cut", Behaviour::CutOff(1000));
    server.SetFile("/wrong", body);
    server.SetBehaviour("/wrong", Behaviour::WrongBody());

    struct Case {
        std::string name, path, sha;
        engine::HttpFileCheck check;
        HttpOutcome outcome;
    };
    // A non-empty string is a refusal. It is returned only if the part file already has all 100000
    // bytes, so a check run too early would accept and fail its row.
    auto refuse = [](const std::filesystem::path& part) {
        return std::filesystem::file_size(part) == 100000 ? std::string("refused by the check") : "";
    };
    // The digest may be all 64 digits or the leading 32 (128 bits), in either case; an empty one
    // skips the comparison and malformed text fails the download.
    const Case cases[] = {
        {"whole digest", "/bundle", good, nullptr, HttpOutcome::Success},
        {"leading 128 bits, upper case", "/bundle", Upper(good.substr(0, 32)), nullptr, HttpOutcome::Success},
        {"no check", "/bundle", "", nullptr, HttpOutcome::Success},
        {"other digest", "/bundle", other, nullptr, HttpOutcome::DataProcessingError},
        {"wrong bytes", "/wrong", good, nullptr, HttpOutcome::DataProcessingError},
        {"check refuses", "/bundle", "", refuse, HttpOutcome::DataProcessingError},
        {"cut off", "/cut", good, nullptr, HttpOutcome::ConnectionError},
        {"not found", "/none", good, nullptr, HttpOutcome::ProtocolError},
        {"bad digest text", "/bundle", "xyz", nullptr, HttpOutcome::DataProcessingError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name is the file name, so no row can find an earlier one's file. Nothing here
        // creates "sub"; the download has to.
        auto target = folder.Path() / "sub" / c.name;
        HttpRequest request(server.Url(c.path));
        request.file = engine::HttpFileTarget(target, c.sha, c.check);
        auto r = Run(request);
        EXPECT_EQ(r.outcome, c.outcome) << r.error;
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
        EXPECT_EQ(std::filesystem::exists(target), c.outcome == HttpOutcome::Success);
        if (c.outcome == HttpOutcome::Success) {
            EXPECT_TRUE(ReadFile(target) == body);
        }
    }
}

TEST_F(HttpTest, CancelStopsTheTransferAndItsCallbacks) {
    testing_support::TempFolder folder;
    server.SetFile("/slow", Bytes(1000));
    server.SetBehaviour("/slow", Behaviour::Slow(3000ms));
    bool called = false;
    auto target = folder.Path() / "slow.bin";
    auto started = std::chrono::steady_clock::now();
    {
        // A client of its own, so that its destruction falls inside the timed part of the test.
        engine::HttpClient client;
        HttpRequest request(server.Url("/slow"));
        request.file = engine::HttpFileTarget(target);
        auto handle = client.Send(request, [&](const HttpResult&) { called = true; });
        // Waits until the request has reached the server, so that Cancel meets a transfer under
        // way.
        StepUntil([&] { return server.RequestCount("/slow") == 1; });
        handle.Cancel();
        EXPECT_TRUE(handle.IsCancelled());
        EXPECT_FALSE(handle.IsDone());
    }  // the client waits for its worker
    // Gives a completion that was queued despite the cancel its chance to run.
    for (int i = 0; i < 5; ++i) scene.Step(0.016f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
    // Less than the 3 s delay, so the client did not sit out the slow answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2500ms);
}

// A transfer still running when its scene goes (a start-up page left mid-download) completes onto a
// dispatcher nobody drains any more; the completion holds the job and the job the dispatcher, so unless the
// dead scene's dispatcher drops it, neither is ever freed, nor anything the callback holds.
TEST_F(HttpTest, ATransferOutlivingItsSceneLetsGoOfWhatItsCallbacksHold) {
    server.SetFile("/late", Bytes(100));
    server.SetBehaviour("/late", Behaviour::Slow(200ms));
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    std::weak_ptr<engine::MainThreadDispatcher> deadDispatcher;
    {
        engine::Scene page;  // current while it lives: the request completes on it
        deadDispatcher = page.dispatcher();
        http.Send(HttpRequest(server.Url("/late")), [held](const HttpResult&) {});
        // Leaves the callback's copy as the only owner, so watch expires exactly when the callback
        // is destroyed.
        held.reset();
        // Steps the fixture's scene, not page, and the 200 ms delay keeps the answer back so that
        // page can go first.
        StepUntil([&] { return server.RequestCount("/late") == 1; });
    }
    const auto until = std::chrono::steady_clock::now() + 5s;
    // Polls without stepping any scene, so the release must not depend on another frame.
    while ((!watch.expired() || !deadDispatcher.expired()) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(deadDispatcher.expired());
}

}  // namespace
