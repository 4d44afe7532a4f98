#include "protocol/ProtobufLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/protocol.pb.h"
#include "tests/protocol/WireBytes.h"

using protocol::ProtobufLogLevel;
using protocol::ProtobufLogLine;

namespace {

// Collects protobuf's log lines for the life of the test.
class LogLines {
public:
    LogLines() {
        _previous = protocol::SetProtobufLogHook([this](const ProtobufLogLine& line) {
            Levels.push_back(line.level);
            Messages.emplace_back(line.message);
        });
    }
    ~LogLines() { protocol::SetProtobufLogHook(_previous); }

    std::vector<ProtobufLogLevel> Levels;
    std::vector<std::string> Messages;

private:
    protocol::ProtobufLogHook _previous;
};

// A text field with invalid UTF-8 fails the whole parse (the transport drops that one message),
// and protobuf's complaint reaches the hook, not standard error.
TEST(ProtobufLog, InvalidUtf8FailsTheParseAndIsLogged) {
    LogLines lines;
    Response response;
    EXPECT_FALSE(response.ParseFromString(wire_test::Bytes("52 05 08 01 12 01 FF")));  // chat "\xFF"
    ASSERT_EQ(lines.Messages.size(), 1u);
    EXPECT_EQ(lines.Levels[0], ProtobufLogLevel::Error);
    EXPECT_NE(lines.Messages[0].find("Response.Chat.message"), std::string::npos) << lines.Messages[0];
    EXPECT_NE(lines.Messages[0].find("UTF-8"), std::string::npos);

    // Encoding such a text only logs: the bytes are still written.
    Request request;
    request.mutable_chat()->set_message("\xFF");
    EXPECT_EQ(wire_test::Hex(request.SerializeAsString()), "3A 03 0A 01 FF");
    EXPECT_EQ(lines.Messages.size(), 2u);
}

TEST(ProtobufLog, HooksNestAndRestore) {
    std::vector<std::string> outer;
    auto original =
        protocol::SetProtobufLogHook([&](const ProtobufLogLine& line) { outer.emplace_back(line.message); });
    {
        LogLines inner;
        Request::Chat chat;
        EXPECT_FALSE(chat.ParseFromString(wire_test::Bytes("0A 01 C0")));
        EXPECT_EQ(inner.Messages.size(), 1u);
    }
    Request::Chat chat;
    EXPECT_FALSE(chat.ParseFromString(wire_test::Bytes("0A 01 C0")));
    EXPECT_EQ(outer.size(), 1u);
    protocol::SetProtobufLogHook(original);
}

}  // namespace
