/*
 * Answers GET requests on a background thread while the test thread changes what is served and
 * reads back what was asked. The constructor binds the port, starts the accept loop and waits
 * until it runs. Each request goes to State::Answer, which calls Take for a copy of the file and
 * behaviour under the lock, then builds the response without it. A setter therefore affects later
 * requests, not one already taken. The destructor wakes delayed answers before it stops the server
 * and joins the thread.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testsupport {

// The mutex guards everything declared below it, which handler threads and the test both touch.
// The members above it are set up by the constructor and read without the lock. The handlers hold
// a plain pointer to this object, so it must outlive the server's thread.
struct LoopbackHttpServer::State {
    struct File {
        std::string body;
        std::string contentType;
    };

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool https = false;

    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::filesystem::path folder;
    std::map<std::string, File> files;
    std::optional<Behaviour> everyPath;
    std::map<std::string, Behaviour> byPath;
    std::map<std::string, int> counts;
    std::map<std::string, std::map<std::string, std::string>> headers;

    // Records the request and picks its behaviour and file, under the lock.
    Behaviour Take(const httplib::Request& request, std::optional<File>& file) {
        std::lock_guard lock(mutex);
        // Counted before any latency and whether or not a file exists, so a test can see a request
        // that is still waiting for its answer.
        ++counts[request.path];
        auto& seen = headers[request.path];
        // Only the latest request's headers are kept; without the clear, a header sent earlier but
        // not now would linger.
        seen.clear();
        for (const auto& [name, value] : request.headers) {
            std::string lower = name;
            // The cast to unsigned char matters: tolower is undefined for negative values other
            // than EOF. If a header name repeats, the last value visited wins.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            seen[lower] = value;
        }
        if (auto it = files.find(request.path); it != files.end()) {
            file = it->second;
        } else if (!folder.empty() && request.path.find("..") == std::string::npos) {
            // The leading slash must go, because joining a folder with an absolute path would
            // discard the folder. The file is read anew at each request, so changes on disk show
            // at once.
            std::ifstream in(folder / request.path.substr(1), std::ios::binary);
            if (in)
                file = File{std::string(std::istreambuf_iterator<char>(in), {}), "application/octet-stream"};
        }
        // A path's own behaviour replaces the general one whole; the two are not merged. With Slow
        // set for every path and Status(500) for "/a", a request for "/a" gets its 500 without
        // delay. A default Behaviour on a path exempts it from the general one.
        if (auto it = byPath.find(request.path); it != byPath.end()) return it->second;
        return everyPath.value_or(Behaviour{});
    }

    // False when the server stops during the wait.
    bool Sleep(std::chrono::milliseconds latency) {
        std::unique_lock lock(mutex);
        // The wait releases the mutex, so other requests and the setters go on meanwhile. The
        // predicate ignores spurious wake-ups and returns at once if stopping was already set.
        return !stopped.wait_for(lock, latency, [this] { return stopping; });
    }

    // The checks run in order of precedence: latency applies to whatever follows, a redirect beats
    // a status, and either beats the file, which need not exist then. Only a served file is
    // affected by wrongBody, cutOffAt and noLength, and those three can be combined.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::optional<File> file;
        Behaviour behaviour = Take(request, file);
        if (behaviour.latency.count() > 0 && !Sleep(behaviour.latency)) {
            response.status = 503;
            return;
        }
        if (!behaviour.redirectTo.empty()) {
            response.set_redirect(behaviour.redirectTo, 302);
            return;
        }
        if (behaviour.status > 0) {
            response.status = behaviour.status;
            response.set_content("status " + std::to_string(behaviour.status), "text/plain");
            return;
        }
        if (!file) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        // The providers below run after this method has returned, so they share ownership of the
        // body instead of referring to a local.
        auto body = std::make_shared<std::string>(std::move(file->body));
        if (behaviour.wrongBody) {
            // Inverting all the bits changes every byte but not the length (0x41 becomes 0xBE), so
            // a size check still passes and only a check of the content notices.
            for (auto& c : *body) c = static_cast<char>(~static_cast<unsigned char>(c));
        }
        // A cut beyond the end is clamped to the body's size. With a known length that serves the
        // file whole; in chunked mode the stream still ends without its final chunk.
        std::size_t sent = std::min(behaviour.cutOffAt.value_or(body->size()), body->size());
        bool cut = behaviour.cutOffAt.has_value();
        if (behaviour.noLength) {
            response.set_chunked_content_provider(
                file->contentType, [body, sent, cut](std::size_t offset, httplib::DataSink& sink) {
                    // Called again and again with the offset reached so far. For a 10000-byte body
                    // cut at 5000, it writes 4096 bytes, then 904, then returns false at offset
                    // 5000, so the client never gets the terminating chunk. Uncut, done() sends
                    // that chunk.
                    if (offset < sent)
                        return sink.write(body->data() + offset, std::min<std::size_t>(sent - offset, 4096));
                    if (cut) return false;
                    sink.done();
                    return true;
                });
        } else {
            response.set_content_provider(
                body->size(), file->contentType,
                [body, sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    // Returning false with bytes still owed makes the server drop the connection mid-body.
                    if (offset >= sent) return false;
                    return sink.write(body->data() + offset,
                                      std::min({length, sent - offset, std::size_t{4096}}));
                });
        }
    }
};

using Behaviour = LoopbackHttpServer::Behaviour;

// These factories set one field each and leave the rest at the defaults; to combine effects, set
// further fields on the result.
Behaviour Behaviour::Slow(std::chrono::milliseconds latency) {
    Behaviour b;
    b.latency = latency;
    return b;
}
Behaviour Behaviour::Status(int status) {
    Behaviour b;
    b.status = status;
    return b;
}
// Zero is a real cut, distinct from an unset optional: the headers go out and no body byte
// follows.
Behaviour Behaviour::CutOff(std::size_t bytes) {
    Behaviour b;
    b.cutOffAt = bytes;
    return b;
}
Behaviour Behaviour::WrongBody() {
    Behaviour b;
    b.wrongBody = true;
    return b;
}
Behaviour Behaviour::NoLength() {
    Behaviour b;
    b.noLength = true;
    return b;
}
Behaviour Behaviour::RedirectTo(std::string location) {
    Behaviour b;
    b.redirectTo = std::move(location);
    return b;
}

namespace {

// A throw-away certificate for 127.0.0.1, signed with its own key.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, which extensions such as the
    // alternative name below require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until an hour from now; a server kept longer than that presents an
    // expired certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients that check the host of an IP URL look for the address among the alternative names,
    // so the common name alone would not match. X509_add_ext stores a copy, hence the free.
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
        X509_add_ext(cert, san, -1);
        X509_EXTENSION_free(san);
    }
    // The signature covers all the fields set above, so signing has to come last.
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);  // keeps its own references
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid()) throw std::runtime_error("The loopback HTTPS server has no usable certificate");
    return server;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Scheme scheme) : _state(std::make_unique<State>()) {
    auto* state = _state.get();
    state->https = scheme == Scheme::Https;
    state->server = state->https ? SelfSignedServer() : std::make_unique<httplib::Server>();
    state->server->Get(R"(/.*)", [state](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    });
    // One request per connection, so no idle kept-alive connection holds a worker when the server
    // stops.
    state->server->set_keep_alive_max_count(1);
    // Binding happens here rather than on the thread, so the port is known, and a failure can be
    // thrown, before the thread starts.
    state->port = state->server->bind_to_any_port("127.0.0.1");
    if (state->port <= 0) throw std::runtime_error("The loopback HTTP server could not bind");
    state->thread = std::thread([state] { state->server->listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so a server destroyed at once would never end.
    while (!state->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Set under the lock so that a handler between testing the flag and starting to wait
        // cannot miss the notification. Without the wake-up, the join below would last as long as
        // the longest pending latency.
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->stopped.notify_all();
    _state->server->stop();
    _state->thread.join();
}

std::uint16_t LoopbackHttpServer::Port() const {
    return static_cast<std::uint16_t>(_state->port);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return std::string(_state->https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_state->port) +
           std::string(path);
}

void LoopbackHttpServer::ServeFolder(std::filesystem::path root) {
    std::lock_guard lock(_state->mutex);
    _state->folder = std::move(root);
}

void LoopbackHttpServer::SetFile(std::string path, std::string body, std::string contentType) {
    std::lock_guard lock(_state->mutex);
    _state->files[std::move(path)] = State::File{std::move(body), std::move(contentType)};
}

void LoopbackHttpServer::RemoveFile(const std::string& path) {
    std::lock_guard lock(_state->mutex);
    _state->files.erase(path);
}

void LoopbackHttpServer::SetBehaviour(Behaviour behaviour) {
    std::lock_guard lock(_state->mutex);
    _state->everyPath = std::move(behaviour);
}

void LoopbackHttpServer::SetBehaviour(std::string path, Behaviour behaviour) {
    std::lock_guard lock(_state->mutex);
    _state->byPath[std::move(path)] = std::move(behaviour);
}

// Files, folder, request counts and recorded headers stay as they are.
void LoopbackHttpServer::ClearBehaviours() {
    std::lock_guard lock(_state->mutex);
    _state->everyPath.reset();
    _state->byPath.clear();
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(_state->mutex);
    auto it = _state->counts.find(path);
    return it == _state->counts.end() ? 0 : it->second;
}

std::map<std::string, std::string> LoopbackHttpServer::LastRequestHeaders(const std::string& path) const {
    std::lock_guard lock(_state->mutex);
    auto it = _state->headers.find(path);
    return it == _state->headers.end() ? std::map<std::string, std::string>{} : it->second;
}

}  // namespace testsupport
