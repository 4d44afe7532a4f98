#pragma once
// The game port: a listening socket on 127.0.0.1 and one thread per connection, each reading frames into
// the lobby and writing what the lobby says to whichever connections it names.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/localstack/Lobby.h"

namespace localstack {

class Crowd;

class GameServer {
public:
    // Binds 127.0.0.1:port (0 for a free port); throws std::runtime_error when it cannot.
    GameServer(Lobby& lobby, LogLine log, uint16_t port);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    uint16_t Port() const { return _port; }
    // How often walking players are moved on; zero moves them only when they ask.
    std::chrono::milliseconds TickPeriod{100};
    // Moved on each tick after the lobby, when the stack runs one; set before Start.
    localstack::Crowd* Crowd = nullptr;
    void Start();
    // Closes the port and every connection and waits for their threads.
    void Stop();

private:
    struct Connection {
        int fd = -1;
        std::mutex writing;  // one frame at a time on the socket
        std::atomic<bool> finished{false};
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<Connection> connection;
    };

    void AcceptLoop();
    void TickLoop();
    void Serve(ConnectionId id, std::shared_ptr<Connection> connection);
    void Deliver(const std::vector<Outgoing>& outgoing);

    Lobby& _lobby;
    LogLine _log;
    int _listener = -1;
    uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _acceptor;
    std::thread _ticker;
    std::mutex _tickMutex;
    std::condition_variable _tickWake;  // wakes the ticker at once on Stop
    std::mutex _mutex;                  // guards the two members below
    std::map<ConnectionId, std::shared_ptr<Connection>> _connections;
    std::vector<Worker> _workers;  // finished ones are joined at the next accept
};

}  // namespace localstack
