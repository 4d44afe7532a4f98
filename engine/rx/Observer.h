#pragma once
// The receiving end of a stream: what to do with each value, with a failure and with the end. An observer
// is a shared handle; once it has seen an end, or been stopped, it ignores everything that follows.

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Unit.h"

namespace engine::rx {

template <class T>
class Observer {
public:
    using OnNextFn = std::function<void(const T&)>;
    using OnErrorFn = std::function<void(std::exception_ptr)>;
    using OnCompletedFn = std::function<void()>;

    // An observer that ignores values and the end, and rethrows a failure to whoever reported it.
    Observer() : Observer(OnNextFn()) {}
    explicit Observer(OnNextFn onNext, OnErrorFn onError = {}, OnCompletedFn onCompleted = {})
        : _state(std::make_shared<State>()) {
        _state->onNext = std::move(onNext);
        _state->onError = std::move(onError);
        _state->onCompleted = std::move(onCompleted);
    }

    // A handler's exception goes back to whoever emitted the value.
    void OnNext(const T& value) const {
        auto state = _state;  // the handler may end the subscription that holds this observer
        if (!state->stopped && state->onNext) state->onNext(value);
    }
    // Without a failure handler the failure is rethrown to whoever reported it.
    void OnError(std::exception_ptr error) const {
        auto state = _state;
        if (state->stopped) return;
        state->stopped = true;
        if (state->onError) {
            state->onError(error);
        } else {
            std::rethrow_exception(error);
        }
    }
    void OnCompleted() const {
        auto state = _state;
        if (state->stopped) return;
        state->stopped = true;
        if (state->onCompleted) state->onCompleted();
    }

    // Nothing more reaches the handlers.
    void Stop() const { _state->stopped = true; }
    bool IsStopped() const { return _state->stopped; }

private:
    struct State {
        OnNextFn onNext;
        OnErrorFn onError;
        OnCompletedFn onCompleted;
        bool stopped = false;
    };
    std::shared_ptr<State> _state;
};

namespace detail {
// Lets a value handler be written with or without its argument: [](const T& v) {...} or [] {...}.
template <class T, class F>
typename Observer<T>::OnNextFn NextHandler(F&& f) {
    if constexpr (std::is_invocable_v<F, const T&>) {
        return typename Observer<T>::OnNextFn(std::forward<F>(f));
    } else {
        static_assert(std::is_invocable_v<F>, "a value handler takes the value or nothing");
        return [g = std::forward<F>(f)](const T&) mutable { g(); };
    }
}
}  // namespace detail

}  // namespace engine::rx
