#pragma once
// Handles that end something once: a subscription, a timer, a group of them. Every kind here is a shared
// handle (copies end the same thing) and ends nothing by being dropped; ending is always explicit, through
// Dispose or a lifetime binding (AddTo). Main thread only.

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace engine::rx {

class CompositeDisposable;

namespace detail {
struct DisposableState {
    std::function<void()> action;
    bool disposed = false;
};
}  // namespace detail

// One piece of work that ends something, run at most once.
class Disposable {
public:
    // An empty handle: already ended, disposing it does nothing.
    Disposable() = default;

    static Disposable Create(std::function<void()> action);
    static Disposable Empty() { return {}; }

    void Dispose() const;
    bool IsDisposed() const { return !_state || _state->disposed; }

    // Disposed when `owner` (a component or a scene object) is destroyed; at once when it is gone already.
    // A handle disposed earlier lets go of the owner.
    const Disposable& AddTo(Object* owner) const;
    const Disposable& AddTo(const CompositeDisposable& group) const;

    bool operator==(const Disposable& other) const { return _state == other._state; }

    // Runs `extra` after the action when this is disposed (at once when it is disposed already).
    void Then(std::function<void()> extra) const;

private:
    friend class CompositeDisposable;
    explicit Disposable(std::shared_ptr<detail::DisposableState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::DisposableState> _state;
};

// Holds one disposable that arrives later (an operator's upstream subscription); disposing before it is set
// disposes it as it arrives.
class SingleAssignmentDisposable {
public:
    SingleAssignmentDisposable();

    // Throws std::logic_error when set twice.
    void Set(Disposable disposable) const;
    void Dispose() const;
    bool IsDisposed() const;
    operator Disposable() const;  // NOLINT(google-explicit-constructor)

private:
    struct State {
        Disposable current;
        bool assigned = false;
        bool disposed = false;
    };
    std::shared_ptr<State> _state;
};

// Holds the latest of a series: setting a new one disposes the one before; after Dispose every new one is
// disposed as it is set.
class SerialDisposable {
public:
    SerialDisposable();

    void Set(Disposable disposable) const;
    Disposable Current() const;
    void Dispose() const;
    bool IsDisposed() const;
    operator Disposable() const;  // NOLINT(google-explicit-constructor)

private:
    struct State {
        Disposable current;
        bool disposed = false;
    };
    std::shared_ptr<State> _state;
};

// A group disposed together, the usual owner of a view model's subscriptions. Members disposed on their own
// leave the group; after Dispose every member added is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable();

    void Add(Disposable disposable) const;
    // Disposes and forgets one member; false when it is not in the group.
    bool Remove(const Disposable& disposable) const;
    // Disposes every member and stays usable.
    void Clear() const;
    // Disposes every member and every later one.
    void Dispose() const;
    bool IsDisposed() const;
    std::size_t Count() const;
    operator Disposable() const;  // NOLINT(google-explicit-constructor)

private:
    struct State {
        std::vector<Disposable> members;
        bool disposed = false;
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine::rx
