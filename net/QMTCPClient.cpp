#include "net/QMTCPClient.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

QMTCPClient::QMTCPClient(const std::string& host, uint16_t port) {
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
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            _fd = fd;
            break;
        }
        why = std::strerror(errno);
        ::close(fd);
    }
    freeaddrinfo(found);
    if (_fd < 0) throw std::runtime_error("Connection to " + host + ":" + service + " failed: " + why);
    int one = 1;
    ::setsockopt(_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

QMTCPClient::~QMTCPClient() { Dispose(); }

void QMTCPClient::SetReceiveBufferSize(int bytes) {
    if (Connected()) ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

bool QMTCPClient::WriteAll(const uint8_t* data, size_t size) {
    if (!Connected()) return false;
    while (size > 0) {
        ssize_t n = ::send(_fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

long QMTCPClient::Read(uint8_t* buffer, size_t size) {
    if (!Connected()) return -1;
    for (;;) {
        ssize_t n = ::recv(_fd, buffer, size, 0);
        if (n < 0 && errno == EINTR) continue;
        return static_cast<long>(n);
    }
}

void QMTCPClient::ShutdownBoth() {
    if (Connected()) ::shutdown(_fd, SHUT_RDWR);
}

void QMTCPClient::Dispose() {
    if (_dead.exchange(true)) return;
    // The number stays as it is: readers test IsDead, never a changing descriptor.
    if (_fd >= 0) {
        ::shutdown(_fd, SHUT_RDWR);
        ::close(_fd);
    }
}
