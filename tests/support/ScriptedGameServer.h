#pragma once
// A game server on loopback that a test scripts step by step: accept the client, expect a request kind and
// read its fields, answer, push unasked messages, split a frame across writes or merge several into one,
// send raw bytes, close the connection.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/protocol.pb.h"

namespace testsupport {

class ScriptedGameServer {
public:
    using Duration = std::chrono::milliseconds;

    // Listens on 127.0.0.1 on a free port. A receive buffer size above 0 is set before the client connects,
    // so a server that never reads makes the client's sends back up after a few kilobytes.
    explicit ScriptedGameServer(int receiveBufferBytes = 0);
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    uint16_t Port() const { return _port; }

    // Waits for the client to connect; false on time-out.
    bool Accept(Duration timeout = Duration(5000));
    bool HasClient() const { return _client >= 0; }

    // The next request the client sent, or none on time-out, a closed connection or a bad frame.
    std::optional<Request> NextRequest(Duration timeout = Duration(5000));
    // The next request, which must be of `kind`; none (and a test failure) otherwise.
    std::optional<Request> Expect(Request::PayloadCase kind, Duration timeout = Duration(5000));
    // The raw bytes received and not yet read as requests, once at least `count` have arrived.
    std::optional<std::string> RawBytes(size_t count, Duration timeout = Duration(5000));
    // Every frame received so far that did not parse as a Request.
    int BadFrames() const { return _badFrames; }

    // One frame per message, in one write.
    void Send(const Response& message);
    void Send(const std::vector<Response>& messages);
    // One frame cut at the given byte offsets (of the whole frame, prefix included) into separate writes.
    void SendSplit(const Response& message, const std::vector<size_t>& cuts, Duration pause = Duration(20));
    void SendRaw(std::string_view bytes);
    // Closes the client connection.
    void CloseClient();
    // True once the client has closed its side (a read sees the end of the stream).
    bool ClientClosed(Duration timeout = Duration(2000));

    // The frame bytes of a message: the length prefix and the message.
    static std::string Frame(const google::protobuf::MessageLite& message);

private:
    bool ReadMore(Duration timeout);
    void WriteAll(std::string_view bytes);

    int _listener = -1;
    int _client = -1;
    uint16_t _port = 0;
    std::string _received;
    int _badFrames = 0;
};

}  // namespace testsupport
