#pragma once
// Resumable tasks for multi-step flows (page changes, downloads): eager coroutines that await delays,
// frames, predicates or other tasks, each with an optional cancellation token, and always continue on
// the main thread from the frame loop. A cancelled wait throws OperationCanceledException into the task.
//
//     Task<int> CountDown(CancellationToken cancel) {
//         co_await Delay(1.0, cancel);
//         co_return 3;
//     }

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    bool IsCancellationRequested() const { return _flag && *_flag; }
    bool CanBeCanceled() const { return _flag != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<bool> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<bool> _flag;
};

class CancellationTokenSource {
public:
    CancellationToken Token() const { return CancellationToken(_flag); }
    void Cancel() { *_flag = true; }
    bool IsCancellationRequested() const { return *_flag; }

private:
    std::shared_ptr<bool> _flag = std::make_shared<bool>(false);
};

namespace detail {

struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Owns a suspended task frame while the scheduler holds it, so a frame that is never resumed (the scene
// went away) is still destroyed.
class SuspendedFrame {
public:
    explicit SuspendedFrame(std::coroutine_handle<> h) : _handle(h) {}
    SuspendedFrame(const SuspendedFrame&) = delete;
    SuspendedFrame& operator=(const SuspendedFrame&) = delete;
    ~SuspendedFrame() {
        if (_handle) _handle.destroy();
    }
    void Resume() { std::exchange(_handle, nullptr).resume(); }

private:
    std::coroutine_handle<> _handle;
};

// Suspends the task until `ready` holds (polled once a frame from the next frame on) or `cancel` fires.
struct FrameAwaiter {
    std::function<bool()> ready;
    CancellationToken cancel;

    bool await_ready() const { return cancel.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h) {
        Scene* scene = Scene::Current();
        if (!scene) throw std::logic_error("A task waits with no scene running");
        auto frame = std::make_shared<SuspendedFrame>(h);
        scene->ScheduleCallback([r = ready, c = cancel] { return c.IsCancellationRequested() || !r || r(); },
                                [frame] { frame->Resume(); });
    }
    void await_resume() const { cancel.ThrowIfCancellationRequested(); }
};

template <class T, class Derived>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<Derived> h) noexcept {
                auto state = h.promise().state;
                state->done = true;
                auto next = std::exchange(state->continuation, nullptr);
                h.destroy();
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        return Final{};
    }
    void unhandled_exception() { state->error = std::current_exception(); }

    ~TaskPromiseBase() {
        // Destroyed before finishing (the scene went away): whoever awaited it can never go on.
        if (!state->done) {
            if (auto c = std::exchange(state->continuation, nullptr)) c.destroy();
        }
    }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase<T, promise_type> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error; }
    bool IsCanceled() const;
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }
    // The value; rethrows the task's error. Only after completion.
    const T& Result() const {
        if (_state->error) std::rethrow_exception(_state->error);
        return *_state->value;
    }
    // Lets the task run on without anyone waiting for it.
    void Forget() {}

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) { _state->continuation = h; }
    T await_resume() const {
        if (_state->error) std::rethrow_exception(_state->error);
        return std::move(*_state->value);
    }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void, promise_type> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(_state->error);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }
    void Forget() {}

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) { _state->continuation = h; }
    void await_resume() const {
        if (_state->error) std::rethrow_exception(_state->error);
    }

private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::TaskState<void>> _state;
};

template <class T>
bool Task<T>::IsCanceled() const {
    if (!IsFaulted()) return false;
    try {
        std::rethrow_exception(_state->error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Scaled seconds, or real seconds with `unscaled`.
inline detail::FrameAwaiter Delay(double seconds, CancellationToken cancel = {}, bool unscaled = false) {
    double start = unscaled ? Time::unscaledTime() : Time::time();
    return {[=] { return (unscaled ? Time::unscaledTime() : Time::time()) - start >= seconds; },
            std::move(cancel)};
}
inline detail::FrameAwaiter NextFrameAsync(CancellationToken cancel = {}) {
    return {nullptr, std::move(cancel)};
}
inline detail::FrameAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken cancel = {}) {
    return {std::move(predicate), std::move(cancel)};
}

}  // namespace engine
