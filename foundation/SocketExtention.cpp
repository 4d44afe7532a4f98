/*
 * Tests a connection without reading from its stream: a very short poll first, then a count of the
 * unread bytes.
 */
#include "foundation/SocketExtention.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <ctime>

namespace Utils {

bool SocketExtention::IsConnected(int socket) noexcept {
    if (socket < 0) {
        return false;
    }
    pollfd entry{socket, POLLIN, 0};
    // timespec counts nanoseconds, so 1000 is one microsecond; poll() could only wait whole
    // milliseconds.
    const timespec timeout{0, 1000};
    int ready = 0;
    // A signal landing in the microsecond is no reason to call the connection lost.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ready = ppoll(&entry, 1, &timeout, nullptr);
        if (ready >= 0 || errno != EINTR) {
            break;
        }
    }
    if (ready < 0) {
        return false;
    }
    if (ready == 0) {
        return true;
    }
    if ((entry.revents & (POLLERR | POLLNVAL)) != 0) {
        return false;
    }
    // FIONREAD leaves the bytes in place for the reader.
    int available = 0;
    if (ioctl(socket, FIONREAD, &available) != 0) {
        return false;
    }
    return available > 0;
}

}  // namespace Utils
