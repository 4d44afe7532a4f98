#pragma once
// An HTTP (or HTTPS) server on 127.0.0.1 at a port the system picks, running inside the test process for as
// long as the object lives. It serves in-memory files and, below them, a folder; switches per path (or for
// every path) make it slow, cut a body short, answer an error status, send wrong bytes, leave out the length
// or redirect.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

class LoopbackHttpServer {
public:
    // How a path is answered. The default serves the file whole with its length.
    struct Behaviour {
        std::chrono::milliseconds latency{0};  // waited before the answer starts
        int status = 0;                        // above 0: answer this status with a short text body instead
        std::optional<std::size_t> cutOffAt;   // announce the whole length, send this many bytes, then close
        bool wrongBody = false;                // the same length of other bytes (every byte flipped)
        bool noLength = false;                 // chunked, so the client cannot know the total
        std::string redirectTo;                // non-empty: answer 302 with this Location

        static Behaviour Slow(std::chrono::milliseconds latency);
        static Behaviour Status(int status);
        static Behaviour CutOff(std::size_t bytes);
        static Behaviour WrongBody();
        static Behaviour NoLength();
        static Behaviour RedirectTo(std::string location);
    };

    enum class Scheme { Http, Https };

    // Listens at once; a request sent right after construction is answered. Https serves a certificate
    // for 127.0.0.1 signed by nobody, which a checking client must refuse.
    explicit LoopbackHttpServer(Scheme scheme = Scheme::Http);
    // Stops listening, cuts short any waiting latency and joins the server's threads.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t Port() const;
    // "http://127.0.0.1:<port>" (or https) followed by `path` (which starts with "/").
    std::string Url(std::string_view path = "/") const;

    // Files under `root`, by their relative path ("/a/b.png" is root/a/b.png). Paths with ".." are 404.
    void ServeFolder(std::filesystem::path root);
    // An in-memory file at `path` (starting with "/"); it wins over the folder.
    void SetFile(std::string path, std::string body, std::string contentType = "application/octet-stream");
    void RemoveFile(const std::string& path);

    // For every path that has no behaviour of its own.
    void SetBehaviour(Behaviour behaviour);
    void SetBehaviour(std::string path, Behaviour behaviour);
    void ClearBehaviours();

    // GET requests received for `path` so far (whatever the answer was).
    int RequestCount(const std::string& path) const;
    // The headers of the latest request for `path`, names in lower case; empty when none came.
    std::map<std::string, std::string> LastRequestHeaders(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace testsupport
