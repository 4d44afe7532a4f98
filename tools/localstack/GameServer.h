#pragma once
// The game port: a listening socket on 127.0.0.1 and two threads per connection, one reading frames into
// the lobby and one writing that connection's own queue of answers, so that a player who never reads
// holds up nobody but himself.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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
    // How long a connection may stop in the middle of a frame before it is closed; set before Start.
    std::chrono::milliseconds HalfFrameTimeout{30000};
    // Bytes of answers one connection may have waiting to be written before it is closed; set before Start.
    size_t OutgoingCapBytes = 8 * 1024 * 1024;
    // Moved on each tick after the lobby, when the stack runs one; set before Start.
    localstack::Crowd* Crowd = nullptr;
    void Start();
    // Closes the port and every connection and waits for their threads.
    void Stop();

private:
    struct Connection {
        ConnectionId id = 0;
        int fd = -1;
        std::mutex mutex;  // guards the members below and fd's closing
        std::condition_variable wake;
        std::deque<std::string> frames;
        size_t queuedBytes = 0;
        bool overflowed = false;
        bool stopping = false;  // the writer ends once the queue is empty
        bool writerDone = false;
        std::thread writer;
        std::atomic<bool> finished{false};
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<Connection> connection;
    };

    void AcceptLoop();
    void TickLoop();
    void Serve(ConnectionId id, std::shared_ptr<Connection> connection);
    void Write(Connection& connection);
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

// protobuf's own warnings (a string with bad UTF-8, a message nested too deep) as the stand-in's log: the
// first of each kind is logged, the rest only counted, so a hostile client cannot flood the log.
class ProtobufLogCounter {
public:
    explicit ProtobufLogCounter(LogLine log);
    // Gives protobuf's lines back to standard error and logs how many of each kind there were.
    ~ProtobufLogCounter();
    ProtobufLogCounter(const ProtobufLogCounter&) = delete;
    ProtobufLogCounter& operator=(const ProtobufLogCounter&) = delete;

    // How many lines of each kind so far, keyed by the protobuf source line that wrote them.
    std::map<std::string, uint64_t> Counts() const;

private:
    LogLine _log;
    mutable std::mutex _mutex;
    std::map<std::string, uint64_t> _counts;
};

}  // namespace localstack
