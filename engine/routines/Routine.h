#pragma once
// Frame-stepped routines on C++20 coroutines. A routine is written as a coroutine returning `Routine`
// that co_awaits waits (NextFrame(), Seconds(s), RealSeconds(s), FixedStep(), EndOfFrame(), Until(pred))
// or another Routine, and may co_yield values that whoever runs it can read afterwards.
//
//     Routine Blink(Ref<Image> image) {
//         for (int i = 0; i < 3; ++i) {
//             co_await Seconds(0.2f);
//             if (!image) co_return;
//         }
//     }
//     RoutineHandle h = component->StartRoutine(Blink(image));
//
// A started routine runs at once up to its first wait. It is owned by the component that started it and
// stops when that component is disabled or destroyed. An error thrown inside a routine ends that routine
// only: it is reported through engine::LogError and handed to the routine awaiting it (co_await of a
// Routine gives its std::exception_ptr), which then goes on as if the failed one had ended.

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Scene;
class Component;
class Routine;
struct RoutineState;

// What a routine waits for before its next step.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until, Routine };
    Wait(Kind k = Kind::NextFrame, double s = 0, std::function<bool()> u = {},
         std::shared_ptr<RoutineState> r = {})
        : kind(k), seconds(s), until(std::move(u)), routine(std::move(r)) {}

    Kind kind;
    double seconds;
    std::function<bool()> until;            // Until: polled once a frame, resumes when true
    std::shared_ptr<RoutineState> routine;  // Routine: started at once and awaited
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
// Scaled time (stops while the time scale is 0).
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
// Unscaled time.
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait Until(std::function<bool()> predicate) {
    return {Wait::Kind::Until, 0, std::move(predicate)};
}
// While the predicate holds.
inline Wait While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> handle;
    Scene* scene = nullptr;
    Component* owner = nullptr;  // cleared when the owner lets go; the owner stops it before going away
    bool started = false;
    bool done = false;
    bool stopped = false;
    bool running = false;
    bool stepped = false;  // driven by a RoutineStepper instead of the scheduler
    std::exception_ptr error;
    std::any lastValue;
    Wait pending;                         // stepped mode: the wait the last step ended on
    std::shared_ptr<RoutineState> child;  // the routine this one awaits
    std::weak_ptr<RoutineState> parent;   // the routine awaiting this one
    // Scheduling, filled by Scene::Schedule.
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    double wakeAt = 0;
    long long scheduledFrame = 0;
    std::function<bool()> until;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    // Runs the routine to its next wait or its end.
    void Resume();
    void Stop();
    bool Finished() const { return done || stopped; }
    // Called by the awaiters: registers the wait; false when the routine may go on at once.
    bool Suspend(Wait wait);

private:
    void Finish();
    void LetGo();  // resumes the awaiting routine and leaves the owner's list
    void DestroyFrame();
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }

        struct WaitAwaiter {
            RoutineState* state;
            Wait wait;
            std::shared_ptr<RoutineState> awaited;  // kept for await_resume
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<>) { return state->Suspend(std::move(wait)); }
            std::exception_ptr await_resume() const noexcept { return awaited ? awaited->error : nullptr; }
        };

        WaitAwaiter await_transform(Wait wait) {
            auto awaited = wait.routine;
            return {state, std::move(wait), std::move(awaited)};
        }
        WaitAwaiter await_transform(Routine&& routine);
        WaitAwaiter await_transform(const class RoutineHandle& handle);

        // A yielded value is kept as the routine's last value; the routine then waits one frame.
        template <class T>
        WaitAwaiter yield_value(T&& value) {
            state->lastValue = std::forward<T>(value);
            return {state, NextFrame(), nullptr};
        }
    };

    Routine() = default;
    explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;

    bool valid() const { return _state != nullptr; }
    std::shared_ptr<RoutineState> TakeState() { return std::move(_state); }

private:
    std::shared_ptr<RoutineState> _state;
};

// A started routine. Keeps its outcome readable after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    bool IsRunning() const { return _state && !_state->Finished(); }
    bool IsDone() const { return _state && _state->done; }
    void Stop() const {
        if (_state) _state->Stop();
    }
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }
    const std::any& LastValue() const;
    const std::shared_ptr<RoutineState>& state() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
};

// Drives a routine one step at a time, the way a guard runs another routine: each MoveNext runs it to its
// next wait, which the driver then awaits itself (co_await stepper.Current()). Errors are kept, not reported.
class RoutineStepper {
public:
    explicit RoutineStepper(Routine routine);
    RoutineStepper(RoutineStepper&&) noexcept = default;
    ~RoutineStepper();

    // False once the routine has ended, failed or been stopped.
    bool MoveNext();
    Wait Current() const;
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }
    const std::any& LastValue() const;
    // Ends the routine now, running the destructors of its locals.
    void Release();

private:
    std::shared_ptr<RoutineState> _state;
};

}  // namespace engine
