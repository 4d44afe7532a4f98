#pragma once
// The operators' HTTP side for client_fuzz's start-up road, on 127.0.0.1 in this process: the remote
// settings' version answer (which the input shapes: the version against the client's, a forced update, a
// size to confirm, the content's checksum, the server's state, an error status or a body that is no
// record), the internet probe, and the placeholder content the build draws as the content store.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/ResponseBuilder.h"

namespace fuzz {

// What the operators answer, as the input chooses it; each 0 is the local play stack's answer.
struct StartupShape {
    uint32_t version = 0;       // the client's own, a newer, an older, one that cannot be compared, none
    uint32_t forced = 0;        // the update is forced
    uint32_t size = 0;          // no size, one to confirm, one that is no number, a negative one
    uint32_t otherContent = 0;  // a checksum other than the content's
    uint32_t state = 0;         // the server is down
    uint32_t failure = 0;       // none, an error status, a body cut short, a record without fields
    uint32_t probeDown = 0;     // the internet probe fails
};
inline constexpr uint32_t kStartupVersions = 5, kStartupSizes = 4, kStartupFailures = 4;

// The next choices after the start page's; `usual` is what a recording keeps.
inline StartupShape PickStartupShape(Choices& choices, const StartupShape& usual = {}) {
    StartupShape shape;
    shape.version = choices.Pick(kStartupVersions, usual.version);
    shape.forced = choices.Pick(2, usual.forced);
    shape.size = choices.Pick(kStartupSizes, usual.size);
    shape.otherContent = choices.Pick(2, usual.otherContent);
    shape.state = choices.Pick(2, usual.state);
    shape.failure = choices.Pick(kStartupFailures, usual.failure);
    shape.probeDown = choices.Pick(2, usual.probeDown);
    return shape;
}

// What the start-up road meets at the operators' addresses.
struct StartupAnswer {
    int versionStatus = 200;
    std::string versionBody;
    bool probeUp = true;
};

StartupAnswer AnswerFor(const StartupShape& shape);

class StartupServer {
public:
    StartupServer();
    ~StartupServer();
    StartupServer(const StartupServer&) = delete;
    StartupServer& operator=(const StartupServer&) = delete;

    // What the following requests are answered with.
    void Answer(StartupAnswer answer);
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // Waits, briefly, until every request that reached the server since the last call has been answered,
    // and a moment for the answers to reach the client: a client's frames take no real time, so without it
    // an answer would land a different number of frames after its request from run to run.
    void Settle();
    // Every request that reached the server has been answered.
    bool Idle() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace fuzz
