#pragma once
// A TCP client on a POSIX socket. Constructing it resolves the host and connects within a time-out; it
// throws std::runtime_error when that fails. Reads block; writes wait for room only until their deadline.
// Sends never raise SIGPIPE.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

class QMTCPClient {
public:
    using Clock = std::chrono::steady_clock;

    QMTCPClient(const std::string& host, uint16_t port,
                std::chrono::milliseconds connectTimeout = std::chrono::milliseconds(5000));
    ~QMTCPClient();
    QMTCPClient(const QMTCPClient&) = delete;
    QMTCPClient& operator=(const QMTCPClient&) = delete;

    int Socket() const { return _fd; }
    // True once disposed (closing disposes).
    bool IsDead() const { return _dead; }
    bool Connected() const { return !_dead && _fd >= 0; }

    void SetReceiveBufferSize(int bytes);

    enum class WriteStatus { Written, Failed, TimedOut };
    struct WriteResult {
        WriteStatus status = WriteStatus::Written;
        std::string error;  // what failed, for the log
    };
    // Writes every byte, waiting for room in the send buffer until `deadline`.
    WriteResult WriteAll(const uint8_t* data, size_t size, Clock::time_point deadline);
    // Blocks until bytes arrive: the count, 0 when the peer closed, -1 on an error.
    long Read(uint8_t* buffer, size_t size);
    // Marks the client dead first, then shuts the socket down, which wakes a blocked read or write at once.
    // The descriptor itself is closed with the last owner, so a thread still holding the client never
    // touches a number the system has handed out again.
    void Dispose();
    void Close() { Dispose(); }

private:
    int _fd = -1;
    std::atomic<bool> _dead{false};
};
