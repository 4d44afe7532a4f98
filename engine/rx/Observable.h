#pragma once
// Streams of values over time (clicks, answers, property changes, timers) and the operators the game
// chains on them:
//
//     button.OnClickAsObservable()
//         .Throttle(0.2)
//         .Select([](Unit) { return 1; })
//         .Subscribe([this](int n) { Add(n); })
//         .AddTo(this);  // ends when this component is destroyed
//
// An Observable is a cheap shared description; each Subscribe starts its own run (a cold stream runs its
// side effect then) and returns the Disposable that ends it. A stream that ends (completes or fails)
// disposes its subscription by itself. Everything is synchronous on the main thread: a value reaches every
// subscriber inside the emitting call, and an exception thrown by a subscriber's handler goes back out
// through that call to the code that emitted. A failure inside an operator's own function (a selector, a
// predicate) becomes the stream's failure; a subscriber without a failure handler rethrows it to the
// emitter as well.

#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/FrameClock.h"
#include "engine/rx/Observer.h"

namespace engine::rx {

template <class T>
class Observable;

namespace detail {
template <class X>
struct IsObservable : std::false_type {};
template <class U>
struct IsObservable<Observable<U>> : std::true_type {};

// The value type of an Observable, or of a type derived from one (a Subject, a property).
template <class U>
U ObservableValueOf(const Observable<U>*);
template <class X>
using ObservableValue = decltype(ObservableValueOf(static_cast<const std::decay_t<X>*>(nullptr)));
}  // namespace detail

template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFn = std::function<Disposable(const Observer<T>&)>;

    // A stream that never emits anything.
    Observable() = default;
    explicit Observable(SubscribeFn subscribe)
        : _subscribe(subscribe ? std::make_shared<const SubscribeFn>(std::move(subscribe)) : nullptr) {}

    Disposable Subscribe(const Observer<T>& observer) const {
        if (!_subscribe) return {};
        auto cut = std::make_shared<bool>(false);
        SingleAssignmentDisposable upstream;
        Disposable subscription = Disposable::Create([cut, upstream] {
            *cut = true;
            upstream.Dispose();
        });
        Observer<T> guarded(
            [observer, cut](const T& value) {
                if (!*cut) observer.OnNext(value);
            },
            [observer, subscription](std::exception_ptr error) {
                subscription.Dispose();
                observer.OnError(error);
            },
            [observer, subscription] {
                subscription.Dispose();
                observer.OnCompleted();
            });
        Disposable run;
        try {
            run = (*_subscribe)(guarded);
        } catch (...) {
            guarded.OnError(std::current_exception());
        }
        upstream.Set(std::move(run));
        return subscription;
    }

    // The handler takes the value or nothing; an optional second handler takes the failure
    // (std::exception_ptr) or the end (no argument); Subject and other observers are accepted as well.
    template <class OnNext>
    requires(!std::is_same_v<std::decay_t<OnNext>, Observer<T>>) Disposable Subscribe(OnNext&& onNext)
    const {
        if constexpr (std::is_convertible_v<OnNext, Observer<T>>) {
            return Subscribe(static_cast<Observer<T>>(onNext));
        } else {
            return Subscribe(Observer<T>(detail::NextHandler<T>(std::forward<OnNext>(onNext))));
        }
    }
    template <class OnNext, class Second>
    Disposable Subscribe(OnNext&& onNext, Second&& second) const {
        if constexpr (std::is_invocable_v<Second, std::exception_ptr>) {
            return Subscribe(Observer<T>(detail::NextHandler<T>(std::forward<OnNext>(onNext)),
                                         std::forward<Second>(second)));
        } else {
            static_assert(std::is_invocable_v<Second>, "the second handler takes the failure or nothing");
            return Subscribe(Observer<T>(detail::NextHandler<T>(std::forward<OnNext>(onNext)), {},
                                         std::forward<Second>(second)));
        }
    }
    template <class OnNext, class OnError, class OnCompleted>
    Disposable Subscribe(OnNext&& onNext, OnError&& onError, OnCompleted&& onCompleted) const {
        return Subscribe(Observer<T>(detail::NextHandler<T>(std::forward<OnNext>(onNext)),
                                     std::forward<OnError>(onError), std::forward<OnCompleted>(onCompleted)));
    }

    // Each value mapped through `selector`.
    template <class F>
    auto Select(F selector) const {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        static_assert(!std::is_void_v<U>, "a selector returns the new value");
        return Lift<U>([selector](const Observer<U>& down) {
            return Observer<T>(
                [down, selector](const T& value) mutable {
                    std::optional<U> mapped;
                    try {
                        mapped.emplace(selector(value));
                    } catch (...) {
                        down.OnError(std::current_exception());
                        return;
                    }
                    down.OnNext(*mapped);
                },
                [down](std::exception_ptr e) { down.OnError(e); }, [down] { down.OnCompleted(); });
        });
    }

    // The values for which `predicate` holds.
    template <class F>
    Observable<T> Where(F predicate) const {
        return Lift<T>([predicate](const Observer<T>& down) {
            return Observer<T>(
                [down, predicate](const T& value) mutable {
                    bool pass = false;
                    try {
                        pass = predicate(value);
                    } catch (...) {
                        down.OnError(std::current_exception());
                        return;
                    }
                    if (pass) down.OnNext(value);
                },
                [down](std::exception_ptr e) { down.OnError(e); }, [down] { down.OnCompleted(); });
        });
    }

    // The first `count` values, then the end (at once for a count of 0 or less).
    Observable<T> Take(int count) const {
        auto source = *this;
        return Observable<T>([source, count](const Observer<T>& down) -> Disposable {
            if (count <= 0) {
                down.OnCompleted();
                return {};
            }
            auto left = std::make_shared<int>(count);
            return source.Subscribe(Observer<T>(
                [down, left](const T& value) {
                    if (*left <= 0) return;
                    bool last = --*left == 0;
                    down.OnNext(value);
                    if (last) down.OnCompleted();
                },
                [down](std::exception_ptr e) { down.OnError(e); }, [down] { down.OnCompleted(); }));
        });
    }

    // The first value, then the end. A stream that ends without a value ends this one the same way.
    Observable<T> First() const { return Take(1); }
    template <class F>
    Observable<T> First(F predicate) const {
        return Where(std::move(predicate)).Take(1);
    }

    // The values up to the first for which `predicate` fails; that one ends the stream.
    template <class F>
    Observable<T> TakeWhile(F predicate) const {
        return Lift<T>([predicate](const Observer<T>& down) {
            return Observer<T>(
                [down, predicate](const T& value) mutable {
                    bool pass = false;
                    try {
                        pass = predicate(value);
                    } catch (...) {
                        down.OnError(std::current_exception());
                        return;
                    }
                    if (pass) {
                        down.OnNext(value);
                    } else {
                        down.OnCompleted();
                    }
                },
                [down](std::exception_ptr e) { down.OnError(e); }, [down] { down.OnCompleted(); });
        });
    }

    // The values of both streams as they come; ends when both have ended, fails with the first failure.
    Observable<T> Merge(const Observable<T>& other) const { return MergeAll({*this, other}); }

    static Observable<T> MergeAll(std::vector<Observable<T>> sources) {
        return Observable<T>([sources](const Observer<T>& down) -> Disposable {
            if (sources.empty()) {
                down.OnCompleted();
                return {};
            }
            CompositeDisposable group;
            auto active = std::make_shared<std::size_t>(sources.size());
            for (const auto& source : sources) {
                if (down.IsStopped()) break;
                group.Add(source.Subscribe(Observer<T>([down](const T& value) { down.OnNext(value); },
                                                       [down](std::exception_ptr e) { down.OnError(e); },
                                                       [down, active] {
                                                           if (--*active == 0) down.OnCompleted();
                                                       })));
            }
            return group;
        });
    }

    // Each value's inner stream (`selector` returns an Observable), all of them merged in the order their
    // values arrive; ends when this stream and every inner stream have ended.
    template <class F>
    auto SelectMany(F selector) const {
        using Inner = std::decay_t<std::invoke_result_t<F&, const T&>>;
        static_assert(detail::IsObservable<Inner>::value, "SelectMany's selector returns an Observable");
        using U = typename Inner::ValueType;
        auto source = *this;
        return Observable<U>([source, selector](const Observer<U>& down) -> Disposable {
            CompositeDisposable group;
            auto active = std::make_shared<int>(1);  // this stream counts as one
            auto ended = [down, active] {
                if (--*active == 0) down.OnCompleted();
            };
            group.Add(source.Subscribe(Observer<T>(
                [down, selector, group, active, ended](const T& value) mutable {
                    std::optional<Inner> inner;
                    try {
                        inner.emplace(selector(value));
                    } catch (...) {
                        down.OnError(std::current_exception());
                        return;
                    }
                    ++*active;
                    group.Add(inner->Subscribe(Observer<U>([down](const U& u) { down.OnNext(u); },
                                                           [down](std::exception_ptr e) { down.OnError(e); },
                                                           ended)));
                },
                [down](std::exception_ptr e) { down.OnError(e); }, ended)));
            return group;
        });
    }

    // For a stream of streams: the values of the newest inner stream only; a new inner stream ends the
    // subscription to the one before. Ends when this stream and the newest inner stream have ended.
    template <class X = T>
    requires detail::IsObservable<X>::value auto Switch() const {
        using U = typename X::ValueType;
        auto source = *this;
        return Observable<U>([source](const Observer<U>& down) -> Disposable {
            struct State {
                unsigned long long latest = 0;
                bool hasInner = false;
                bool outerEnded = false;
            };
            auto state = std::make_shared<State>();
            SerialDisposable current;
            CompositeDisposable group;
            group.Add(current);
            group.Add(source.Subscribe(Observer<X>(
                [down, state, current](const X& inner) {
                    unsigned long long id = ++state->latest;
                    state->hasInner = true;
                    current.Set({});  // the old one stops before the new one can emit
                    current.Set(inner.Subscribe(Observer<U>(
                        [down, state, id](const U& u) {
                            if (state->latest == id) down.OnNext(u);
                        },
                        [down, state, id](std::exception_ptr e) {
                            if (state->latest == id) down.OnError(e);
                        },
                        [down, state, id] {
                            if (state->latest != id) return;
                            state->hasInner = false;
                            if (state->outerEnded) down.OnCompleted();
                        })));
                },
                [down](std::exception_ptr e) { down.OnError(e); },
                [down, state] {
                    state->outerEnded = true;
                    if (!state->hasInner) down.OnCompleted();
                })));
            return group;
        });
    }

    // Drops a value equal to the one passed just before it.
    Observable<T> DistinctUntilChanged() const {
        return Lift<T>([](const Observer<T>& down) {
            auto last = std::make_shared<std::optional<T>>();
            return Observer<T>(
                [down, last](const T& value) {
                    if (*last && **last == value) return;
                    *last = value;
                    down.OnNext(value);
                },
                [down](std::exception_ptr e) { down.OnError(e); }, [down] { down.OnCompleted(); });
        });
    }

    // Runs `action` on each value before passing it on.
    template <class F>
    Observable<T> Do(F action) const {
        return Lift<T>([action](const Observer<T>& down) {
            auto handler = detail::NextHandler<T>(action);
            return Observer<T>(
                [down, handler](const T& value) {
                    try {
                        handler(value);
                    } catch (...) {
                        down.OnError(std::current_exception());
                        return;
                    }
                    down.OnNext(value);
                },
                [down](std::exception_ptr e) { down.OnError(e); }, [down] { down.OnCompleted(); });
        });
    }

    // A failure becomes the end of the stream, after `onError` (when given) has seen it.
    Observable<T> CatchIgnore(std::function<void(std::exception_ptr)> onError = {}) const {
        return Lift<T>([onError](const Observer<T>& down) {
            return Observer<T>([down](const T& value) { down.OnNext(value); },
                               [down, onError](std::exception_ptr e) {
                                   if (onError) onError(e);
                                   down.OnCompleted();
                               },
                               [down] { down.OnCompleted(); });
        });
    }

    // Debounce: a value is passed on once `seconds` have gone by without a newer one; the end passes a
    // waiting value on at once. Counted on the frame clock, scaled unless `ignoreTimeScale`.
    Observable<T> Throttle(double seconds, bool ignoreTimeScale = false) const {
        auto source = *this;
        return Observable<T>([source, seconds, ignoreTimeScale](const Observer<T>& down) -> Disposable {
            struct State {
                std::optional<T> waiting;
                double due = 0;
            };
            auto state = std::make_shared<State>();
            CompositeDisposable group;
            group.Add(detail::EveryFrame([down, state, ignoreTimeScale] {
                if (state->waiting && detail::Now(ignoreTimeScale) + detail::kTimeSlack >= state->due) {
                    T value = std::move(*state->waiting);
                    state->waiting.reset();
                    down.OnNext(value);
                }
                return true;
            }));
            group.Add(source.Subscribe(Observer<T>(
                [state, seconds, ignoreTimeScale](const T& value) {
                    state->waiting = value;
                    state->due = detail::Now(ignoreTimeScale) + seconds;
                },
                [down, state](std::exception_ptr e) {
                    state->waiting.reset();
                    down.OnError(e);
                },
                [down, state] {
                    if (state->waiting) {
                        T value = std::move(*state->waiting);
                        state->waiting.reset();
                        down.OnNext(value);
                    }
                    down.OnCompleted();
                })));
            return group;
        });
    }

    // Every value as a Unit, to merge streams of different kinds.
    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

private:
    // An operator that turns each subscriber into an observer of this stream.
    template <class U, class MakeObserver>
    Observable<U> Lift(MakeObserver make) const {
        auto source = *this;
        return Observable<U>(
            [source, make](const Observer<U>& down) { return source.Subscribe(make(down)); });
    }

    std::shared_ptr<const SubscribeFn> _subscribe;
};

// A cold stream: `subscribe` runs for each subscriber, may emit to it at once or later, and returns the
// Disposable that ends its work (or nothing, when there is nothing to end).
template <class T, class F>
Observable<T> Create(F subscribe) {
    return Observable<T>([subscribe](const Observer<T>& observer) mutable -> Disposable {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const Observer<T>&>>) {
            subscribe(observer);
            return {};
        } else {
            return subscribe(observer);
        }
    });
}

// A stream made by `factory` anew for each subscriber.
template <class F>
auto Defer(F factory) {
    using Made = std::decay_t<std::invoke_result_t<F&>>;
    using T = detail::ObservableValue<Made>;
    return Observable<T>([factory](const Observer<T>& observer) mutable {
        Observable<T> made = factory();
        return made.Subscribe(observer);
    });
}

// One value, then the end, at subscription.
template <class T>
Observable<std::decay_t<T>> Return(T value) {
    using V = std::decay_t<T>;
    return Observable<V>([value](const Observer<V>& observer) -> Disposable {
        observer.OnNext(value);
        observer.OnCompleted();
        return {};
    });
}

template <class T>
Observable<T> Empty() {
    return Observable<T>([](const Observer<T>& observer) -> Disposable {
        observer.OnCompleted();
        return {};
    });
}

template <class T>
Observable<T> Never() {
    return Observable<T>();
}

template <class T>
Observable<T> Throw(std::exception_ptr error) {
    return Observable<T>([error](const Observer<T>& observer) -> Disposable {
        observer.OnError(error);
        return {};
    });
}

// The values of every stream as they come (see Observable::Merge).
template <class First, class... Rest>
auto Merge(const First& first, const Rest&... rest) {
    using T = detail::ObservableValue<First>;
    return Observable<T>::MergeAll({Observable<T>(first), Observable<T>(rest)...});
}

}  // namespace engine::rx
