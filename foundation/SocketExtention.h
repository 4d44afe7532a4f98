#pragma once
// Liveness test of a connected socket. The transport calls it on its reader thread, so it keeps no state
// and never throws.

namespace Utils {

class SocketExtention {
public:
    // Polls `socket` (a file descriptor) for reading with a 1 microsecond time-out: true when it is not
    // readable, or readable with bytes waiting; false when it is readable with nothing waiting (the peer
    // closed), when it reports an error or hang-up, or when it is no open socket.
    static bool IsConnected(int socket) noexcept;
};

}  // namespace Utils
