#pragma once
// HTTP GET on worker threads with libcurl. A request carries its headers, a time-out and a byte cap; its
// body goes to memory or to a file. A file download is written to "<path>.part" and renamed to <path> only
// once the transfer is complete and the optional checks (an expected SHA-256, a check function) pass, so
// a half-written or wrong file never sits under the real name.
//
// Certificate checks are always on and only http and https are spoken, also on redirects (an https
// request never follows a redirect to plain http). Progress and completion reach the caller on the main
// thread through the scene's dispatcher, so callbacks may touch the scene; after Cancel() neither runs.
//
//     engine::HttpClient http;
//     auto handle = http.Send(engine::HttpRequest("https://example.test/a.json"), [](const
//     engine::HttpResult& r) {
//         if (r.outcome == engine::HttpOutcome::Success) Use(r.body);
//     });
//     co_await handle.WaitForCompletion();   // in a routine

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/routines/Routine.h"

namespace engine {

enum class HttpOutcome {
    InProgress,           // not finished yet (or cancelled)
    Success,              // a 1xx-3xx answer whose body was received whole (and passed its checks)
    ConnectionError,      // no answer: bad or empty address, refused, time-out, TLS failure, cut-off body
    ProtocolError,        // the server answered with an HTTP error status (400 and above)
    DataProcessingError,  // the body arrived but could not be kept: over the cap, unwritable, failed a check
};

const char* ToString(HttpOutcome outcome);

// Bytes of the body received so far; `total` is empty while the server has not said how long it is.
struct HttpProgress {
    std::uint64_t received = 0;
    std::optional<std::uint64_t> total;

    // received / total in [0, 1]; empty when the total is unknown (a zero-length body counts as done).
    std::optional<double> Fraction() const;
};

// Runs on the worker thread on the complete "<path>.part" file; returns an empty text when the file is
// fine, else the reason it is not (it becomes the result's error text).
using HttpFileCheck = std::function<std::string(const std::filesystem::path& partFile)>;

// Where and how a body is written to disk instead of memory.
struct HttpFileTarget {
    HttpFileTarget() = default;
    explicit HttpFileTarget(std::filesystem::path path, std::string expectedSha256 = {},
                            HttpFileCheck check = {})
        : path(std::move(path)), expectedSha256(std::move(expectedSha256)), check(std::move(check)) {}

    std::filesystem::path path;  // the final name; "<path>.part" while it downloads
    // Lower-case or upper-case hex of the body's SHA-256: all 64 digits, or the first 32 (its leading
    // 128 bits). Empty: not checked.
    std::string expectedSha256;
    HttpFileCheck check;  // optional; runs after the digest check
};

struct HttpRequest {
    HttpRequest() = default;
    explicit HttpRequest(std::string url) : url(std::move(url)) {}

    std::string url;                                           // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;  // name, value
    std::chrono::milliseconds timeout{15000};                  // the whole transfer; 0: none
    std::uint64_t maxBytes = 64ull << 20;                      // a longer body is a data-processing error
    std::optional<HttpFileTarget> file;                        // empty: the body is kept in memory
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::InProgress;
    long status = 0;                  // the final HTTP status; 0 when no answer came
    std::string error;                // empty on success
    std::string body;                 // memory requests (also the error page of a protocol error)
    std::filesystem::path file;       // file requests: the renamed final file on success, else empty
    std::uint64_t bytesReceived = 0;  // body bytes of the final answer
};

using HttpCompletion = std::function<void(const HttpResult&)>;
using HttpProgressCallback = std::function<void(const HttpProgress&)>;

namespace detail {
struct HttpJob;
}

// One request in flight or finished. Copies share the request. Main thread only.
class HttpHandle {
public:
    HttpHandle() = default;

    explicit operator bool() const { return _job != nullptr; }
    // True once the completion has run (or would have, had none been given). False after Cancel.
    bool IsDone() const;
    bool IsCancelled() const;
    // The outcome once IsDone; InProgress before.
    const HttpResult& Result() const;
    // The latest progress delivered on the main thread.
    HttpProgress Progress() const;
    // Stops the transfer; neither progress nor completion runs afterwards and a "<path>.part" is removed.
    // Nothing happens once the request is done.
    void Cancel() const;
    // For routines: resumes once the request is done or cancelled.
    Wait WaitForCompletion() const;

private:
    friend class HttpClient;
    explicit HttpHandle(std::shared_ptr<detail::HttpJob> job) : _job(std::move(job)) {}
    std::shared_ptr<detail::HttpJob> _job;
};

// Runs requests on a few worker threads of its own. Destroying the client cancels what is still queued or
// running and waits for its workers.
class HttpClient {
public:
    // Completions go to `dispatcher`; when it is null, to the dispatcher of the scene that is current when
    // Send is called.
    explicit HttpClient(std::shared_ptr<MainThreadDispatcher> dispatcher = nullptr);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Tunables, read when a request starts.
    int maxConcurrent = 4;  // worker threads at most; further requests wait their turn
    long maxRedirects = 5;

    // Queues a GET. An address that is empty or not http/https completes as a connection error without
    // touching the network (still through the dispatcher, never inside this call).
    HttpHandle Send(HttpRequest request, HttpCompletion onComplete = {},
                    HttpProgressCallback onProgress = {});

private:
    void WorkerLoop();

    std::shared_ptr<MainThreadDispatcher> _dispatcher;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<detail::HttpJob>> _queue;
    std::vector<std::shared_ptr<detail::HttpJob>> _running;
    std::vector<std::thread> _workers;
    int _idleWorkers = 0;
    bool _stopping = false;
};

}  // namespace engine
