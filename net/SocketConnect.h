#pragma once
// The one TCP connection to the game server. Writes each Request as a length-prefixed frame, collects the
// received bytes on a reader thread, and every frame cuts complete Responses off the front of them and
// hands them to the dispatch table (at most nine a frame). Runs the keep-alive that asks for a ping every
// 45 s after login. There is no reconnection: every loss raises GAME_ERROR 6 on the main thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "net/PendingBytes.h"
#include "net/QMTCPClient.h"
#include "net/ResponseDispatchTable.h"
#include "protocol/protocol.pb.h"

class SocketConnect : public engine::Component {
public:
    static constexpr uint16_t DEFAULT_PORT = 18000;
    // The game server's port; a setting of the client, like HOST_ADDRESS.
    static uint16_t PORT;
    static constexpr int RECEIVE_BUFFER_SIZE = 32768;
    static constexpr int SKIP_COUNT = 10;
    static constexpr int GAME_ERROR_CONNECTION = 6;  // the common pop-up of every connection failure
    // The server used when a connect names none; a setting of the client. Empty: not configured, and a
    // connect without an address fails at once, as a refused one does.
    static std::string HOST_ADDRESS;

    SocketConnect();
    ~SocketConnect() override;

    bool IsConnected() const { return _isConnected; }
    // The latest connect never got a connection: its failure is no lost connection.
    bool ConnectFailed() const { return _connectFailed; }
    const std::string& CurrentAddress() const { return _currentAddress; }

    // Connect to `ip` (HOST_ADDRESS when empty) on Port(), waiting at most the connect time-out; does
    // nothing while connected.
    void StartToConnect(const std::string& ip);
    // Writes one frame; raises GAME_ERROR 6 when not connected or when the write fails. A send that cannot
    // finish within the send deadline ends the connection. Any thread.
    void SendMessage(const Request& message);
    // Shuts the socket down first, so neither a blocked read nor a blocked send holds it up, then joins.
    void StartToDisconnect();
    void Shutdown();
    // Starts the keep-alive thread (stopping an earlier one).
    void RunThreadToCheckConnect();
    // Cuts and dispatches what is pending; the frame loop calls it through Update.
    void DispatchPending();

    // Appends received bytes as the reader thread does; the fuzz target and benchmarks feed it directly.
    void ReceiveBytes(const uint8_t* data, size_t size);

    ResponseDispatchTable& Table() { return _table; }

    // Tunables; tests shorten and shrink them.
    // PORT unless this connection was given its own.
    uint16_t Port() const { return _port ? _port : PORT; }
    void SetPort(uint16_t port) { _port = port; }
    void SetKeepAlivePeriod(std::chrono::milliseconds period) { _timeOutForCheckConnection = period; }
    // The longest the caller of a send waits for the socket, its lock included.
    void SetSendDeadline(std::chrono::milliseconds deadline) { _sendDeadline = deadline; }
    void SetConnectTimeout(std::chrono::milliseconds timeout) { _connectTimeout = timeout; }
    void SetMaxFrameLength(uint32_t bytes) { _maxFrameLength = bytes; }
    // The pending bytes never exceed this; at it the reader stops reading and TCP holds the rest.
    void SetMaxPendingBytes(size_t bytes) { _maxPendingBytes = bytes; }
    size_t PendingSize() const;
    // Messages dropped alone (unparsable, or their handling failed), for diagnostics.
    int DroppedMessages() const { return _droppedMessages; }

protected:
    void Update() override { DispatchPending(); }
    void OnDestroy() override { Shutdown(); }

private:
    // Every connect attempt gets a new number; a thread's report about an older one is stale.
    using ConnectionId = uint64_t;

    void ReaderLoop(std::shared_ptr<QMTCPClient> client, ConnectionId id);
    void KeepAliveLoop(ConnectionId id);
    void StopThreads();
    void StopKeepAlive();
    // True while connection `id` is the open one. Changed only under dataBuffLock, which the parked reader
    // waits on, so no change can slip past it.
    bool IsCurrent(ConnectionId id) const { return _isConnected && _connectionId == id; }
    // Ends connection `id` once: true for the one caller that ended it, which then reports it.
    bool EndConnection(ConnectionId id, bool dropPending);
    std::shared_ptr<QMTCPClient> Client() const;
    void ForgetClient(const std::shared_ptr<QMTCPClient>& client);
    // Raises GAME_ERROR 6 for connection `id`, once: a loss, the sends caught in it and the sends tried after
    // it are one failure. At once on the main thread; posted from any other thread and dropped when a newer
    // connection has been opened meanwhile.
    void RaiseConnectionError(ConnectionId id);
    void Drop(std::string_view why, size_t length, std::string_view head);
    struct Kept;
    // The message kept for the kind `body` is, ready to be parsed into; null for a large body, a kind this
    // client does not know, or a body that is not one payload alone.
    Kept* KeptFor(std::string_view body);
    void OnFramingError(std::string_view why);

    std::shared_ptr<engine::MainThreadDispatcher> _dispatcher;
    mutable std::mutex _clientMutex;  // guards the pointer only; never held across I/O
    std::shared_ptr<QMTCPClient> _tcpClient;
    std::atomic<bool> _isConnected{false};
    std::atomic<bool> _connectFailed{false};
    std::atomic<ConnectionId> _connectionId{1};  // 1 until the first attempt: sends before it fail too
    std::atomic<ConnectionId> _reportedId{0};    // the newest connection whose failure was raised
    std::string _currentAddress;
    uint16_t _port = 0;  // 0: PORT, read at each connect

    std::thread _reader;
    // The one reader's buffer, held here rather than on its thread: a whole-heap leak check that stops the
    // process while a reader thread starts or ends must still find it referenced.
    std::vector<uint8_t> _readBuffer = std::vector<uint8_t>(RECEIVE_BUFFER_SIZE);
    std::thread _threadCheckConnectTask;
    std::chrono::milliseconds _timeOutForCheckConnection{45000};
    std::mutex _keepAliveMutex;
    std::condition_variable _keepAliveWake;
    bool _stopKeepAlive = false;

    std::timed_mutex _sendMutex;  // one frame at a time on the socket, whichever thread sends
    std::chrono::milliseconds _sendDeadline{5000};
    std::chrono::milliseconds _connectTimeout{5000};

    mutable std::mutex dataBuffLock;
    std::condition_variable _spaceFreed;  // the reader waits on it while the pending bytes are at the cap
    int _readersParked = 0;               // how many wait there now; under dataBuffLock
    PendingBytes _dataBuff;
    uint32_t _maxFrameLength = 4 * 1024 * 1024;
    size_t _maxPendingBytes = 8 * 1024 * 1024 + RECEIVE_BUFFER_SIZE;
    std::atomic<int> _nFlag{0};

    ResponseDispatchTable _table;
    // One message per payload kind, parsed into by every small message of that kind; a body over the bound
    // would keep what it made for as long as this transport lives.
    static constexpr int MAX_KEPT_KIND = 255;
    static constexpr size_t MAX_KEPT_BODY = 2048;
    struct Kept {
        const google::protobuf::FieldDescriptor* field = nullptr;
        std::unique_ptr<Response> message;
        // The message's payload while it holds one parsed whole; only then is it merged into.
        google::protobuf::Message* payload = nullptr;

        bool Parse(std::string_view body);
    };
    std::vector<Kept> _kept;
    bool _dispatching = false;  // a handler that dispatches again parses into messages of its own
    int _droppedMessages = 0;
    // Shared with posted work, which must do nothing once this component is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
