/*
 * Gives each handle a shared state whose flag is set before its action runs, so repeated or nested
 * calls end nothing twice. Then appends work to that action; AddTo and CompositeDisposable::Add
 * use it to undo their own registration when a handle ends early. The single, serial and composite
 * kinds become a plain Disposable through an action that holds a copy of them.
 */
#include "engine/rx/Disposable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Object.h"

namespace engine::rx {

Disposable Disposable::Create(std::function<void()> action) {
    auto state = std::make_shared<detail::DisposableState>();
    state->action = std::move(action);
    return Disposable(std::move(state));
}

void Disposable::Dispose() const {
    auto state = _state;  // the action may drop the last other handle
    if (!state || state->disposed) return;
    // Set before the action runs, so a nested Dispose returns and a nested Then runs its extra at
    // once.
    state->disposed = true;
    auto action = std::move(state->action);
    state->action = nullptr;
    if (action) action();
}

void Disposable::Then(std::function<void()> extra) const {
    if (!extra) return;
    if (IsDisposed()) {
        extra();
        return;
    }
    // The capture takes the old action out before the new lambda replaces it, so the order holds:
    // action A with Then(B) and Then(C) runs A, B, C.
    _state->action = [first = std::move(_state->action), extra = std::move(extra)] {
        if (first) first();
        extra();
    };
}

const Disposable& Disposable::AddTo(Object* owner) const {
    if (IsDisposed()) return *this;
    if (!IsAlive(owner)) {
        Dispose();
        return *this;
    }
    // The owner keeps the subscription alive, so a handle nobody kept still ends with it.
    int id = owner->AddDestroyedCallback([state = _state] { Disposable(state).Dispose(); });
    // Ending early removes the callback, so the owner stops holding this state.
    Then([ref = Ref<Object>(owner), id] {
        if (Object* o = ref.Get()) o->RemoveDestroyedCallback(id);
    });
    return *this;
}

const Disposable& Disposable::AddTo(const CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

SingleAssignmentDisposable::SingleAssignmentDisposable() : _state(std::make_shared<State>()) {}

void SingleAssignmentDisposable::Set(Disposable disposable) const {
    if (_state->assigned) throw std::logic_error("SingleAssignmentDisposable set twice");
    _state->assigned = true;
    // A source that completes inside its subscribe call gets here: Observable::Subscribe has
    // disposed this before it can pass in the run.
    if (_state->disposed) {
        disposable.Dispose();
    } else {
        _state->current = std::move(disposable);
    }
}

void SingleAssignmentDisposable::Dispose() const {
    if (_state->disposed) return;
    _state->disposed = true;
    Disposable current = std::move(_state->current);
    _state->current = {};
    current.Dispose();
}

bool SingleAssignmentDisposable::IsDisposed() const {
    return _state->disposed;
}

SingleAssignmentDisposable::operator Disposable() const {
    // Each conversion makes a handle with its own state, so two conversions never compare equal,
    // and a group's Remove finds only the one that was added.
    return Disposable::Create([self = *this] { self.Dispose(); });
}

SerialDisposable::SerialDisposable() : _state(std::make_shared<State>()) {}

void SerialDisposable::Set(Disposable disposable) const {
    if (_state->disposed) {
        disposable.Dispose();
        return;
    }
    // Swapped in before the old one ends, so an action that calls Current sees the new one.
    Disposable previous = std::exchange(_state->current, std::move(disposable));
    previous.Dispose();
}

Disposable SerialDisposable::Current() const {
    return _state->current;
}

void SerialDisposable::Dispose() const {
    if (_state->disposed) return;
    _state->disposed = true;
    Disposable current = std::exchange(_state->current, Disposable());
    current.Dispose();
}

bool SerialDisposable::IsDisposed() const {
    return _state->disposed;
}

SerialDisposable::operator Disposable() const {
    return Disposable::Create([self = *this] { self.Dispose(); });
}

CompositeDisposable::CompositeDisposable() : _state(std::make_shared<State>()) {}

void CompositeDisposable::Add(Disposable disposable) const {
    if (disposable.IsDisposed()) return;
    if (_state->disposed) {
        disposable.Dispose();
        return;
    }
    _state->members.push_back(disposable);
    // A member that ends on its own (a finished timer, a completed stream) leaves the group.
    disposable.Then([group = std::weak_ptr<State>(_state), member = disposable._state.get()] {
        auto state = group.lock();
        if (!state) return;
        auto& m = state->members;
        auto it = std::find_if(m.begin(), m.end(),
                               [member](const Disposable& d) { return d._state.get() == member; });
        if (it != m.end()) m.erase(it);
    });
}

bool CompositeDisposable::Remove(const Disposable& disposable) const {
    auto& m = _state->members;
    auto it = std::find(m.begin(), m.end(), disposable);
    if (it == m.end()) return false;
    Disposable member = *it;
    m.erase(it);
    member.Dispose();
    return true;
}

void CompositeDisposable::Clear() const {
    // Emptied first, since each member's Then callback erases from the live list, which must not
    // be the one being walked. A member added meanwhile stays after Clear, but ends at once under
    // Dispose.
    auto members = std::move(_state->members);
    _state->members.clear();
    for (auto& d : members) d.Dispose();
}

void CompositeDisposable::Dispose() const {
    if (_state->disposed) return;
    _state->disposed = true;
    Clear();
}

bool CompositeDisposable::IsDisposed() const {
    return _state->disposed;
}

std::size_t CompositeDisposable::Count() const {
    return _state->members.size();
}

CompositeDisposable::operator Disposable() const {
    return Disposable::Create([self = *this] { self.Dispose(); });
}

}  // namespace engine::rx
