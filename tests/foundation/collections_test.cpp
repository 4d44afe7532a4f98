/*
 * Checks two small helpers: a comparer that treats grid cells as equal by x and y, tried directly
 * and as the hash and equality of a map, and a test of whether a socket is still connected. The
 * socket cases run on real loopback TCP connections, one pair per test. Each puts the peer into
 * some state, waits where needed until the client's side has noticed, and only then asks about the
 * client.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <unordered_map>

#include "foundation/SocketExtention.h"
#include "foundation/Vector3IntComparer.h"

using engine::Vector3Int;
using Utils::SocketExtention;
using Utils::Vector3IntComparer;

TEST(Vector3IntComparerTest, CellsAreEqualByXAndYAlone) {
    EXPECT_TRUE(Vector3IntComparer::Equals({1, 2, 0}, {1, 2, 5}));
    EXPECT_EQ(Vector3IntComparer::GetHashCode({1, 2, 0}), Vector3IntComparer::GetHashCode({1, 2, 5}));
    EXPECT_FALSE(Vector3IntComparer::Equals({1, 2, 0}, {2, 1, 0}));
    // Swapped coordinates must hash apart, which a plain sum of x and y would not manage.
    EXPECT_NE(Vector3IntComparer::GetHashCode({1, 2, 0}), Vector3IntComparer::GetHashCode({2, 1, 0}));

    // The comparer is passed twice, once as the hash and once as the equality. Both must ignore z,
    // or cells that are equal could land in different buckets.
    std::unordered_map<Vector3Int, int, Vector3IntComparer, Vector3IntComparer> cells;
    cells[{-3, 7, 0}] = 1;
    cells[{-3, 7, 4}] = 2;  // the same cell on another layer
    cells[{7, -3, 0}] = 3;
    EXPECT_EQ(cells.size(), 2u);
    // Layer 9 was never written, yet the lookup finds the value last stored for x = -3, y = 7.
    EXPECT_EQ((cells[{-3, 7, 9}]), 2);
}

namespace {

// A connected loopback pair: `client` is what the transport would hold, `server` the peer.
struct LoopbackPair {
    int client = -1;
    int server = -1;

    LoopbackPair() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is left at zero, so the system picks a free one; getsockname then writes it
        // into the address that the client connects to.
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "no loopback listener";
        }
        client = socket(AF_INET, SOCK_STREAM, 0);
        // The connection completes in the listener's queue before accept is called, so one thread
        // can play both sides.
        if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "no loopback connection";
        }
        server = accept(listener, nullptr, nullptr);
        close(listener);
    }
    ~LoopbackPair() {
        CloseServer();
        if (client >= 0) {
            close(client);
        }
    }
    void CloseServer() {
        if (server >= 0) {
            close(server);
            // Marks the descriptor as closed, so the destructor does not close the same number
            // again after a test has done so.
            server = -1;
        }
    }
    // Waits until the client has something to read (data or the end of the stream).
    void WaitReadable() const {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(client, &set);
        // Waits two seconds at most, so a peer that sends nothing cannot hang the run.
        timeval timeout{2, 0};
        select(client + 1, &set, nullptr, nullptr, &timeout);
    }
};

}  // namespace

TEST(SocketExtentionTest, OpenIdleOrWithDataIsConnected) {
    LoopbackPair pair;
    EXPECT_TRUE(SocketExtention::IsConnected(pair.client));
    ASSERT_EQ(write(pair.server, "hi", 2), 2);
    pair.WaitReadable();
    EXPECT_TRUE(SocketExtention::IsConnected(pair.client));
}

TEST(SocketExtentionTest, APeerThatClosedIsNotConnectedOnceItsBytesAreRead) {
    LoopbackPair pair;
    ASSERT_EQ(write(pair.server, "bye", 3), 3);
    pair.CloseServer();
    pair.WaitReadable();
    // Bytes still waiting count as connected: the reader takes them first.
    EXPECT_TRUE(SocketExtention::IsConnected(pair.client));
    char buffer[8];
    // Takes all three bytes, so only the end of the stream is left to be seen.
    ASSERT_EQ(read(pair.client, buffer, sizeof buffer), 3);
    EXPECT_FALSE(SocketExtention::IsConnected(pair.client));
}

TEST(SocketExtentionTest, AResetOrAnInvalidSocketIsNotConnected) {
    LoopbackPair pair;
    // Lingering switched on with a time of zero makes close drop the connection at once instead of
    // ending it in order.
    linger abort{1, 0};
    ASSERT_EQ(setsockopt(pair.server, SOL_SOCKET, SO_LINGER, &abort, sizeof abort), 0);
    pair.CloseServer();  // sends a reset
    pair.WaitReadable();
    EXPECT_FALSE(SocketExtention::IsConnected(pair.client));

    EXPECT_FALSE(SocketExtention::IsConnected(-1));
    // A number that was a valid descriptor a moment ago and no longer is, unlike -1, which never
    // was.
    const int closed = dup(pair.client);
    close(closed);
    EXPECT_FALSE(SocketExtention::IsConnected(closed));
}
