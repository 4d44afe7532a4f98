/*
 * Moves bytes between sockets and the lobby. One thread accepts, one ticks the lobby, and each
 * connection has a reader (Serve) and a writer (Write). Readers and the ticker pass the lobby's
 * messages to Deliver, which encodes them and puts each on its target's queue; the writer empties
 * that queue into the socket. One mutex guards the table of connections and another, one per
 * connection, its queue; Deliver lets go of the first before it takes the second.
 */
#include "tools/localstack/GameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "protocol/ProtobufLog.h"
#include "tools/localstack/Crowd.h"

namespace localstack {

GameServer::GameServer(Lobby& lobby, LogLine log, uint16_t port) : _lobby(lobby), _log(std::move(log)) {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listener < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    const int yes = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, SOMAXCONN) != 0) {
        // Copied before close, which may change errno. The listener is closed by hand because a
        // constructor that throws runs no destructor.
        const std::string reason = std::strerror(errno);
        ::close(_listener);
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + reason);
    }
    // Port 0 lets the system choose, so the port really bound is read back.
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
}

GameServer::~GameServer() {
    Stop();
    if (_listener >= 0) ::close(_listener);
}

void GameServer::Start() {
    _acceptor = std::thread([this] { AcceptLoop(); });
    if (TickPeriod.count() > 0) _ticker = std::thread([this] { TickLoop(); });
}

void GameServer::Stop() {
    {
        // Set under the ticker's mutex, so the change cannot fall between the ticker's test of the
        // flag and its sleep and go unnoticed. A second call finds the flag set and returns.
        std::lock_guard lock(_tickMutex);
        if (_stopping.exchange(true)) return;
    }
    _tickWake.notify_all();
    if (_acceptor.joinable()) _acceptor.join();
    if (_ticker.joinable()) _ticker.join();
    std::vector<Worker> workers;
    {
        std::lock_guard lock(_mutex);
        for (auto& [id, connection] : _connections) ::shutdown(connection->fd, SHUT_RDWR);
        // The shutdown ends each blocked recv. The threads are joined after the lock is released,
        // because Serve needs the same mutex to take its connection off the table.
        workers.swap(_workers);
    }
    for (auto& worker : workers) worker.thread.join();
}

void GameServer::AcceptLoop() {
    while (!_stopping) {
        // A short poll, so that Stop never waits on a blocked accept.
        pollfd waiting{_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) continue;
        const int fd = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        const ConnectionId id = _lobby.Open();
        connection->id = id;
        std::lock_guard lock(_mutex);
        if (_stopping) {
            ::close(fd);
            break;
        }
        // Entered before its thread starts, since Deliver drops messages for a connection it
        // cannot find.
        _connections[id] = connection;
        std::erase_if(_workers, [](Worker& worker) {
            // Serve sets `finished` as its last step, so the join below has next to nothing to
            // wait for.
            if (!worker.connection->finished) return false;
            worker.thread.join();
            return true;
        });
        _workers.push_back({std::thread([this, id, connection] { Serve(id, connection); }), connection});
    }
}

void GameServer::TickLoop() {
    std::unique_lock lock(_tickMutex);
    // False means the period ran out and a tick is due; true means Stop was called.
    while (!_tickWake.wait_for(lock, TickPeriod, [this] { return _stopping.load(); })) {
        // Not held during the tick, or Stop would have to wait for the lobby's work before it
        // could set its flag.
        lock.unlock();
        const double seconds = std::chrono::duration<double>(TickPeriod).count();
        auto said = _lobby.Tick(seconds);
        Deliver(Crowd ? Crowd->Tick(seconds, std::move(said)) : said);
        lock.lock();
    }
}

void GameServer::Serve(ConnectionId id, std::shared_ptr<Connection> connection) {
    _log("connection " + std::to_string(id) + " opened");
    connection->writer = std::thread([this, connection] { Write(*connection); });
    FrameHandler handler(_lobby, id, _log);
    char buffer[16384];
    while (true) {
        // A client that stops inside a frame would otherwise hold this thread for ever.
        if (handler.Buffered() > 0) {
            // Each read starts the wait afresh, so the limit is on silence and not on the whole
            // time a frame takes. Between frames there is no limit.
            pollfd readable{connection->fd, POLLIN, 0};
            const int ready = ::poll(&readable, 1, static_cast<int>(HalfFrameTimeout.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                _log("connection " + std::to_string(id) + ": " + std::to_string(handler.Buffered()) +
                     " bytes of an unfinished frame and nothing more for " +
                     std::to_string(HalfFrameTimeout.count()) + " ms; closing it");
                break;
            }
        }
        const ssize_t got = ::recv(connection->fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        auto result = handler.Feed(std::string_view(buffer, static_cast<size_t>(got)));
        Deliver(result.outgoing);
        if (result.close) break;
    }
    {
        std::lock_guard lock(_mutex);
        _connections.erase(id);
    }
    {
        // What was answered before a close of our own still goes out, unless the player is not reading.
        std::unique_lock lock(connection->mutex);
        // The writer gets up to a second to empty its queue. The shutdown that follows makes a
        // send that still blocks fail, so that the join can end.
        connection->stopping = true;
        connection->wake.notify_all();
        connection->wake.wait_for(lock, std::chrono::seconds(1), [&] { return connection->writerDone; });
    }
    ::shutdown(connection->fd, SHUT_RDWR);
    connection->writer.join();
    Deliver(_lobby.Close(id));
    _log("connection " + std::to_string(id) + " closed");
    {
        // A Deliver that looked the connection up earlier may still hold it. Under this lock it
        // sees either the open descriptor or -1, not a number the system has since given to
        // another socket.
        std::lock_guard lock(connection->mutex);
        ::close(connection->fd);
        connection->fd = -1;
    }
    connection->finished = true;
}

// Holds the mutex only while it touches the queue. It ends when a send fails, or when `stopping`
// is set and the queue is empty.
void GameServer::Write(Connection& connection) {
    std::unique_lock lock(connection.mutex);
    while (true) {
        connection.wake.wait(lock, [&] { return !connection.frames.empty() || connection.stopping; });
        if (connection.frames.empty()) break;
        const std::string frame = std::move(connection.frames.front());
        connection.frames.pop_front();
        connection.queuedBytes -= frame.size();
        const int fd = connection.fd;
        lock.unlock();
        // Blocking on this player's own socket holds up only this thread.
        size_t sent = 0;
        bool broken = false;
        while (sent < frame.size()) {
            // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE, which by
            // default ends the process. A send may also take only part of the frame, hence the
            // loop.
            const ssize_t n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                broken = true;  // the reader of that connection sees the close and cleans up
                break;
            }
            sent += static_cast<size_t>(n);
        }
        lock.lock();
        if (broken) break;
    }
    connection.frames.clear();
    connection.queuedBytes = 0;
    // Serve waits for this flag, and Deliver queues nothing once it is set.
    connection.writerDone = true;
    connection.wake.notify_all();
}

void GameServer::Deliver(const std::vector<Outgoing>& outgoing) {
    for (const auto& message : outgoing) {
        std::shared_ptr<Connection> target;
        {
            std::lock_guard lock(_mutex);
            auto it = _connections.find(message.to);
            if (it == _connections.end()) continue;
            // The shared pointer keeps the connection alive after the table's lock is gone, even
            // if Serve finishes meanwhile.
            target = it->second;
        }
        std::string frame = EncodeFrame(message.response.SerializeAsString());
        size_t waiting = 0;
        {
            std::lock_guard lock(target->mutex);
            if (target->fd < 0 || target->overflowed || target->writerDone) continue;
            // Only frames the writer has not taken yet count. With the default cap of 8388608
            // bytes and 8388600 waiting, a frame of 8 bytes is queued and one of 9 closes the
            // connection.
            if (target->queuedBytes + frame.size() <= OutgoingCapBytes) {
                target->queuedBytes += frame.size();
                target->frames.push_back(std::move(frame));
                target->wake.notify_all();
                continue;
            }
            waiting = target->queuedBytes;
            // Later messages for this connection are skipped by the test above, so the line below
            // is logged once.
            target->overflowed = true;
            target->frames.clear();
            target->queuedBytes = 0;
            // Wakes both of its threads: the reader sees the end of its socket, the writer a failed send.
            ::shutdown(target->fd, SHUT_RDWR);
        }
        _log("connection " + std::to_string(target->id) + ": " + std::to_string(waiting) +
             " bytes of answers wait for a player who does not read them; closing it");
    }
}

ProtobufLogCounter::ProtobufLogCounter(LogLine log) : _log(std::move(log)) {
    protocol::SetProtobufLogHook([this](const protocol::ProtobufLogLine& line) {
        const std::string kind = std::string(line.file) + ":" + std::to_string(line.line);
        {
            std::lock_guard lock(_mutex);
            // Only the first line of a kind goes on to the log, and it does so after the lock is
            // released.
            if (++_counts[kind] > 1) return;
        }
        _log("protobuf (" + kind + "): " + std::string(line.message) +
             " (further lines of this kind are only counted)");
    });
}

ProtobufLogCounter::~ProtobufLogCounter() {
    // The hook captures this object, so it is taken out before the counts are read and the object
    // goes away.
    protocol::SetProtobufLogHook({});
    for (const auto& [kind, count] : Counts())
        if (count > 1) _log("protobuf (" + kind + "): " + std::to_string(count) + " lines of this kind");
}

std::map<std::string, uint64_t> ProtobufLogCounter::Counts() const {
    std::lock_guard lock(_mutex);
    return _counts;
}

}  // namespace localstack
