#pragma once
// A blocking TCP client on a POSIX socket. Constructing it resolves the host and connects; it throws
// std::runtime_error when that fails. Sends never raise SIGPIPE.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

class QMTCPClient {
public:
    QMTCPClient(const std::string& host, uint16_t port);
    ~QMTCPClient();
    QMTCPClient(const QMTCPClient&) = delete;
    QMTCPClient& operator=(const QMTCPClient&) = delete;

    int Socket() const { return _fd; }
    // True once disposed (closing disposes).
    bool IsDead() const { return _dead; }
    bool Connected() const { return !_dead && _fd >= 0; }

    void SetReceiveBufferSize(int bytes);
    // Writes every byte or fails; false on failure.
    bool WriteAll(const uint8_t* data, size_t size);
    // Blocks until bytes arrive: the count, 0 when the peer closed, -1 on an error.
    long Read(uint8_t* buffer, size_t size);
    // Wakes a blocked Read (it returns 0) without freeing the descriptor, which a reader may still hold.
    void ShutdownBoth();
    // Marks the client dead first, then shuts down and closes the socket.
    void Dispose();
    void Close() { Dispose(); }

private:
    int _fd = -1;
    std::atomic<bool> _dead{false};
};
