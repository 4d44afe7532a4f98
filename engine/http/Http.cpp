/*
 * Runs HTTP GET requests on a small pool of worker threads and delivers their results through a
 * dispatcher on the main thread. Send queues a job, WorkerLoop takes it and lets a Transfer fetch
 * it with libcurl, and Complete posts the result, which then runs the callbacks. Handle, worker
 * and posted closures share the job, so it lives until the last of them lets go. Its atomics carry
 * progress and cancellation between the threads, and the client's mutex guards the queue.
 * Cancelling sets a flag that the transfer polls and that keeps later closures from calling back.
 */
#include "engine/http/Http.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "engine/core/Scene.h"

namespace engine {

namespace detail {

struct HttpJob {
    HttpRequest request;
    HttpCompletion onComplete;
    HttpProgressCallback onProgress;
    std::shared_ptr<MainThreadDispatcher> dispatcher;
    long maxRedirects = 5;
    bool wantsProgress = false;  // fixed at Send, so the worker need not read the callback

    // Written by the worker, read on the main thread.
    std::atomic<bool> cancelled{false};
    std::atomic<std::uint64_t> received{0};
    // Negative while the length is unknown; Current then leaves the total empty.
    std::atomic<std::int64_t> total{-1};
    std::atomic<bool> progressPosted{false};

    // Main thread only.
    bool done = false;
    HttpResult result;
    HttpProgress delivered;

    HttpProgress Current() const {
        HttpProgress p;
        p.received = received.load();
        if (auto t = total.load(); t >= 0) p.total = static_cast<std::uint64_t>(t);
        return p;
    }
    // Drops the callbacks with everything they captured, since a handle may keep the job alive
    // long afterwards.
    void Release() {
        onComplete = nullptr;
        onProgress = nullptr;
    }
};

}  // namespace detail

using detail::HttpJob;

const char* ToString(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::InProgress:
            return "InProgress";
        case HttpOutcome::Success:
            return "Success";
        case HttpOutcome::ConnectionError:
            return "ConnectionError";
        case HttpOutcome::ProtocolError:
            return "ProtocolError";
        case HttpOutcome::DataProcessingError:
            return "DataProcessingError";
    }
    return "?";
}

// No known total gives no fraction, and a total of 0 counts as complete, which also avoids
// dividing by zero. 50 of 200 bytes give 0.25; more bytes than announced still give 1.
std::optional<double> HttpProgress::Fraction() const {
    if (!total) return std::nullopt;
    if (*total == 0) return 1.0;
    return std::min(1.0, static_cast<double>(received) / static_cast<double>(*total));
}

// ---- the handle (main thread)

bool HttpHandle::IsDone() const {
    return _job && _job->done;
}
// A cancelled job never becomes done, because the closure posted by Complete returns before
// setting it.
bool HttpHandle::IsCancelled() const {
    return _job && !_job->done && _job->cancelled.load();
}

const HttpResult& HttpHandle::Result() const {
    static const HttpResult pending;
    return IsDone() ? _job->result : pending;
}

// Returns what was last delivered on the main thread, not the live counters. Without a progress
// callback it stays at zero until the request completes.
HttpProgress HttpHandle::Progress() const {
    return _job ? _job->delivered : HttpProgress{};
}

// Does nothing once the result is delivered. Otherwise the callbacks go at once, while the worker
// stops at its next look at the flag, so the transfer may run on for a moment.
void HttpHandle::Cancel() const {
    if (!_job || _job->done) return;
    _job->cancelled = true;
    _job->Release();
}

// The closure holds the job itself, so the wait works even after the handle is gone. An empty
// handle or a cancelled job ends it too.
Wait HttpHandle::WaitForCompletion() const {
    return Until([job = _job] { return !job || job->done || job->cancelled.load(); });
}

// ---- the transfer (worker thread)

namespace {

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char may hold.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// 64 digits are a whole SHA-256; 32 are its first half, which KeepFile compares as a prefix.
bool IsHexDigest(std::string_view text) {
    return (text.size() == 32 || text.size() == 64) && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

HttpResult Failure(HttpOutcome outcome, std::string error, long status = 0) {
    HttpResult r;
    r.outcome = outcome;
    r.error = std::move(error);
    r.status = status;
    return r;
}

// What a request's answer must pass before anything is sent; empty when it may go.
std::optional<HttpResult> RefuseBeforeSending(const HttpRequest& request) {
    if (request.url.empty()) return Failure(HttpOutcome::ConnectionError, "No address is configured");
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://")) {
        return Failure(HttpOutcome::ConnectionError, "Only http and https addresses are allowed");
    }
    if (request.file) {
        if (request.file->path.empty())
            return Failure(HttpOutcome::DataProcessingError, "No file name given");
        if (!request.file->expectedSha256.empty() && !IsHexDigest(request.file->expectedSha256)) {
            return Failure(HttpOutcome::DataProcessingError,
                           "The expected SHA-256 is not 32 or 64 hex digits");
        }
    }
    return std::nullopt;
}

// An error page is kept in memory up to this size, also for file requests, for the caller's log.
constexpr std::size_t kErrorBodyCap = 16 * 1024;

// Keeps at most one progress closure per job waiting in the dispatcher, however many chunks
// arrive: the exchange lets a caller through only if none was pending.
void PostProgress(const std::shared_ptr<HttpJob>& job) {
    if (!job->wantsProgress || job->progressPosted.exchange(true)) return;
    job->dispatcher->Post([job] {
        // Cleared before the counters are read, so bytes that arrive after the reading can post a
        // new closure.
        job->progressPosted = false;
        if (job->done || job->cancelled || !job->onProgress) return;
        job->delivered = job->Current();
        job->onProgress(job->delivered);
    });
}

// Carries out one job on a worker thread and owns all it opens for it: the curl handle, header
// list, digest and part file. Used for a single Run.
class Transfer {
public:
    explicit Transfer(std::shared_ptr<HttpJob> job) : _job(std::move(job)) {}
    ~Transfer() {
        if (_file) std::fclose(_file);
        if (_digest) EVP_MD_CTX_free(_digest);
        if (_headers) curl_slist_free_all(_headers);
        if (_curl) curl_easy_cleanup(_curl);
        // Still set unless KeepFile has renamed the file, so a failed or cancelled download leaves
        // no part file behind. The file was closed above, before its removal.
        if (!_partPath.empty()) {
            std::error_code ignored;
            std::filesystem::remove(_partPath, ignored);
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResult Run() {
        const HttpRequest& request = _job->request;
        if (auto refused = RefuseBeforeSending(request)) return *refused;
        if (request.file && !OpenPartFile()) {
            return Failure(HttpOutcome::DataProcessingError,
                           "Cannot write " + _partPath.string() + ": " + _writeError);
        }

        _curl = curl_easy_init();
        if (!_curl)
            return Failure(HttpOutcome::ConnectionError, "The HTTP library could not start a transfer");
        char errorText[CURL_ERROR_SIZE] = {};
        Configure(errorText);
        CURLcode code = curl_easy_perform(_curl);
        curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &_status);
        curl_off_t length = -1;
        curl_easy_getinfo(_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        _job->total = static_cast<std::int64_t>(length);  // also for an empty body, which never reached Write

        // The outcomes are tested from the most telling to the least. Cancelling comes first, as
        // it also shows up as a curl error; Complete's closure drops this result.
        if (_job->cancelled) return Failure(HttpOutcome::InProgress, "Cancelled");
        HttpResult result;
        result.status = _status;
        result.bytesReceived = _received;
        // The server's refusal is the news, whatever happened to its error page afterwards.
        if (_status >= 400) {
            result.outcome = HttpOutcome::ProtocolError;
            result.error = "HTTP status " + std::to_string(_status);
            result.body = std::move(_body);
            return result;
        }
        // Two limits lead here: curl refuses a body whose announced length is too big, and Write
        // counts the bytes that really arrive.
        if (_overCap || code == CURLE_FILESIZE_EXCEEDED) {
            return Failure(HttpOutcome::DataProcessingError,
                           "The body is longer than " + std::to_string(request.maxBytes) + " bytes", _status);
        }
        // Tested before the curl code, which would only say that the write callback failed, not
        // why.
        if (!_writeError.empty()) {
            return Failure(HttpOutcome::DataProcessingError,
                           "Cannot write " + _partPath.string() + ": " + _writeError, _status);
        }
        if (code != CURLE_OK) {
            return Failure(HttpOutcome::ConnectionError, errorText[0] ? errorText : curl_easy_strerror(code),
                           _status);
        }

        result.body = std::move(_body);
        if (request.file) {
            if (auto error = KeepFile(); !error.empty()) {
                return Failure(HttpOutcome::DataProcessingError, std::move(error), _status);
            }
            result.file = request.file->path;
        }
        result.outcome = HttpOutcome::Success;
        return result;
    }

private:
    // The part file lies next to its target, so the later rename stays within one directory. A
    // failure to create the parent directories is not reported here; it surfaces when the file
    // cannot be opened.
    bool OpenPartFile() {
        const auto& target = *_job->request.file;
        _partPath = target.path;
        _partPath += ".part";
        std::error_code ignored;
        if (target.path.has_parent_path())
            std::filesystem::create_directories(target.path.parent_path(), ignored);
        _file = std::fopen(_partPath.c_str(), "wb");
        if (!_file) {
            _writeError = std::strerror(errno);
            _partPath.clear();  // nothing of ours to remove
            return false;
        }
        _digest = EVP_MD_CTX_new();
        // The digest has to be started before the first chunk, since Write feeds it as the data
        // arrives.
        if (!_digest || EVP_DigestInit_ex(_digest, EVP_sha256(), nullptr) != 1) {
            _writeError = "no SHA-256 available";
            return false;
        }
        return true;
    }

    void Configure(char* errorText) {
        const HttpRequest& request = _job->request;
        bool https = StartsWithNoCase(request.url, "https://");
        curl_easy_setopt(_curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_curl, CURLOPT_HTTPGET, 1L);
        // Keeps libcurl from using signals for timeouts, which does not work in a program with
        // several threads.
        curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(_curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // An https request stays https: its answer is trusted only as far as its transport.
        curl_easy_setopt(_curl, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
        curl_easy_setopt(_curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_curl, CURLOPT_MAXREDIRS, _job->maxRedirects);
        curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // Limits the whole transfer, not just the connecting.
        curl_easy_setopt(_curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(_curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
        for (const auto& [name, value] : request.headers) {
            // curl copies the string into the list, so the temporary may go. The list itself must
            // last through the transfer and is freed in the destructor.
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        if (_headers) curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
        curl_easy_setopt(_curl, CURLOPT_WRITEDATA, this);
        // Without this 0, curl would not call OnTick, and a cancel would go unnoticed while no
        // data arrives.
        curl_easy_setopt(_curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(_curl, CURLOPT_XFERINFOFUNCTION, &Transfer::OnTick);
        curl_easy_setopt(_curl, CURLOPT_XFERINFODATA, this);
    }

    // curl passes 1 as the second argument, so the third is the number of bytes.
    static std::size_t OnWrite(char* data, std::size_t, std::size_t size, void* self) {
        return static_cast<Transfer*>(self)->Write(data, size);
    }
    // A value other than 0 makes curl abort the transfer.
    static int OnTick(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(self)->_job->cancelled ? 1 : 0;
    }

    // Returning less than the given size makes curl stop with a write error; the flag or text set
    // beforehand tells Run the reason.
    std::size_t Write(const char* data, std::size_t size) {
        // Asked before the data is used, because the status decides whether it belongs in the file
        // or is an error page.
        curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &_status);
        if (_job->cancelled) return 0;
        _received += size;
        // The chunk that crosses the cap is dropped whole: with a cap of 1000 and 900 bytes so
        // far, a chunk of 200 makes 1100 and ends the transfer.
        if (_received > _job->request.maxBytes) {
            _overCap = true;
            return 0;
        }
        // A good answer to a file request goes to disk and into the digest, so the file need not
        // be read again. Without a file the body is kept in memory, up to maxBytes. An error page
        // for a file request is cut at the cap: with 16000 bytes held, 384 of the next 1000 are
        // added.
        if (_file && _status < 400) {
            if (std::fwrite(data, 1, size, _file) != size) {
                _writeError = std::strerror(errno);
                return 0;
            }
            EVP_DigestUpdate(_digest, data, size);
        } else if (!_file) {
            _body.append(data, size);
        } else if (_body.size() < kErrorBodyCap) {
            _body.append(data, std::min(size, kErrorBodyCap - _body.size()));
        }
        // Stays -1 when the server announced no length.
        curl_off_t length = -1;
        curl_easy_getinfo(_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        _job->total = static_cast<std::int64_t>(length);
        _job->received = _received;
        PostProgress(_job);
        return size;
    }

    // The complete body is in the part file: close it, check it, and give it its real name.
    std::string KeepFile() {
        const auto& target = *_job->request.file;
        std::FILE* file = std::exchange(_file, nullptr);
        if (std::fflush(file) != 0 || std::fclose(file) != 0) {
            return "Cannot write " + _partPath.string() + ": " + std::strerror(errno);
        }
        if (!target.expectedSha256.empty()) {
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int length = 0;
            EVP_DigestFinal_ex(_digest, digest, &length);
            static constexpr char kHex[] = "0123456789abcdef";
            std::string hex;
            // Each byte gives two digits, high half first: 0xaf becomes "af".
            for (unsigned int i = 0; i < length; ++i) {
                hex += kHex[digest[i] >> 4];
                hex += kHex[digest[i] & 15];
            }
            std::string expected = Lower(target.expectedSha256);
            // Compares as many digits as were given, so 32 digits check the first 16 bytes of the
            // digest.
            if (hex.compare(0, expected.size(), expected) != 0) {
                return "SHA-256 mismatch: expected " + expected + ", got " + hex.substr(0, expected.size());
            }
        }
        // Runs on the worker thread, on the part file, before the target is touched. A text it
        // returns or a std::exception it throws fails the request.
        if (target.check) {
            std::string error;
            try {
                error = target.check(_partPath);
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (!error.empty()) return error;
        }
        std::error_code failed;
        // The last step, so a download that fails a check leaves an existing target as it was.
        std::filesystem::rename(_partPath, target.path, failed);
        if (failed) return "Cannot rename " + _partPath.string() + ": " + failed.message();
        // Keeps the destructor from trying to remove the part file, which now has its real name.
        _partPath.clear();
        return {};
    }

    std::shared_ptr<HttpJob> _job;
    CURL* _curl = nullptr;
    curl_slist* _headers = nullptr;
    std::filesystem::path _partPath;
    std::FILE* _file = nullptr;
    EVP_MD_CTX* _digest = nullptr;
    std::string _body;
    std::string _writeError;
    std::uint64_t _received = 0;
    long _status = 0;
    bool _overCap = false;
};

// Hands the result to the main thread; the job's done, result and delivered fields are written
// there, not by the worker.
void Complete(const std::shared_ptr<HttpJob>& job, HttpResult result) {
    job->dispatcher->Post([job, result = std::move(result)]() mutable {
        // Looked at again here because a cancel may come between the posting and the running of
        // this closure.
        if (job->cancelled) return;
        job->done = true;
        job->result = std::move(result);
        // The callbacks move into locals and the job lets go of them before they run. This also
        // breaks the cycle of a callback that captured its own handle.
        auto onProgress = std::move(job->onProgress);
        auto onComplete = std::move(job->onComplete);
        job->Release();
        HttpProgress last = job->Current();
        // A last progress call is made only if the counters moved since the previous one, so the
        // callback sees the final numbers before completion.
        if (onProgress && (last.received != job->delivered.received || last.total != job->delivered.total)) {
            job->delivered = last;
            onProgress(last);
        }
        job->delivered = last;
        if (onComplete) onComplete(job->result);
    });
}

std::once_flag g_curlInit;

}  // namespace

// ---- the client

HttpClient::HttpClient(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher)) {
    // curl's global setup is done once for the process, however many clients are made.
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Queued jobs are dropped and running ones flagged, so their transfers abort at the next callback.
// The joins come after the lock is released, because a worker needs the mutex to leave its wait or
// finish its job.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        for (auto& job : _queue) job->cancelled = true;
        for (auto& job : _running) job->cancelled = true;
        _queue.clear();
    }
    _wake.notify_all();
    for (auto& worker : _workers) worker.join();
}

// Without a dispatcher of the client's own, the current scene's is used; with no scene either, it
// throws std::logic_error and nothing is queued.
HttpHandle HttpClient::Send(HttpRequest request, HttpCompletion onComplete, HttpProgressCallback onProgress) {
    auto job = std::make_shared<HttpJob>();
    job->dispatcher = _dispatcher;
    if (!job->dispatcher) {
        Scene* scene = Scene::Current();
        if (!scene) throw std::logic_error("An HTTP request was sent with no scene to complete it on");
        job->dispatcher = scene->dispatcher();
    }
    job->request = std::move(request);
    job->onComplete = std::move(onComplete);
    job->onProgress = std::move(onProgress);
    job->wantsProgress = job->onProgress != nullptr;
    job->maxRedirects = maxRedirects;

    // A refused request takes no worker, yet its result arrives through Complete like that of any
    // other.
    if (auto refused = RefuseBeforeSending(job->request)) {
        Complete(job, std::move(*refused));
        return HttpHandle(job);
    }
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(job);
        // Compares with the queue's length, not just with zero idle workers, because a worker that
        // was notified but has not yet woken still counts as idle. With 1 idle worker and 2 queued
        // jobs another thread is started, if the limit allows. A limit below 1 counts as 1.
        if (static_cast<int>(_queue.size()) > _idleWorkers &&
            static_cast<int>(_workers.size()) < std::max(1, maxConcurrent)) {
            _workers.emplace_back([this] { WorkerLoop(); });
        } else {
            _wake.notify_one();
        }
    }
    return HttpHandle(job);
}

// Holds the mutex except during the transfer and the posting of its result, so other workers and
// Send can go on meanwhile.
void HttpClient::WorkerLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idleWorkers;
        // The condition is tested before sleeping, so a new worker takes a job that was queued
        // before it started.
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        --_idleWorkers;
        if (_stopping) return;
        auto job = std::move(_queue.front());
        _queue.pop_front();
        if (job->cancelled) continue;
        // Listed while it runs, so the client's destructor can find it and flag it.
        _running.push_back(job);
        lock.unlock();
        HttpResult result = Transfer(job).Run();
        Complete(job, std::move(result));
        lock.lock();
        std::erase(_running, job);
    }
}

}  // namespace engine
