#pragma once
// The whole client in this process for client_fuzz, headless: signed in through the real login answer and
// standing on the landing page or in a world room, with every listener the client registers in place. Its
// requests go to a loopback peer that reads and throws them away; server messages go in through the
// transport's received bytes, so the real dispatch loop and rows handle them in the frames that follow.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/PointerInput.h"
#include "protocol/protocol.pb.h"
#include "shell/ClientApp.h"

class SocketConnect;

namespace fuzz {

// Accepts every connection on 127.0.0.1 and reads and discards what arrives, on a thread of its own.
class DiscardingPeer {
public:
    DiscardingPeer();
    ~DiscardingPeer();
    DiscardingPeer(const DiscardingPeer&) = delete;
    DiscardingPeer& operator=(const DiscardingPeer&) = delete;

    uint16_t Port() const { return _port; }

private:
    void Run();

    int _listener = -1;
    int _wake[2] = {-1, -1};
    uint16_t _port = 0;
    struct Thread;
    std::unique_ptr<Thread> _thread;
};

enum class StartPage { Landing, World };

class ClientSession {
public:
    static constexpr int Width = 1136;
    static constexpr int Height = 640;

    // Starts a fresh client in `dataFolder`, connects it to `peer` and brings it to `page`; aborts (a
    // finding of its own) when the client never gets there.
    ClientSession(const DiscardingPeer& peer, const std::filesystem::path& dataFolder, StartPage page);
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // One message as the connection receives it, then `frames` frames.
    void Deliver(const Response& message, int frames);
    // A press and release on the `index`th button a tap would reach now (modulo their count); false when
    // none would.
    bool TapButton(size_t index);
    void Frames(int count);

private:
    bool StepUntil(bool (ClientSession::*done)() const, int maxFrames);
    bool OnLandingPage() const;
    bool InWorldRoom() const;

    engine::ui::ScriptedInput _input;
    std::unique_ptr<ClientApp> _client;
    SocketConnect* _socket = nullptr;
};

}  // namespace fuzz
