// The event bus: order, signature checks with their texts, removal, tokens and destroyed targets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"

namespace {

// The log the listeners write to and the tests compare, so it records both who was called and in
// which order. It is global and outlives a single test, which is why SetUp clears it.
std::vector<std::string> g_calls;

// A component, so that its game object can be destroyed while the bus still holds a handler. The
// separator in an entry shows the method used: \"a:5\" came by value, \"a&5\" by reference. Fail
// writes nothing, so an empty log after it means no other handler ran.
struct Listener : engine::Component {
    std::string id;
    void OnInt(int64_t v) { g_calls.push_back(id + ":" + std::to_string(v)); }
    void OnRef(const int64_t& v) { g_calls.push_back(id + "&" + std::to_string(v)); }
    void Fail(int64_t) { throw std::runtime_error("listener failed"); }
    void RemoveSelf(int64_t v) {
        g_calls.push_back(id + " removes itself " + std::to_string(v));
        EventCenter::RemoveListener(QMGameEvent::GAME_PING_PONG, this, &Listener::RemoveSelf);
    }
    void None() { g_calls.push_back(id + ":none"); }
};

// The scene must stay declared before a and b: members are initialised in declaration order, and
// Make needs the scene to create its objects.
struct EventCenterTest : ::testing::Test {
    engine::Scene scene;
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* Make(const char* id) {
        auto* l = scene.CreateObject(id)->AddComponent<Listener>();
        l->id = id;
        return l;
    }
    void SetUp() override {
        // The bus is static and shared by all tests. It is emptied before a test, and again in
        // TearDown, which runs while the scene and its listeners still exist, so no handler is
        // left pointing at them.
        EventCenter::ResetForTests();
        g_calls.clear();
    }
    void TearDown() override { EventCenter::ResetForTests(); }
};

const auto& Ping = QMGameEvent::GAME_PING_PONG;

TEST_F(EventCenterTest, NamesAreDistinct) {
    std::set<std::string_view> values(QMGameEvent::All.begin(), QMGameEvent::All.end());
    // The set drops duplicates, so the sizes agree only if no two events share a text. Equal texts
    // would mix the handlers of two events.
    EXPECT_EQ(values.size(), QMGameEvent::All.size());
    EXPECT_EQ(QMGameEvent::GAME_JOINROOM_RESULT, "JoinRoomResult");
}

TEST_F(EventCenterTest, HandlersRunInOrderAndTheTypeMustMatchExactly) {
    EventCenter::AddListener(Ping, a, &Listener::OnInt);
    EventCenter::AddListener(Ping, b, &Listener::OnRef);  // by value or by reference: the same signature
    EventCenter::Broadcast(Ping, int64_t{5});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:5", "b&5"}));

    g_calls.clear();
    try {
        // An int32_t would convert to int64_t in an ordinary call, but the bus compares types
        // exactly. The check comes before the first handler, so none of them sees the message.
        EventCenter::Broadcast(Ping, int32_t{5});
        // Reached only if nothing was thrown; it turns a missing exception into a failure.
        FAIL();
    } catch (const EventCenter::BroadcastException& e) {
        EXPECT_STREQ(e.what(),
                     "Broadcasting message \"PingPong\" but listeners have a different signature than the "
                     "broadcaster.");
    }
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventCenterTest, AddingAndRemovingAnotherSignatureFailsWithBothNames) {
    EventCenter::AddListener(Ping, a, &Listener::OnInt);
    auto other = [](int32_t) {};
    try {
        auto token = EventCenter::Subscribe<int32_t>(Ping, other);
        FAIL();
    } catch (const EventCenter::ListenerException& e) {
        EXPECT_STREQ(
            e.what(),
            "Attempting to add listener with inconsistent signature for event type PingPong. Current "
            "listeners have type CallBack<Int64> and listener being added has type CallBack<Int32>");
    }
    try {
        // This handler was never added, yet the call throws: the signature is checked before the
        // handler is looked up. With a matching signature, removing an unknown handler does
        // nothing.
        EventCenter::RemoveListener(Ping, a, &Listener::None);
        FAIL();
    } catch (const EventCenter::ListenerException& e) {
        EXPECT_STREQ(
            e.what(),
            "Attempting to remove listener with inconsistent signature for event type PingPong. Current "
            "listeners have type CallBack<Int64> and listener being removed has type CallBack");
    }
    // Neither refused call changed the list.
    EXPECT_EQ(EventCenter::ListenerCount(Ping), 1u);
}

TEST_F(EventCenterTest, AFailingHandlerEndsTheBroadcast) {
    EventCenter::AddListener(Ping, a, &Listener::Fail);
    EventCenter::AddListener(Ping, b, &Listener::OnInt);
    // The exception passes through Broadcast to the caller unchanged, and the handlers after the
    // failing one are skipped.
    EXPECT_THROW(EventCenter::Broadcast(Ping, int64_t{1}), std::runtime_error);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventCenterTest, RemovalTakesOneEqualHandlerAndTheLastRemovesTheName) {
    EventCenter::AddListener(Ping, a, &Listener::OnInt);
    EventCenter::AddListener(Ping, a, &Listener::OnInt);
    // Handlers are equal only if both target and method agree; b with the same method is not a's
    // handler.
    EventCenter::RemoveListener(Ping, b, &Listener::OnInt);  // never added: nothing changes
    EventCenter::Broadcast(Ping, int64_t{1});
    EXPECT_EQ(g_calls.size(), 2u);
    // The handler was added twice and one removal takes off one copy, so adds and removals have to
    // be paired.
    EventCenter::RemoveListener(Ping, a, &Listener::OnInt);
    EXPECT_EQ(EventCenter::ListenerCount(Ping), 1u);
    EventCenter::RemoveListener(Ping, a, &Listener::OnInt);
    EXPECT_EQ(EventCenter::ListenerCount(Ping), 0u);
    EXPECT_NO_THROW(EventCenter::Broadcast(Ping, int64_t{1}));  // nobody listens: only a warning
    EXPECT_NO_THROW(EventCenter::Broadcast(Ping));              // no entry, so no signature to disagree with
}

TEST_F(EventCenterTest, AHandlerRemovingItselfIsCalledThisTimeOnly) {
    EventCenter::AddListener(Ping, a, &Listener::RemoveSelf);
    EventCenter::AddListener(Ping, b, &Listener::OnInt);
    EventCenter::Broadcast(Ping, int64_t{1});
    EventCenter::Broadcast(Ping, int64_t{2});
    // In the first broadcast a takes itself off the list while it is being walked, and b must
    // still get its turn; the second reaches b only.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a removes itself 1", "b:1", "b:2"}));
}

TEST_F(EventCenterTest, TokensAndDestroyedTargetsAreNeverCalled) {
    int calls = 0;
    {
        // The token owns the subscription: leaving this block removes the handler, so a token that
        // is not kept would end it at once.
        auto token = EventCenter::Subscribe<int64_t>(Ping, [&](const int64_t&) { ++calls; });
        EventCenter::Broadcast(Ping, int64_t{1});
    }
    EXPECT_EQ(EventCenter::ListenerCount(Ping), 0u);

    EventCenter::AddListener(Ping, a, &Listener::OnInt);
    // Nobody calls RemoveListener for a. The step lets the scene carry out the destruction, and
    // the bus must then pass over the handler whose target is gone.
    engine::Object::Destroy(a->gameObject());
    scene.Step(0.01f);
    EventCenter::Broadcast(Ping, int64_t{3});
    // Still the one call made inside the block above.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(g_calls.empty());

    // A token dropped by an earlier handler of the same broadcast is not called.
    EventCenter::Subscription later;
    // The handler refers to a token that is filled on the next line, which is why it is declared
    // beforehand. Being subscribed first, this handler runs first and drops the other before its
    // turn.
    auto first = EventCenter::Subscribe<int64_t>(Ping, [&](const int64_t&) { later.Dispose(); });
    later = EventCenter::Subscribe<int64_t>(Ping, [&](const int64_t&) { ++calls; });
    EventCenter::Broadcast(Ping, int64_t{4});
    EXPECT_EQ(calls, 1);
}

TEST_F(EventCenterTest, ChangesDuringABroadcastWaitForTheNextOne) {
    // A handler that adds one and takes a later member handler off: this broadcast calls whom it began
    // with, a broadcast nested inside it and the next one call the list as changed.
    EventCenter::Subscription added;
    int addedCalls = 0, nested = 0;
    auto first = EventCenter::Subscribe<int64_t>(Ping, [&](const int64_t& v) {
        // Without this guard the nested broadcast would enter the handler's body again and recurse
        // without end.
        if (v != 1) return;
        added = EventCenter::Subscribe<int64_t>(Ping, [&](const int64_t&) { ++addedCalls; });
        EventCenter::RemoveListener(Ping, b, &Listener::OnInt);
        ++nested;
        EventCenter::Broadcast(Ping, int64_t{2});
    });
    // Added after the first handler, so its turn is still to come when that handler removes it.
    EventCenter::AddListener(Ping, b, &Listener::OnInt);
    EventCenter::Broadcast(Ping, int64_t{1});
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(addedCalls, 1);  // by the nested broadcast only
    // b was removed before its turn but still gets the 1, and it misses the nested 2. This differs
    // from a disposed token, whose handler is skipped even in the running broadcast.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:1"}));
    // The first handler and the added one remain.
    EXPECT_EQ(EventCenter::ListenerCount(Ping), 2u);

    g_calls.clear();
    EventCenter::Broadcast(Ping, int64_t{3});
    EXPECT_EQ(addedCalls, 2);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventCenterTest, ANameMadeAtRunTimeFindsItsOwnHandlers) {
    // Names that come and go in the same storage must never be taken for one another.
    int pings = 0, pongs = 0;
    auto ping = EventCenter::Subscribe<>(std::string("dyn-ping"), [&] { ++pings; });
    auto pong = EventCenter::Subscribe<>(std::string("dyn-pong"), [&] { ++pongs; });
    for (int i = 0; i < 4; ++i) {
        // Even rounds send the ping name and odd rounds the pong name, so four rounds reach each
        // handler twice.
        std::string name = i % 2 ? "dyn-pong" : "dyn-ping";
        EventCenter::Broadcast(name);
        // Changes the text in place, so the same storage now holds another name. A lookup that
        // went by address instead of content would call the wrong handler here.
        name.back() = 'x';
        EventCenter::Broadcast(name);  // "dyn-pinx": nobody listens
    }
    EXPECT_EQ(pings, 2);
    EXPECT_EQ(pongs, 2);
    ping.Dispose();
    EXPECT_EQ(EventCenter::ListenerCount("dyn-ping"), 0u);
    // The handler took no arguments, so an int64_t would have been refused while it was
    // subscribed. Its signature went with it.
    EXPECT_NO_THROW(EventCenter::Broadcast(std::string("dyn-ping"), int64_t{1}));  // no handlers, no type
}

}  // namespace
