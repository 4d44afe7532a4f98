// Reactive streams on a scene stepped by hand: subjects and properties, lifetimes, the operators the game
// chains, and the timers that run on the frame clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/rx/Rx.h"

using namespace engine;
using namespace engine::rx;

namespace {

// Drives reactive streams by sending values by hand and, for timers, throttling and routines, by
// stepping a scene. Subscribers write into local lists and counters, which are then compared with
// the exact values and order expected. Subjects and properties deliver inside the call that sends,
// so those checks need no step, whereas time-based streams deliver only during scene.Step. Several
// tests also check that a source has no observers left once a stream has ended.
struct RxTest : ::testing::Test {
    Scene scene;
};

using Ints = std::vector<int>;

TEST_F(RxTest, PropertyGivesCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> level(3);
    Ints seen;
    // Subscribing delivers the current 3 at once. Setting 3 again and the second 4 are dropped as
    // equal, and the forced notification passes 4 although nothing changed, giving 3, 4, 4. The
    // returned handle is ignored here, and dropping it does not end the subscription.
    level.Subscribe([&](int v) { seen.push_back(v); });
    level.SetValue(3);  // equal: nothing
    level.SetValue(4);
    level.SetValue(4);
    level.SetValueAndForceNotify(4);
    EXPECT_EQ(seen, (Ints{3, 4, 4}));

    // The view follows its source: a new subscriber gets the latest value 4, not the history, and
    // then the 5 set on the property.
    ReadOnlyReactiveProperty<int> view = level;
    Ints late;
    view.Subscribe([&](int v) { late.push_back(v); });
    level.SetValue(5);
    EXPECT_EQ(late, (Ints{4, 5}));
    EXPECT_EQ(view.Value(), 5);

    level.Dispose();
    bool ended = false;
    // After Dispose a new subscriber gets the end at once and no value; FAIL would report one.
    level.Subscribe([](int) { FAIL(); }, [&] { ended = true; });
    EXPECT_TRUE(ended);
}

TEST_F(RxTest, SubjectHasNoReplayAndEndsLateSubscribers) {
    Subject<int> subject;
    // Sent before anyone subscribes, so it is lost. The 3 sent after completion is dropped as
    // well, leaving only the 2.
    subject.OnNext(1);
    Ints seen;
    bool completed = false;
    subject.Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; });
    subject.OnNext(2);
    subject.OnCompleted();
    subject.OnNext(3);
    EXPECT_EQ(seen, (Ints{2}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(subject.HasObservers());

    bool lateEnd = false;
    subject.Subscribe([](int) {}, [&] { lateEnd = true; });
    EXPECT_TRUE(lateEnd);
}

TEST_F(RxTest, DisposeAndOwnerDestructionEndDelivery) {
    Subject<Unit> clicks;
    int direct = 0, bound = 0, viaComposite = 0;
    Disposable d = clicks.Subscribe([&] { ++direct; });

    GameObject* view = scene.CreateObject("view");
    // Held as a Ref because it is used again below, after the component has been destroyed.
    Ref<Component> component = view->AddComponent<Component>();
    clicks.Subscribe([&] { ++bound; }).AddTo(component.Get());  // nobody keeps the handle

    CompositeDisposable group;
    clicks.Subscribe([&] { ++viaComposite; }).AddTo(group);

    // Of the four clicks, this one reaches all three subscribers. The second misses the disposed
    // direct one, the third comes after the step has destroyed the view and reaches only the
    // group, and the fourth comes after the group is disposed. That gives 1, 2 and 3.
    clicks.OnNext();
    d.Dispose();
    Object::Destroy(view);
    clicks.OnNext();  // destroyed only at the end of the frame
    scene.Step(0.01f);
    clicks.OnNext();
    group.Dispose();
    clicks.OnNext();
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(bound, 2);
    EXPECT_EQ(viaComposite, 3);
    EXPECT_FALSE(clicks.HasObservers());

    // Bound to an owner that is gone already: ended at once.
    Disposable late = clicks.Subscribe([&] { ++bound; }).AddTo(component.Get());
    EXPECT_TRUE(late.IsDisposed());
}

TEST_F(RxTest, BindingToAComponentEndsWithTheComponentAloneAndLetsGoWhenDisposedFirst) {
    Subject<int> values;
    GameObject* object = scene.CreateObject("o");
    auto* first = object->AddComponent<Component>();
    int seen = 0;
    values.Subscribe([&](int) { ++seen; }).AddTo(first);
    // Only the component goes and its object stays, and the subscription ends without a step.
    Object::DestroyImmediate(first);
    values.OnNext(1);
    EXPECT_EQ(seen, 0);

    // A finished stream leaves its group, so a long-lived owner does not collect dead subscriptions.
    CompositeDisposable group;
    int fired = 0;
    // A timer sends once and then ends, so the 0.2 second step fires all three and each one
    // removes itself from the group.
    for (int i = 0; i < 3; ++i) Timer(0.1).Subscribe([&] { ++fired; }).AddTo(group);
    EXPECT_EQ(group.Count(), 3u);
    scene.Step(0.2f);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(group.Count(), 0u);
}

TEST_F(RxTest, SerialReplacesAndCompositeDisposesLateMembers) {
    // Each disposable adds a different power of ten, so the sum tells exactly which ones have run.
    int ended = 0;
    SerialDisposable serial;
    serial.Set(Disposable::Create([&] { ++ended; }));
    // Setting a new member disposes the one it replaces, which adds the 1.
    serial.Set(Disposable::Create([&] { ended += 10; }));
    EXPECT_EQ(ended, 1);
    serial.Dispose();
    EXPECT_EQ(ended, 11);
    // Once the serial is disposed, whatever it is given is disposed at once: 11 becomes 111. The
    // composite does the same further down with its late member, which takes the sum from 1111 to
    // 11111.
    serial.Set(Disposable::Create([&] { ended += 100; }));
    EXPECT_EQ(ended, 111);

    CompositeDisposable group;
    Disposable member = Disposable::Create([&] { ended += 1000; });
    group.Add(member);
    member.Dispose();
    EXPECT_EQ(group.Count(), 0u);  // left on its own
    group.Dispose();
    group.Add(Disposable::Create([&] { ended += 10000; }));
    EXPECT_EQ(ended, 11111);

    SingleAssignmentDisposable single;
    single.Dispose();
    single.Set(Disposable::Create([&] { ended = -1; }));
    EXPECT_EQ(ended, -1);
    // The slot accepts one assignment only. The second throws, even though the first came after
    // Dispose and the new handle is empty.
    EXPECT_THROW(single.Set(Disposable()), std::logic_error);
}

TEST_F(RxTest, HandlerErrorsReachTheEmitter) {
    Subject<int> subject;
    // Select doubles the value first, so sending 1 reaches the handler as 2 and passes, while
    // sending 2 arrives as 4 and throws back through OnNext to the caller.
    subject.Select([](int v) { return v * 2; }).Subscribe([](int v) {
        if (v == 4) throw std::runtime_error("bad value");
    });
    EXPECT_NO_THROW(subject.OnNext(1));
    EXPECT_THROW(subject.OnNext(2), std::runtime_error);
    // A failure without a handler goes back to whoever reported it.
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("lost"))), std::runtime_error);
}

TEST_F(RxTest, OperatorsOnOneSubject) {
    Subject<int> s;
    Ints mapped, filtered, taken, whileSmall, distinct, sideEffects;
    bool takeEnded = false, whileEnded = false;
    s.Select([](int v) { return v + 100; }).Subscribe([&](int v) { mapped.push_back(v); });
    s.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { filtered.push_back(v); });
    s.Take(2).Subscribe([&](int v) { taken.push_back(v); }, [&] { takeEnded = true; });
    // The 3 fails the test and ends the stream without being passed on, so the final 1, which
    // would pass, is not delivered.
    s.TakeWhile([](int v) {
         return v < 3;
     }).Subscribe([&](int v) { whileSmall.push_back(v); }, [&] { whileEnded = true; });
    // Compares only with the value just before, so the repeated 2 is dropped but the 1 at the end
    // comes through again.
    s.DistinctUntilChanged().Subscribe([&](int v) { distinct.push_back(v); });
    // Do sits before First, so its list shows how many values were still pulled from the subject:
    // one.
    s.Do([&](int v) { sideEffects.push_back(v); }).First().Subscribe([](int) {});
    for (int v : {1, 2, 2, 3, 1}) s.OnNext(v);
    EXPECT_EQ(mapped, (Ints{101, 102, 102, 103, 101}));
    EXPECT_EQ(filtered, (Ints{2, 2}));
    EXPECT_EQ(taken, (Ints{1, 2}));
    EXPECT_TRUE(takeEnded);
    EXPECT_EQ(whileSmall, (Ints{1, 2, 2}));
    EXPECT_TRUE(whileEnded);
    EXPECT_EQ(distinct, (Ints{1, 2, 3, 1}));
    EXPECT_EQ(sideEffects, (Ints{1}));  // First let go of the subject after its value
}

TEST_F(RxTest, FirstOfAPropertyTakesTheCurrentValueAndLetsGo) {
    ReactiveProperty<bool> loading(true);
    std::vector<bool> seen;
    // First is satisfied by the current value during Subscribe itself, so it has already let go
    // when the property changes to false.
    loading.First().Subscribe([&](bool v) { seen.push_back(v); });
    loading.SetValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_FALSE(loading.HasObservers());
}

TEST_F(RxTest, MergeAndSelectManyInArrivalOrder) {
    Subject<int> a, b;
    Ints merged;
    bool mergeEnded = false;
    Merge(a, b).Subscribe([&](int v) { merged.push_back(v); }, [&] { mergeEnded = true; });
    a.OnNext(1);
    b.OnNext(2);
    // One finished source does not end the merged stream; b still delivers its 3, and the end
    // comes only when b completes too.
    a.OnCompleted();
    b.OnNext(3);
    EXPECT_FALSE(mergeEnded);
    b.OnCompleted();
    EXPECT_EQ(merged, (Ints{1, 2, 3}));
    EXPECT_TRUE(mergeEnded);

    // Each request's answer, whichever answers first.
    Subject<int> requests;
    std::vector<Subject<std::string>> answers(2);
    std::vector<std::string> results;
    bool ended = false;
    // Each request number picks the answer stream to join, so 0 and 1 stay connected side by side
    // and their answers mix in arrival order.
    requests.SelectMany([&](int i) { return answers[static_cast<std::size_t>(i)].AsObservable(); })
        .Subscribe([&](const std::string& r) { results.push_back(r); }, [&] { ended = true; });
    requests.OnNext(0);
    requests.OnNext(1);
    answers[1].OnNext("second");
    answers[0].OnNext("first");
    answers[1].OnNext("second again");
    // The joined stream ends only after the requests and both answer streams have completed, in
    // this order: requests, answer 0, answer 1.
    requests.OnCompleted();
    answers[0].OnCompleted();
    EXPECT_FALSE(ended);
    answers[1].OnCompleted();
    EXPECT_EQ(results, (std::vector<std::string>{"second", "first", "second again"}));
    EXPECT_TRUE(ended);
}

TEST_F(RxTest, SwitchDropsTheOldInnerStream) {
    Subject<int> picks;
    Subject<std::string> slow, fast;
    std::vector<std::string> shown;
    // Select produces a stream of streams, and Switch listens only to the newest one. Picking 1
    // unsubscribes from slow, so "stale" has no listener.
    picks.Select([&](int i) { return i == 0 ? slow.AsObservable() : fast.AsObservable(); })
        .Switch()
        .Subscribe([&](const std::string& s) { shown.push_back(s); });
    picks.OnNext(0);
    slow.OnNext("a");
    picks.OnNext(1);
    EXPECT_FALSE(slow.HasObservers());
    slow.OnNext("stale");
    fast.OnNext("b");
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RxTest, CatchIgnoreTurnsAFailureIntoTheEnd) {
    Subject<int> s;
    std::string caught;
    bool ended = false;
    s.Select([](int v) {
         if (v < 0) throw std::runtime_error("negative");
         return v;
     })
        .CatchIgnore([&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                caught = x.what();
            }
        })
        .Subscribe([](int) {}, [&] { ended = true; });
    s.OnNext(-1);
    EXPECT_EQ(caught, "negative");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(s.HasObservers());
}

TEST_F(RxTest, ColdStreamRunsItsSideEffectPerSubscriber) {
    int opened = 0;
    // The body runs once for each Subscribe and not at creation, so opened is still 0 until the
    // first subscriber; the two subscribers then get 1 and 2.
    auto open = Create<int>([&](const Observer<int>& o) {
        ++opened;
        o.OnNext(opened);
        o.OnCompleted();
    });
    EXPECT_EQ(opened, 0);
    Ints seen;
    open.Subscribe([&](int v) { seen.push_back(v); });
    open.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (Ints{1, 2}));
    Return(7).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen.back(), 7);
}

TEST_F(RxTest, CollectionAnnouncesAddsRemovesAndCountButClearRemovesNothing) {
    ReactiveCollection<std::string> users;
    std::vector<std::string> log;
    users.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        log.push_back("add " + e.Value + "@" + std::to_string(e.Index));
    });
    users.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        log.push_back("remove " + e.Value + "@" + std::to_string(e.Index));
    });
    // The argument true asks for the current count on subscribing, which is the leading "count 0".
    users.ObserveCountChanged(true).Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });
    users.Add("ann");
    users.Add("bob");
    EXPECT_TRUE(users.Remove("ann"));
    // Removing something that is not there returns false and announces nothing.
    EXPECT_FALSE(users.Remove("nobody"));
    // Clear announces only the new count. The second call finds the collection empty already, the
    // count does not change, and nothing is logged.
    users.Clear();
    users.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"count 0", "add ann@0", "count 1", "add bob@1", "count 2",
                                             "remove ann@0", "count 1", "count 0"}));
    EXPECT_THROW(users.RemoveAt(0), std::out_of_range);
}

TEST_F(RxTest, ThrottlePassesTheLastOfABurstAfterAQuietSpell) {
    Subject<std::string> typed;
    std::vector<std::string> searched;
    typed.Throttle(0.2).Subscribe([&](const std::string& s) { searched.push_back(s); });

    typed.OnNext("h");
    scene.Step(0.1f);
    typed.OnNext("he");
    scene.Step(0.1f);
    typed.OnNext("hel");  // each keystroke restarts the wait
    // 0.3 seconds have passed in all, but only 0.1 since "hel", so the 0.2 second wait is still
    // open. The next step completes it.
    scene.Step(0.1f);
    EXPECT_TRUE(searched.empty());
    scene.Step(0.1f);
    EXPECT_EQ(searched, (std::vector<std::string>{"hel"}));

    typed.OnNext("x");
    typed.OnNext("xy");
    // Five steps are more than the wait needs, which also shows that "xy" is sent once and not
    // repeated, and that "x" was replaced.
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    EXPECT_EQ(searched, (std::vector<std::string>{"hel", "xy"}));

    typed.OnNext("z");
    typed.OnCompleted();  // the end passes the waiting value at once
    EXPECT_EQ(searched.back(), "z");
}

TEST_F(RxTest, IntervalWithTakeTwentyGivesExactlyTwentyTicks) {
    std::vector<long long> ticks;
    bool ended = false;
    // Ticks are numbered from 0, so twenty of them end at 19.
    Interval(0.5).Take(20).Subscribe([&](long long n) { ticks.push_back(n); }, [&] { ended = true; });
    scene.Step(0.4f);
    EXPECT_TRUE(ticks.empty());
    // Forty steps of 0.3 after the first 0.4 make 12.4 seconds. The twentieth tick is due at 10,
    // so Take, not the lack of time, stops the count.
    for (int i = 0; i < 40; ++i) scene.Step(0.3f);
    ASSERT_EQ(ticks.size(), 20u);
    EXPECT_EQ(ticks.front(), 0);
    EXPECT_EQ(ticks.back(), 19);
    EXPECT_TRUE(ended);
}

TEST_F(RxTest, TimersOnScaledAndRealTime) {
    int scaled = 0, real = 0, early = 0;
    Timer(1.0).Subscribe([&] { ++scaled; });
    Timer(1.0, true).Subscribe([&] { ++real; });
    Disposable cancelled = Timer(0.5).Subscribe([&] { ++early; });
    scene.Step(0.25f);
    cancelled.Dispose();  // disposed before it fires: sends nothing
    Time::SetTimeScale(0);
    // Real time reaches 0.25 + 1.25 = 1.5 seconds and fires the real timer, while scaled time
    // stays at 0.25. The three steps after the scale returns bring it to exactly 1.0; quarters
    // have no rounding error in binary, so the limit is met.
    for (int i = 0; i < 5; ++i) scene.Step(0.25f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
    for (int i = 0; i < 3; ++i) scene.Step(0.25f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(early, 0);

    // Zero seconds waits for the next frame; EveryUpdate ticks once a frame from then on.
    int zero = 0;
    // Starts at -1 because the first tick is number 0. Two steps give ticks 0 and 1.
    long long frames = -1;
    Timer(0).Subscribe([&] { ++zero; });
    Disposable every = EveryUpdate().Subscribe([&](long long n) { frames = n; });
    EXPECT_EQ(zero, 0);
    scene.Step(0.01f);
    scene.Step(0.01f);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(frames, 1);
    // The stream has no end of its own and its handler refers to a local variable, so it is ended
    // before the function returns.
    every.Dispose();
}

TEST_F(RxTest, TimerHandlerErrorIsLoggedAndOtherTimersStillFire) {
    std::vector<std::string> errors;
    LogHook previous = SetErrorLogHook([&](std::string_view m) { errors.emplace_back(m); });
    int fired = 0;
    // No caller sent this value, so there is nobody to throw back to. The error goes to the log,
    // and the second timer, due at the same moment, still fires.
    Timer(0.1).Subscribe([] { throw std::runtime_error("boom"); });
    Timer(0.1).Subscribe([&] { ++fired; });
    scene.Step(0.2f);
    // Restored before the checks because the hook refers to the local list and a failing ASSERT_EQ
    // returns from the function.
    SetErrorLogHook(previous);
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

// The log is kept as a pointer in the coroutine frame and must outlive the routine; the name is
// taken by value for the same reason.
Routine Wait(double seconds, std::vector<std::string>* log, std::string name) {
    co_await Seconds(seconds);
    log->push_back(name);
}

TEST_F(RxTest, RoutinesAsAStreamOneAfterAnother) {
    std::vector<std::string> log;
    bool ended = false;
    // Functions that make routines are passed, not running routines. The second wait begins only
    // after the first has finished, and each finished routine sends one value, so "value" follows
    // each name. The end comes after the last.
    FromRoutines({[&] { return Wait(0.1, &log, "download"); }, [&] { return Wait(0.1, &log, "wait"); }})
        .Subscribe([&] { log.push_back("value"); }, [&] { ended = true; });
    for (int i = 0; i < 4; ++i) scene.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"download", "value", "wait", "value"}));
    EXPECT_TRUE(ended);

    // Ending the subscription stops the routine that runs.
    log.clear();
    Disposable d =
        FromRoutine([&] { return Wait(0.1, &log, "never"); }).Subscribe([&] { log.push_back("value"); });
    d.Dispose();
    // 0.3 seconds would be enough for the 0.1 wait to end, so an empty log shows that the routine
    // was stopped and that no value was sent.
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
