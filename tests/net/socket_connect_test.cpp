// The transport and its dispatch loop against the scripted game server on loopback.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/rx/Unit.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "services/CrashReporter.h"
#include "tests/support/FrameClock.h"
#include "tests/support/ScriptedGameServer.h"

using testsupport::ScriptedGameServer;
using testsupport::StepFrames;
using testsupport::StepUntil;

namespace {

// Calling mutable_version() also selects the payload kind, so the message reaches the handler
// registered for kVersion whatever the text is.
Response Version(const std::string& text) {
    Response r;
    r.mutable_version()->set_version(text);
    return r;
}

// Two calls with the same id build equal messages, which is what the test of repeated joins needs.
Response JoinRoom(uint64_t roomId) {
    Response r;
    r.mutable_join_room()->set_success(true);
    r.mutable_join_room()->mutable_room_key()->set_id(roomId);
    return r;
}

// Ends the run if the test outlives its limit: the faults under test hang, and a hang must fail, not stall
// CI.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : _thread([this, limit] {
              std::unique_lock lock(_mutex);
              // The predicate guards against spurious wake-ups, and against a test that ends
              // before this thread starts to wait: the flag is then already true and the wait
              // returns at once.
              if (!_done.wait_for(lock, limit, [this] { return _finished; })) {
                  std::fprintf(stderr, "watchdog: the test did not finish within %lld s\n",
                               static_cast<long long>(limit.count()));
                  // A test stuck in a blocking call cannot return to report a failure, so the
                  // whole process is ended from this thread.
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            // The flag changes under the lock so that the change cannot fall between the waiter's
            // check and its sleep, where the notification would be missed. The join then keeps the
            // mutex and the condition alive until the thread is through with them.
            std::lock_guard lock(_mutex);
            _finished = true;
        }
        _done.notify_all();
        _thread.join();
    }

private:
    std::mutex _mutex;
    std::condition_variable _done;
    bool _finished = false;
    // Must stay the last member. Members are initialised in the order they are declared, and the
    // thread uses the mutex, the condition and the flag as soon as it starts.
    std::thread _thread;
};

// A loopback port with nothing listening on it.
uint16_t ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the kernel to choose a free one.
    // getsockname then writes the chosen port back into the same structure, before the close gives
    // it up.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Joins one transport component to one scripted server. What the dispatch loop delivers ends up in
// `handled`, and what goes wrong in `errors`, so a test mostly sends bytes, steps the scene and
// compares those lists.
struct SocketConnectTest : ::testing::Test {
    engine::Scene scene;
    ScriptedGameServer server;
    SocketConnect* socket = nullptr;
    std::vector<std::string> handled;  // "kind:detail" of every dispatched message
    // Compared as a whole list with {6}, so a loss reported twice fails a test just as one that is
    // never reported.
    std::vector<int> errors;
    // Filled in step with `errors`: entry i is the thread on which error i was delivered.
    std::vector<std::thread::id> errorThreads;
    EventCenter::Subscription errorToken;

    // The reset comes before the subscription, which it would otherwise remove. The handlers and
    // the subscription capture the fixture, so TearDown disposes of the token while the fixture's
    // lists still exist.
    void SetUp() override {
        EventCenter::ResetForTests();
        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->Table().Register(Response::kVersion, "version", [this](const Response& r) {
            handled.push_back("version:" + r.version().version());
        });
        socket->Table().Register(Response::kJoinRoom, "join_room", [this](const Response& r) {
            handled.push_back("join:" + std::to_string(r.join_room().room_key().id()));
        });
        errorToken = EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR, [this](const int& code) {
            errors.push_back(code);
            errorThreads.push_back(std::this_thread::get_id());
        });
    }
    void TearDown() override {
        errorToken.Dispose();
        EventCenter::ResetForTests();
    }

    // No frame is stepped between the start and the check, so the connection must be up when
    // StartToConnect returns. Tests that connect repeatedly call this again after ending the
    // previous connection on both sides.
    void Connect() {
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // Waits until `bytes` are pending, without dispatching.
    void WaitPending(size_t bytes) {
        // Polls instead of stepping the scene, because a step would dispatch the very bytes being
        // counted. The assertion after the loop tells a time-out from success, as the loop ends
        // the same way for both.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (socket->PendingSize() < bytes && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(socket->PendingSize(), bytes);
    }
    // The length prefix is included, because the pending count covers the raw stream and not just
    // the message bodies.
    size_t FrameSize(const Response& r) { return ScriptedGameServer::Frame(r).size(); }
};

TEST_F(SocketConnectTest, FramesCarryTheirLengthAsAVarintPrefix) {
    Connect();
    struct Case {
        size_t size;
        std::string prefix;
    };
    // The sizes need one, two and three prefix bytes. 127 is the largest that fits seven bits. 300
    // is 2 * 128 + 44, so the low group 0x2C goes first with the continuation bit, as 0xAC, and
    // then 0x02. 16384 is 2^14: two empty groups with their continuation bits, then 1.
    for (const Case& c :
         {Case{127, "\x7F"}, Case{300, "\xAC\x02"}, Case{16384, std::string("\x80\x80\x01", 3)}}) {
        Request request;
        request.mutable_debugger()->set_data("");
        size_t pad = c.size - request.ByteSizeLong();
        // The nested length prefixes grow with the text, so settle the size in a few rounds.
        for (int i = 0; i < 4 && request.ByteSizeLong() != c.size; ++i) {
            request.mutable_debugger()->set_data(std::string(pad, 'x'));
            // The subtraction is unsigned and corrects both ways: a request that is too long
            // shrinks the text by the excess, and one that is too short wraps around and lengthens
            // it.
            pad -= request.ByteSizeLong() - c.size;
        }
        ASSERT_EQ(request.ByteSizeLong(), c.size);
        socket->SendMessage(request);
        // One send serves both reads: the raw bytes are compared first, and the same frame must
        // then still parse as a request.
        auto raw = server.RawBytes(c.prefix.size() + c.size);
        ASSERT_TRUE(raw);
        EXPECT_EQ(raw->substr(0, c.prefix.size()), c.prefix) << c.size;
        ASSERT_TRUE(server.NextRequest());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketConnectTest, AtMostNineMessagesAFrame) {
    Connect();
    std::vector<Response> three = {Version("1"), Version("2"), Version("3")};
    server.Send(three);
    WaitPending(3 * FrameSize(three[0]));
    scene.Step(0.01f);
    EXPECT_EQ(handled, (std::vector<std::string>{"version:1", "version:2", "version:3"}));
    EXPECT_EQ(socket->PendingSize(), 0u);

    handled.clear();
    std::vector<Response> twelve;
    // The remainder keeps each text to one character (10 and 11 become "0" and "1"), so all twelve
    // frames have equal size and twelve times the first is the exact number of bytes to wait for.
    for (int i = 0; i < 12; ++i) twelve.push_back(Version(std::to_string(i % 10)));
    server.Send(twelve);
    WaitPending(12 * FrameSize(twelve[0]));
    scene.Step(0.01f);
    EXPECT_EQ(handled.size(), 9u);
    scene.Step(0.01f);
    EXPECT_EQ(handled.size(), 12u);
}

// Messages are parsed into a small block that is reused: large ones among small ones, in one frame, must
// each arrive whole and in order.
TEST_F(SocketConnectTest, LargeAndSmallMessagesInOneFrameArriveWholeAndInOrder) {
    Connect();
    std::vector<Response> mixed;
    // The running size gives each message its own letter, 'a' to 'h', so bytes taken from a
    // neighbour would show. Eight messages stay under the nine a frame handles, which is why a
    // single step is enough.
    for (size_t size : {3, 20000, 5, 6000, 4090, 1, 70000, 2})
        mixed.push_back(Version(std::string(size, static_cast<char>('a' + mixed.size()))));
    size_t bytes = 0;
    for (const auto& r : mixed) bytes += FrameSize(r);
    server.Send(mixed);
    WaitPending(bytes);
    scene.Step(0.01f);
    std::vector<std::string> expected;
    for (const auto& r : mixed) expected.push_back("version:" + r.version().version());
    EXPECT_EQ(handled, expected);
    EXPECT_EQ(socket->DroppedMessages(), 0);
}

// Small messages of a kind are parsed into one message kept for it: each must read exactly as it was
// sent, with nothing left from the one before it (more states, set fields, unknown fields), whatever came
// between (another kind, a message that failed to parse, a body that is more than its payload).
TEST_F(SocketConnectTest, EachMessageOfAKindReadsAsSentWithNothingOfTheOneBefore) {
    std::vector<std::string> seen;
    // The debug text prints unknown fields too, so a leftover of field 999 would be seen as well
    // as leftover known fields.
    const auto record = [&seen](const Response& r) { seen.push_back(r.ShortDebugString()); };
    socket->Table().Register(Response::kAvatarStateUpdate, "avatar_state_update", record);
    socket->Table().Register(Response::kChat, "chat", record);
    const auto movement = [](std::vector<uint64_t> users, bool full) {
        Response r;
        // Selects the payload even when there are no users, so an empty movement still reaches its
        // handler.
        r.mutable_avatar_state_update();
        for (uint64_t user : users) {
            auto* state = r.mutable_avatar_state_update()->add_avatar_states();
            state->set_user_id(user);
            if (!full) continue;
            state->set_position_x(10);
            state->set_position_y(-4);
            state->set_walking(RIGHT);
            state->GetReflection()->MutableUnknownFields(state)->AddVarint(999, 5);
        }
        return r;
    };
    Response chat;
    chat.mutable_chat()->set_user_id(3);
    chat.mutable_chat()->set_message("hi");
    const std::vector<Response> sent = {
        movement({1, 2, 3}, true), movement({4}, false), movement({5, 6}, true), chat,
        movement({}, false),       movement({7}, true),  movement({8}, false)};
    const auto frame = [](const Response& r) { return ScriptedGameServer::Frame(r); };
    // A movement cut short inside its second state, and one followed by a second payload.
    std::string cut = movement({9, 9}, true).SerializeAsString();
    // The last three bytes are the second state's unknown field: two for the tag of field 999 and
    // one for the value 5. The state and the payload around it still announce their full lengths,
    // so the body fails to parse.
    cut.resize(cut.size() - 3);
    std::string twice = movement({10}, true).SerializeAsString() + chat.SerializeAsString();
    const auto raw = [](const std::string& body) {
        // A single length byte is a valid prefix only for bodies under 128 bytes, which both
        // hand-made ones are. The prefix matches the cut body, so the stream stays in step and
        // only that message is lost.
        std::string prefixed(1, static_cast<char>(body.size()));
        return prefixed + body;
    };
    Connect();
    server.SendRaw(frame(sent[0]) + frame(sent[1]) + raw(cut) + frame(sent[2]) + frame(sent[3]) +
                   frame(sent[4]) + raw(twice) + frame(sent[5]) + frame(sent[6]));
    // Seven plain messages and the doubled one make eight. The cut one is never seen and shows up
    // in the dropped count instead.
    StepUntil(scene, [&] { return seen.size() >= sent.size() + 1; });
    std::vector<std::string> expected;
    for (const auto& r : sent) expected.push_back(r.ShortDebugString());
    Response last;
    ASSERT_TRUE(last.ParseFromString(twice));
    // The doubled body was sent after the first five plain messages, hence position 5. Its two
    // payloads share a oneof, so the later one, the chat, is what a parser keeps.
    expected.insert(expected.begin() + 5, last.ShortDebugString());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(socket->DroppedMessages(), 1);
}

// A handler that dispatches again before it is done still reads its own message.
TEST_F(SocketConnectTest, AHandlerThatDispatchesAgainKeepsItsMessage) {
    std::vector<std::string> seen;
    socket->Table().Register(Response::kChat, "chat", [&](const Response& r) {
        const std::string before = r.chat().message();
        if (before == "outer") socket->DispatchPending();
        seen.push_back(before + "/" + r.chat().message());
    });
    std::vector<Response> chats(2);
    chats[0].mutable_chat()->set_message("outer");
    chats[1].mutable_chat()->set_message("inner");
    Connect();
    server.Send(chats);
    // Both chats must be pending before the step, or the nested dispatch would find nothing. The
    // inner one finishes first. If it were parsed into the outer one's message, the second entry
    // would read "outer/inner".
    WaitPending(FrameSize(chats[0]) + FrameSize(chats[1]));
    scene.Step(0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"inner/inner", "outer/outer"}));
}

TEST_F(SocketConnectTest, AMessageSplitAcrossReadsWaitsForItsRest) {
    Connect();
    Response big = Version(std::string(200, 'b'));  // a two-byte prefix
    // Sends from its own thread so that frames go on being stepped between the pieces. The first
    // piece is one byte, which leaves the reader with half of the two-byte prefix.
    std::thread sender([&] { server.SendSplit(big, {1, 2, 100}, std::chrono::milliseconds(30)); });
    StepUntil(scene, [&] { return !handled.empty(); });
    sender.join();
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0], "version:" + std::string(200, 'b'));
}

TEST_F(SocketConnectTest, ZeroLengthFrameIsAnEmptyResponse) {
    Connect();
    // The explicit length is needed, since a plain literal would end at its zero byte and send
    // nothing.
    server.SendRaw(std::string("\x00", 1));
    server.Send(Version("after"));
    StepUntil(scene, [&] { return !handled.empty(); });
    EXPECT_EQ(handled, (std::vector<std::string>{"version:after"}));
    EXPECT_EQ(socket->DroppedMessages(), 0);
}

TEST_F(SocketConnectTest, AJoinRoomSameAsTheMessageBeforeIsSkipped) {
    Connect();
    // The comparison is with the message just before, whatever its kind: the second join of room 1
    // is skipped, while the third is handled because a version message came between.
    server.Send({JoinRoom(1), JoinRoom(1), Version("x"), JoinRoom(1), JoinRoom(2)});
    StepUntil(scene, [&] { return handled.size() >= 4; });
    StepFrames(scene, 3);
    EXPECT_EQ(handled, (std::vector<std::string>{"join:1", "version:x", "join:1", "join:2"}));
}

TEST_F(SocketConnectTest, AnUnparsableMessageIsDroppedAlone) {
    Connect();
    // The prefix 3 matches the three bytes that follow. Inside, 0x0A opens field 1 as a
    // length-delimited value and 0x05 promises five bytes where one is left. The framing is
    // intact, so the messages behind it are still found.
    std::string bad = std::string("\x03", 1) +
                      "\x0A\x05"
                      "x";  // a text field longer than its frame
    std::string stream = ScriptedGameServer::Frame(Version("1")) + ScriptedGameServer::Frame(Version("2")) +
                         bad + ScriptedGameServer::Frame(Version("4")) +
                         ScriptedGameServer::Frame(Version("5"));
    server.SendRaw(stream);
    StepUntil(scene, [&] { return handled.size() >= 4; });
    EXPECT_EQ(handled, (std::vector<std::string>{"version:1", "version:2", "version:4", "version:5"}));
    EXPECT_EQ(socket->DroppedMessages(), 1);
    EXPECT_TRUE(socket->IsConnected());
}

TEST_F(SocketConnectTest, AFailingHandlerDropsOnlyItsMessage) {
    Connect();
    socket->Table().Register(Response::kChat, "chat",
                             [](const Response&) { throw std::runtime_error("no"); });
    Response chat;
    chat.mutable_chat()->set_message("hi");
    server.Send({chat, Version("next")});
    StepUntil(scene, [&] { return !handled.empty(); });
    EXPECT_EQ(handled, (std::vector<std::string>{"version:next"}));
    EXPECT_EQ(socket->DroppedMessages(), 1);
}

TEST_F(SocketConnectTest, FramingErrorsCloseTheConnectionWithOneErrorOnTheMainThread) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Five bytes are the most a 32-bit varint can take, so six are refused. In the second case
    // 0x08 is shifted by 28 bits, giving 2^31, one more than a signed 32-bit length holds. In the
    // third 0x04 is shifted by 21 bits, giving 8 MiB.
    for (const Case& c : {Case{"six-byte prefix", "\xFF\xFF\xFF\xFF\xFF\x01"},
                          Case{"2^31", "\x80\x80\x80\x80\x08"}, Case{"over the cap", "\x80\x80\x80\x04"}}) {
        errors.clear();
        errorThreads.clear();
        Connect();
        server.SendRaw(c.bytes);
        StepUntil(scene, [&] { return !errors.empty(); });
        // Further frames give a second report the chance to arrive before the list is compared.
        StepFrames(scene, 5);
        EXPECT_EQ(errors, (std::vector<int>{6})) << c.what;
        EXPECT_EQ(errorThreads.at(0), std::this_thread::get_id());
        EXPECT_FALSE(socket->IsConnected());
        EXPECT_TRUE(server.ClientClosed()) << c.what;
        server.CloseClient();
    }
}

TEST_F(SocketConnectTest, SendWhileDisconnectedRaisesOneError) {
    Request ping;
    ping.mutable_ping();
    // On the main thread the error is delivered inside the call: no frame is stepped before it is
    // checked.
    socket->SendMessage(ping);
    EXPECT_EQ(errors, (std::vector<int>{6}));
}

TEST_F(SocketConnectTest, APeerThatClosesIsALostConnection) {
    Connect();
    server.CloseClient();
    StepUntil(scene, [&] { return !errors.empty(); });
    EXPECT_EQ(errors, (std::vector<int>{6}));
    EXPECT_EQ(errorThreads.at(0), std::this_thread::get_id());
    EXPECT_FALSE(socket->IsConnected());
}

TEST_F(SocketConnectTest, KeepAlivePingsUntilDisconnected) {
    int pings = 0;
    auto token = EventCenter::Subscribe<engine::rx::Unit>(QMGameEvent::GAME_SEND_PING_PONG,
                                                          [&](const engine::rx::Unit&) { ++pings; });
    Connect();
    socket->SetKeepAlivePeriod(std::chrono::milliseconds(20));
    socket->RunThreadToCheckConnect();
    socket->RunThreadToCheckConnect();  // a second start replaces the first
    ASSERT_TRUE(StepUntil(scene, [&] { return pings >= 2; }));
    socket->StartToDisconnect();
    // Read after the disconnect, so a ping delivered in any of the following frames breaks the
    // equality.
    int before = pings;
    StepFrames(scene, 60);
    EXPECT_EQ(pings, before);
}

TEST_F(SocketConnectTest, PingsFromAnotherThreadNeverInterleaveWithMainThreadSends) {
    Connect();
    constexpr int kEach = 300;
    std::thread pinger([&] {
        Request ping;
        ping.mutable_ping()->mutable_client_timestamp()->set_seconds(1);
        for (int i = 0; i < kEach; ++i) socket->SendMessage(ping);
    });
    Request chat;
    // Long chats beside tiny pings make an interleaved write likely to be noticed: a ping inside a
    // chat would spoil the framing of what follows.
    chat.mutable_chat()->set_message(std::string(5000, 'c'));
    for (int i = 0; i < kEach; ++i) socket->SendMessage(chat);
    pinger.join();
    int pings = 0, chats = 0;
    while (pings + chats < 2 * kEach) {
        auto r = server.NextRequest();
        ASSERT_TRUE(r);
        (r->has_ping() ? pings : chats)++;
    }
    EXPECT_EQ(pings, kEach);
    EXPECT_EQ(chats, kEach);
    EXPECT_EQ(server.BadFrames(), 0);
}

TEST_F(SocketConnectTest, OverThePendingCapTheReaderWaitsAndNothingIsLost) {
    // The 200 frames take at least six bytes each, so over 1200 bytes meet a cap of 256. The
    // reader has to stop and be let go again several times before all have passed.
    socket->SetMaxPendingBytes(256);
    Connect();
    std::vector<Response> many;
    for (int i = 0; i < 200; ++i) many.push_back(Version(std::to_string(i)));
    server.Send(many);
    ASSERT_TRUE(StepUntil(scene, [&] { return handled.size() == 200; }));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(handled[static_cast<size_t>(i)], "version:" + std::to_string(i));
}

TEST_F(SocketConnectTest, ANewConnectionStartsWithNothingPending) {
    Connect();
    // The prefix promises five bytes and one follows. If those two bytes outlived the connection,
    // the start of the next stream would be taken for the rest of this frame.
    server.SendRaw(std::string("\x05\x0A", 2));  // half a frame
    WaitPending(2);
    socket->StartToDisconnect();
    server.CloseClient();
    Connect();
    EXPECT_EQ(socket->PendingSize(), 0u);
    server.Send(Version("fresh"));
    StepUntil(scene, [&] { return !handled.empty(); });
    EXPECT_EQ(handled, (std::vector<std::string>{"version:fresh"}));
}

TEST_F(SocketConnectTest, APeerThatStopsReadingEndsTheConnectionAtTheSendDeadline) {
    ScriptedGameServer quiet(4096);  // accepts, then never reads
    socket->SetPort(quiet.Port());
    constexpr milliseconds kDeadline(200);
    socket->SetSendDeadline(kDeadline);
    socket->StartToConnect("127.0.0.1");
    ASSERT_TRUE(socket->IsConnected());
    ASSERT_TRUE(quiet.Accept());
    Watchdog watchdog(std::chrono::seconds(60));

    Request chat;
    chat.mutable_chat()->set_message(std::string(4000, 'c'));
    // Loopback send buffers grow to megabytes, so send until the deadline ends it rather than a fixed count.
    std::thread worker([&] {
        while (socket->IsConnected()) socket->SendMessage(chat);
    });
    milliseconds longest(0);
    const auto giveUp = Clock::now() + std::chrono::seconds(30);
    while (socket->IsConnected() && Clock::now() < giveUp) {
        const auto start = Clock::now();
        socket->SendMessage(chat);
        // Covers the whole call, so time spent waiting while the other thread is sending counts as
        // well as the write itself.
        longest = std::max(longest, std::chrono::duration_cast<milliseconds>(Clock::now() - start));
        scene.Step(0.01f);
    }
    worker.join();
    ASSERT_FALSE(socket->IsConnected()) << "the sends never backed up";
    // The frame loop waits at most the deadline, the wait for the other sender's lock included.
    EXPECT_LT(longest, kDeadline * 3);

    const auto start = Clock::now();
    socket->StartToDisconnect();
    // By now the connection has already failed, so ending it must not wait out a second deadline.
    EXPECT_LT(Clock::now() - start, kDeadline);
    StepFrames(scene, 5);
    EXPECT_EQ(errors, (std::vector<int>{6}));
}

TEST_F(SocketConnectTest, DisconnectWakesAReaderParkedAtThePendingCap) {
    Watchdog watchdog(std::chrono::seconds(60));
    constexpr size_t kCap = 64 * 1024;
    socket->SetMaxPendingBytes(kCap);
    const std::string flood(3 * kCap, 'x');  // never cut: an incomplete frame grows until the cap
    for (int round = 0; round < 20; ++round) {
        Connect();
        server.SendRaw(std::string("\xFF\xFF\x7F", 3));  // a frame of about 2 MiB, under the frame cap
        // Needs its own thread because the write can block: the reader stops at the cap of 64 KiB
        // while three times as much is on its way.
        std::thread flooder([&] { server.SendRaw(flood); });
        WaitPending(kCap);
        EXPECT_EQ(socket->PendingSize(), kCap) << "the cap is the pending bytes' limit, not a read more";
        socket->StartToDisconnect();
        server.CloseClient();  // ends the flooder's blocked write
        flooder.join();
    }
    // A disconnect that was asked for is no loss, even with the reader stopped in the middle of a
    // frame.
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketConnectTest, MessagesPendingAtALossAreDropped) {
    Connect();
    server.Send({Version("1"), Version("2"), Version("3")});
    server.CloseClient();
    // Sleeps without stepping, so the three messages cannot be dispatched before the loss is
    // noticed. They have to be discarded, and the only thing the later frames deliver is the
    // error.
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (socket->IsConnected() && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(1));
    ASSERT_FALSE(socket->IsConnected());
    EXPECT_EQ(socket->PendingSize(), 0u);
    StepFrames(scene, 3);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(errors, (std::vector<int>{6}));
}

TEST_F(SocketConnectTest, ALossIsNotReportedToTheConnectionThatReplacedIt) {
    Connect();
    server.CloseClient();
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (socket->IsConnected() && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(1));
    ASSERT_FALSE(socket->IsConnected());
    Connect();  // before the frame that would have shown the old loss
    // Enough frames for the old loss to be delivered, had it not been discarded with its
    // connection.
    StepFrames(scene, 5);
    EXPECT_TRUE(errors.empty());
    server.Send(Version("alive"));
    StepUntil(scene, [&] { return !handled.empty(); });
    EXPECT_EQ(handled, (std::vector<std::string>{"version:alive"}));
}

TEST_F(SocketConnectTest, AnErrorOffTheMainThreadWithNoSceneIsLogged) {
    // The reporter is shared by the whole process. Emptying it first makes the count of exactly
    // one line meaningful.
    services::CrashReporter::Instance().Clear();
    {
        SocketConnect bare;  // in no scene: nothing can take the error to the main thread
        Request ping;
        ping.mutable_ping();
        // Joined at once, so the send is over before the component leaves its scope.
        std::thread([&] { bare.SendMessage(ping); }).join();
    }
    const auto lines = services::CrashReporter::Instance().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("error 6"), std::string::npos) << lines[0];
}

TEST_F(SocketConnectTest, ConnectAddresses) {
    // A refused connect says nothing; the send that follows reports it once.
    socket->SetPort(ClosedPort());
    socket->StartToConnect("127.0.0.1");
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_TRUE(errors.empty());
    Request ping;
    ping.mutable_ping();
    socket->SendMessage(ping);
    EXPECT_EQ(errors, (std::vector<int>{6}));

    // No address: the built-in one.
    socket->SetPort(server.Port());
    // The address is a static that other tests share, so it is changed only for this one call and
    // put back straight after. "localhost" also differs in spelling from the address of the later
    // connect, which lets the test tell which one was kept.
    const std::string builtIn = SocketConnect::HOST_ADDRESS;
    SocketConnect::HOST_ADDRESS = "localhost";
    socket->StartToConnect("");
    SocketConnect::HOST_ADDRESS = builtIn;
    EXPECT_TRUE(socket->IsConnected());
    EXPECT_EQ(socket->CurrentAddress(), "localhost");
    ASSERT_TRUE(server.Accept());

    // Connected: a second connect changes nothing, not even the address.
    socket->StartToConnect("127.0.0.1");
    EXPECT_EQ(socket->CurrentAddress(), "localhost");
    // A message sent over the accepted connection still arrives, so the second connect did not
    // replace it.
    server.Send(Version("same"));
    StepUntil(scene, [&] { return !handled.empty(); });
    EXPECT_EQ(handled, (std::vector<std::string>{"version:same"}));
}

}  // namespace
