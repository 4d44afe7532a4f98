// The guarded routine runner on a scene stepped by hand: errors to the callback, release of the source,
// cancellation, and the last value of the generic form.
#include "foundation/EnumeratorExtention.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Adds nothing to Component; it is there to own the routines that the tests start.
struct Host : Component {};

// Writes "released" into the log when the source's frame goes.
struct Sentinel {
    std::vector<std::string>& log;
    // Runs when the coroutine returns, when it throws and when its suspended frame is destroyed,
    // so the place of "released" in the log tells when the source was let go.
    ~Sentinel() { log.push_back("released"); }
};

// Steps "1", "2", ... with a frame between them; throws in step `failAt` (0: never).
Routine Source(std::vector<std::string>& log, int steps, int failAt) {
    // Constructed by the first step and not by the call to Source, so a source that is never
    // stepped leaves no "released" behind.
    Sentinel sentinel{log};
    for (int i = 1; i <= steps; ++i) {
        log.push_back(std::to_string(i));
        // Thrown after the step is logged: with failAt 2 the log holds "1" and "2" before the
        // error.
        if (i == failAt) throw std::runtime_error("step " + std::to_string(i));
        co_await Seconds(0.1);
    }
}

struct GuardTest : ::testing::Test {
    Scene scene;
    Host* host = scene.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
    std::vector<std::string> errors;
    // The hook captures this fixture, so the destructor has to put the previous hook back before
    // the fixture is gone.
    LogHook previous = SetErrorLogHook([this](std::string_view m) { errors.emplace_back(m); });
    ~GuardTest() override { SetErrorLogHook(previous); }

    void Frames(int n) {
        // One step lasts as long as the wait in Source, so each frame moves the source on by one
        // step. The first step needs no frame, as StartRoutine already runs it.
        for (int i = 0; i < n; ++i) scene.Step(0.1f);
    }
    EnumeratorExtention::ErrorAction Record() {
        return [this](std::exception_ptr e) {
            try {
                // An exception_ptr can't be read directly; throwing it again is the way to get at
                // its message.
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                log.push_back(std::string("onError ") + x.what());
            }
        };
    }
};

TEST_F(GuardTest, AnErrorInAStepReachesOnErrorOnceAfterTheEarlierSteps) {
    auto guard = host->StartRoutine(EnumeratorExtention::ToSafeEnumerator(Source(log, 3, 2), Record()));
    // More frames than the source needs, which would show a second call of the callback or a third
    // step.
    Frames(5);
    EXPECT_TRUE(guard.IsDone());
    // An error that the callback has taken counts as handled: the guard ends without one, and
    // nothing goes to the engine's error log.
    EXPECT_FALSE(guard.Error());
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "released", "onError step 2"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuardTest, AnErrorOfOnErrorItselfPropagatesAfterTheRelease) {
    auto onError = [this](std::exception_ptr) {
        log.push_back("onError");
        throw std::logic_error("handler failed");
    };
    auto guard = host->StartRoutine(EnumeratorExtention::ToSafeEnumerator(Source(log, 3, 1), onError));
    // No frame is needed, since the source throws in its first step, inside StartRoutine.
    EXPECT_TRUE(guard.IsDone());
    // Must stop the test when there is no error, because rethrowing a null exception_ptr is
    // undefined.
    ASSERT_TRUE(guard.Error());
    EXPECT_THROW(std::rethrow_exception(guard.Error()), std::logic_error);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "released", "onError"}));
    EXPECT_EQ(errors.size(), 1u);  // the engine reports the failed guard
}

TEST_F(GuardTest, CancellationBeforeAndBetweenStepsEndsQuietly) {
    CancellationTokenSource before;
    before.Cancel();
    int calls = 0;
    // Shared by both halves of the test: a cancelled source must not count as a success, whenever
    // the cancellation comes.
    auto count = [&](std::optional<int>) { ++calls; };
    auto first = host->StartRoutine(
        EnumeratorExtention::ToSafeEnumerator<int>(Source(log, 3, 0), count, Record(), before.Token()));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(log.empty());  // never stepped

    log.clear();
    CancellationTokenSource between;
    auto second = host->StartRoutine(
        EnumeratorExtention::ToSafeEnumerator<int>(Source(log, 3, 0), count, Record(), between.Token()));
    Frames(1);
    between.Cancel();
    Frames(3);
    EXPECT_FALSE(second.IsRunning());
    // The source is let go after its second step. An "onError" entry would show here too, so
    // cancellation is not reported as an error.
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "released"}));
    EXPECT_EQ(calls, 0);
}

// The values are taken by value because the coroutine outlives the call; its frame keeps a copy of
// them.
Routine Yields(std::vector<std::string>& log, std::vector<std::any> values) {
    Sentinel sentinel{log};
    for (auto& v : values) co_yield v;
}

TEST_F(GuardTest, GenericFormHandsOnTheLastYieldedValue) {
    struct Case {
        std::vector<std::any> values;
        int calls;
        std::optional<int> value;
    };
    // The conversion looks at the last value alone: 1 then 7 hands on 7, while 1 then "x" makes no
    // call even though an int came first.
    const Case cases[] = {
        {{std::any(1), std::any(7)}, 1, 7},
        {{}, 1, std::nullopt},                               // nothing yielded: passed as absent
        {{std::any(1), std::any(std::string("x"))}, 0, {}},  // another type: no call
    };
    for (const Case& c : cases) {
        log.clear();
        int calls = 0;
        std::optional<int> got;
        auto onSuccess = [&](std::optional<int> v) {
            log.push_back("onSuccess");
            ++calls;
            got = v;
        };
        auto guard = host->StartRoutine(
            EnumeratorExtention::ToSafeEnumerator<int>(Yields(log, c.values), onSuccess, Record()));
        Frames(4);
        EXPECT_TRUE(guard.IsDone());
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(got, c.value);
        // Holds for the rows with a success call too: the source is released before onSuccess
        // runs.
        EXPECT_EQ(log.front(), "released");
    }
}

}  // namespace
