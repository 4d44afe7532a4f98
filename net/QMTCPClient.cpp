/*
 * Connects to a host through its resolved addresses and then moves bytes over the one socket that
 * answered. ConnectWithin makes the attempt on each address tried, and its errno becomes the text
 * of the exception if none succeeds. Reads block in recv, while writes alternate a non-blocking
 * send with a poll bounded by the deadline. Threads using the client share _fd and the flag _dead;
 * Dispose sets the flag and shuts the socket down, and only the destructor closes the descriptor.
 */
#include "net/QMTCPClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

int MillisecondsLeft(QMTCPClient::Clock::time_point deadline) {
    // The cast drops fractions, so 0.6 ms left gives 0 and poll returns at once; the cap keeps the
    // value within int, and a negative one would make poll wait forever.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - QMTCPClient::Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left > 1'000'000 ? 1'000'000 : left);
}

// Connects `fd` within the deadline; 0 or the errno of the failure.
int ConnectWithin(int fd, const sockaddr* address, socklen_t length,
                  QMTCPClient::Clock::time_point deadline) {
    // Non-blocking only for the connect, so that poll can bound the wait; the saved flags go back
    // at the end because Read relies on a blocking recv.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int error = 0;
    if (::connect(fd, address, length) != 0) {
        error = errno;
        // An interrupted connect carries on in the background like one in progress, so both are
        // waited for rather than called again.
        if (error == EINPROGRESS || error == EINTR) {
            for (;;) {
                pollfd p{fd, POLLOUT, 0};
                const int ready = ::poll(&p, 1, MillisecondsLeft(deadline));
                if (ready < 0 && errno == EINTR) continue;
                if (ready <= 0) {
                    error = ETIMEDOUT;
                    break;
                }
                // Writable means only that the attempt has ended. SO_ERROR tells how, and its 0 on
                // success replaces the EINPROGRESS held so far.
                socklen_t size = sizeof error;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
                break;
            }
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    return error;
}

}  // namespace

QMTCPClient::QMTCPClient(const std::string& host, uint16_t port, std::chrono::milliseconds connectTimeout) {
    // One deadline for the lookup and all addresses together: if 3000 of 5000 ms are gone, the
    // next address has 2000 left.
    const auto deadline = Clock::now() + connectTimeout;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        throw std::runtime_error("No such host is known: " + host + " (" + gai_strerror(rc) + ")");
    }
    std::string why = "no address";
    for (addrinfo* a = found; a; a = a->ai_next) {
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            why = std::strerror(errno);
            continue;
        }
        const int error = ConnectWithin(fd, a->ai_addr, a->ai_addrlen, deadline);
        if (error == 0) {
            // _fd is set only for a connected socket, so a negative value after the loop means
            // that no address worked; `why` then holds the last failure.
            _fd = fd;
            break;
        }
        why = std::strerror(error);
        ::close(fd);
    }
    freeaddrinfo(found);
    if (_fd < 0) throw std::runtime_error("Connection to " + host + ":" + service + " failed: " + why);
    int one = 1;
    ::setsockopt(_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

QMTCPClient::~QMTCPClient() {
    // Marks the client dead and shuts the socket down before the number is given back to the
    // system.
    Dispose();
    if (_fd >= 0) ::close(_fd);
}

void QMTCPClient::SetReceiveBufferSize(int bytes) {
    if (Connected()) ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

QMTCPClient::WriteResult QMTCPClient::WriteAll(const uint8_t* data, size_t size, Clock::time_point deadline) {
    if (!Connected()) return {WriteStatus::Failed, "the connection is closed"};
    while (size > 0) {
        // Never blocking in send itself: a peer that stops reading must not hold the caller past its
        // deadline.
        ssize_t n = ::send(_fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            // The send may take part of the data: of 1000 bytes with 600 taken, the next round
            // offers the remaining 400. A later failure can therefore leave a partial message
            // sent.
            size -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{_fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, MillisecondsLeft(deadline));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0)
                return {WriteStatus::TimedOut, "the peer took nothing for the whole send deadline"};
            if (ready < 0) return {WriteStatus::Failed, std::strerror(errno)};
            // Dispose sets the flag before its shutdown wakes the poll, so a writer woken that way
            // finds it set here.
            if (_dead) return {WriteStatus::Failed, "the connection was closed"};
            continue;  // room, or an error that the next send reports
        }
        return {WriteStatus::Failed, n == 0 ? "nothing written" : std::strerror(errno)};
    }
    return {};
}

long QMTCPClient::Read(uint8_t* buffer, size_t size) {
    if (!Connected()) return -1;
    for (;;) {
        ssize_t n = ::recv(_fd, buffer, size, 0);
        if (n < 0 && errno == EINTR) continue;
        return static_cast<long>(n);
    }
}

void QMTCPClient::Dispose() {
    // The exchange lets one caller through to the shutdown, so repeated or concurrent calls do
    // nothing more.
    if (_dead.exchange(true)) return;
    if (_fd >= 0) ::shutdown(_fd, SHUT_RDWR);
}
