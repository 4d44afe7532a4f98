// Routine and task timing on scripted frame deltas.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"

using namespace engine;

namespace {

// Runs coroutines by hand: a component starts them, each scene.Step advances time by a chosen
// delta, and a list of strings records what ran in which order. The fixture supplies the scene,
// the host component and a hook that collects reported errors. Routines are started through the
// host and depend on it being active, while tasks are plain calls that resume as the scene is
// stepped. The last test posts work from another thread and drains it with a step.
struct Host : Component {};

struct RoutineTest : ::testing::Test {
    Scene scene;
    Host* host = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    LogHook previous;

    void SetUp() override {
        host = scene.CreateObject("host")->AddComponent<Host>();
        previous = SetErrorLogHook([this](std::string_view m) { errors.emplace_back(m); });
    }
    // The hook installed in SetUp captures this fixture, so the earlier one must be put back
    // before the fixture is destroyed.
    void TearDown() override { SetErrorLogHook(previous); }
};

// Logs name> before the wait and name< after it. The name and the wait are taken by value so that
// they live in the coroutine frame across the suspension; the log is a reference and must outlive
// the routine.
Routine Mark(std::vector<std::string>& log, std::string name, Wait wait) {
    log.push_back(name + ">");
    co_await std::move(wait);
    log.push_back(name + "<");
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    host->StartRoutine(Mark(log, "a", NextFrame()));
    EXPECT_EQ(log, (std::vector<std::string>{"a>"}));
    scene.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a>", "a<"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsDoNot) {
    auto scaled = host->StartRoutine(Mark(log, "s", Seconds(0.5)));
    auto real = host->StartRoutine(Mark(log, "r", RealSeconds(0.5)));
    // With scale 0 the five steps add 0.5 seconds of real time and nothing to scaled time, so only
    // the real wait ends. After the scale is back at 1, four steps give 0.4 scaled seconds and the
    // fifth completes the wait.
    Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(real.IsDone());
    Time::SetTimeScale(1);
    for (int i = 0; i < 4; ++i) scene.Step(0.1f);
    EXPECT_FALSE(scaled.IsDone());
    scene.Step(0.1f);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(RoutineTest, WaitsResumeInFrameOrder) {
    struct Probe : Component {
        std::vector<std::string>* log;
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late"); }
    };
    auto* probe = scene.CreateObject("p")->AddComponent<Probe>();
    probe->log = &log;
    scene.Step(0.0f);  // let the probe start
    log.clear();
    // The starting order differs from the expected resuming order, so the result shows that the
    // kind of wait decides when a routine resumes.
    host->StartRoutine(Mark(log, "end", EndOfFrame()));
    host->StartRoutine(Mark(log, "fixed", FixedStep()));
    host->StartRoutine(Mark(log, "frame", NextFrame()));
    // Drops the three ">" entries written while the routines started, leaving only what the single
    // step produces.
    log.clear();
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed<", "update", "frame<", "late", "end<"}));
}

TEST_F(RoutineTest, UntilIsPolledOnceAFrame) {
    int polls = 0;
    bool open = false;
    auto h = host->StartRoutine(Mark(log, "u", Until([&] {
                                         ++polls;
                                         return open;
                                     })));
    scene.Step(0.01f);
    scene.Step(0.01f);
    // Two steps give two polls, so starting the routine does not call the predicate. The third
    // poll returns true and the routine finishes in that same step.
    EXPECT_EQ(polls, 2);
    open = true;
    scene.Step(0.01f);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(polls, 3);
}

Routine Child(std::vector<std::string>& log, bool fail) {
    log.push_back("child>");
    co_await Seconds(0.1);
    if (fail) throw std::runtime_error("boom");
    log.push_back("child<");
}

Routine Parent(std::vector<std::string>& log, bool fail) {
    log.push_back("parent>");
    // Awaiting a child yields its exception as a value, null on success, and does not rethrow it,
    // so the parent goes on to its next line either way.
    std::exception_ptr error = co_await Child(log, fail);
    log.push_back(error ? "parent saw error" : "parent<");
    co_yield 42;
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndIsAwaited) {
    auto h = host->StartRoutine(Parent(log, false));
    EXPECT_EQ(log, (std::vector<std::string>{"parent>", "child>"}));
    // Six steps of 0.02 make 0.12 seconds, past the child's 0.1. One more step follows because the
    // parent suspends again at its co_yield.
    for (int i = 0; i < 6; ++i) scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent>", "child>", "child<", "parent<"}));
    scene.Step(0.02f);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(std::any_cast<int>(h.LastValue()), 42);
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsRoutineAndReachesTheAwaiter) {
    auto sibling = host->StartRoutine(Mark(log, "sibling", Seconds(0.3)));
    auto h = host->StartRoutine(Parent(log, true));
    // Twenty steps make 0.4 seconds, enough for both the child's 0.1 and the sibling's 0.3.
    for (int i = 0; i < 20; ++i) scene.Step(0.02f);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(sibling.IsDone());
    EXPECT_NE(std::find(log.begin(), log.end(), "parent saw error"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "child<"), log.end());
    // The error is reported exactly once, although the awaiting parent also receives it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(RoutineTest, StoppedWithItsOwnerByHandleOrAllAtOnce) {
    auto a = host->StartRoutine(Parent(log, false));
    auto b = host->StartRoutine(Mark(log, "b", Seconds(1)));
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host->SetEnabled(false);
    EXPECT_FALSE(b.IsRunning());
    // Enabling the host again does not revive b: the final log has no "b<".
    host->SetEnabled(true);
    auto c = host->StartRoutine(Mark(log, "c", Seconds(1)));
    // Destroy takes the owner away by the end of the next step, which is why c is checked only
    // after it.
    Object::Destroy(host->gameObject());
    scene.Step(0.01f);
    EXPECT_FALSE(c.IsRunning());
    // Sixty steps make 1.2 seconds, longer than each of the waits, so a routine that had survived
    // would have added to the log. That "child<" is absent too shows that stopping a parent stops
    // the child it awaits.
    for (int i = 0; i < 60; ++i) scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent>", "child>", "b>", "c>"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentDoesNothing) {
    host->gameObject()->SetActive(false);
    auto h = host->StartRoutine(Mark(log, "x", NextFrame()));
    EXPECT_FALSE(h);
    // The body does not run even to its first wait when the owner is inactive.
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, ARoutineThatDisablesItsOwnerStopsCleanly) {
    // The host and the log are parameters, not captures: parameters are stored in the coroutine
    // frame, while captures would live in the lambda object.
    auto selfStop = [](Host* h, std::vector<std::string>& log) -> Routine {
        co_await NextFrame();
        // Disabling the owner does not cut the body short. It runs on to its next suspension,
        // which is why "after disable" is logged, and is not resumed from there.
        h->SetEnabled(false);
        log.push_back("after disable");
        co_await NextFrame();
        log.push_back("never");
    };
    auto h = host->StartRoutine(selfStop(host, log));
    scene.Step(0.01f);
    scene.Step(0.01f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"after disable"}));
}

Routine Steps(std::vector<std::string>& log) {
    log.push_back("1");
    co_yield std::string("first");
    log.push_back("2");
    co_await Child(log, false);
    log.push_back("3");
    throw std::runtime_error("third step");
}

TEST_F(RoutineTest, StepperDrivesEachStepAndKeepsTheError) {
    auto guard = [](std::vector<std::string>& log, std::exception_ptr& seen) -> Routine {
        RoutineStepper source(Steps(log));
        // MoveNext runs the source to its next suspension and Current is what it waits on. At the
        // second stop "step" is logged before "child>", so the child starts only when Current is
        // awaited. The third call logs "3", hits the throw and returns false, with the exception
        // kept in Error.
        while (source.MoveNext()) {
            log.push_back("step");
            co_await source.Current();
        }
        seen = source.Error();
    };
    std::exception_ptr seen;
    auto h = host->StartRoutine(guard(log, seen));
    for (int i = 0; i < 20; ++i) scene.Step(0.02f);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(seen);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "step", "2", "step", "child>", "child<", "3"}));
    EXPECT_TRUE(errors.empty());  // the stepper keeps it; nothing reported
}

Task<int> Doubled(int v, CancellationToken cancel) {
    // The same token is handed down to each wait, so one Cancel reaches whichever level is
    // waiting.
    co_await Delay(0.1, cancel);
    co_return v * 2;
}

Task<> Chain(std::vector<std::string>& log, CancellationToken cancel) {
    int v = co_await Doubled(2, cancel);
    log.push_back("got " + std::to_string(v));
    co_await NextFrameAsync(cancel);
    co_await Delay(1.0, cancel);
    log.push_back("never");
}

TEST_F(RoutineTest, TasksAwaitEachOtherAndStopOnCancellation) {
    CancellationTokenSource cts;
    Task<> t = Chain(log, cts.Token());
    // Ten steps make 0.2 seconds: past the 0.1 delay and the next-frame wait, but well inside the
    // one-second delay where the cancellation then finds the task.
    for (int i = 0; i < 10; ++i) scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"got 4"}));
    EXPECT_FALSE(t.IsCompleted());
    cts.Cancel();
    scene.Step(0.02f);
    EXPECT_TRUE(t.IsCanceled());
}

TEST_F(RoutineTest, TaskLeftWaitingWhenTheSceneEndsIsFreed) {
    auto scene2 = std::make_unique<Scene>();
    Task<> t = Chain(log, {});
    scene2.reset();  // ASan reports the frames if they leak
    // The task handle outlives the scene and can still be asked for its state; the abandoned task
    // does not count as completed.
    EXPECT_FALSE(t.IsCompleted());
}

TEST(DispatcherTest, DrainsPostsFromOtherThreadsOnTheLoop) {
    Scene scene;
    std::vector<int> seen;
    std::thread worker([d = scene.dispatcher(), &seen] {
        // The index is copied into each post because the posts run after the loop has ended. Post
        // only queues, so the list is touched by the stepping thread alone, and the posts run in
        // the order they were made.
        for (int i = 0; i < 100; ++i) d->Post([i, &seen] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty());
    scene.Step(0.01f);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

}  // namespace
