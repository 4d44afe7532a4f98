#pragma once
// A stream that code pushes values into by hand (a window's answers, a model's changes). No replay: a
// subscriber sees only what is pushed after it subscribed. A shared handle: copies push into, and
// subscribe to, the same stream. Hand out AsObservable() as the read-only view.

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine::rx {

namespace detail {
// The subscriber list shared by subjects, properties and collections.
template <class T>
struct SubjectCore {
    std::vector<std::pair<std::uint64_t, Observer<T>>> observers;
    std::uint64_t nextId = 1;
    bool completed = false;
    std::exception_ptr error;

    bool Ended() const { return completed || error; }

    void OnNext(const T& value) {
        if (Ended() || observers.empty()) return;
        auto snapshot = observers;  // handlers may subscribe and dispose
        for (auto& entry : snapshot) entry.second.OnNext(value);
    }
    void OnError(std::exception_ptr e) {
        if (Ended()) return;
        error = e;
        auto snapshot = std::move(observers);
        observers.clear();
        for (auto& entry : snapshot) entry.second.OnError(e);
    }
    void OnCompleted() {
        if (Ended()) return;
        completed = true;
        auto snapshot = std::move(observers);
        observers.clear();
        for (auto& entry : snapshot) entry.second.OnCompleted();
    }

    // Adds the observer (or ends it at once when this has ended).
    static Disposable Add(const std::shared_ptr<SubjectCore>& self, const Observer<T>& observer) {
        if (self->error) {
            observer.OnError(self->error);
            return {};
        }
        if (self->completed) {
            observer.OnCompleted();
            return {};
        }
        std::uint64_t id = self->nextId++;
        self->observers.emplace_back(id, observer);
        return Disposable::Create([weak = std::weak_ptr<SubjectCore>(self), id] {
            if (auto core = weak.lock()) {
                std::erase_if(core->observers, [id](const auto& entry) { return entry.first == id; });
            }
        });
    }
};
}  // namespace detail

template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}

    void OnNext(const T& value) const { _core->OnNext(value); }
    void OnNext() const requires std::same_as<T, Unit> { _core->OnNext(Unit{}); }
    void OnError(std::exception_ptr error) const { _core->OnError(error); }
    void OnCompleted() const { _core->OnCompleted(); }
    bool HasObservers() const { return !_core->observers.empty(); }

    Observable<T> AsObservable() const { return *this; }
    // Pushes whatever the observer receives into this subject.
    Observer<T> AsObserver() const {
        auto core = _core;
        return Observer<T>([core](const T& value) { core->OnNext(value); },
                           [core](std::exception_ptr e) { core->OnError(e); },
                           [core] { core->OnCompleted(); });
    }
    operator Observer<T>() const { return AsObserver(); }  // NOLINT(google-explicit-constructor)

private:
    using Core = detail::SubjectCore<T>;
    explicit Subject(std::shared_ptr<Core> core)
        : Observable<T>([core](const Observer<T>& observer) { return Core::Add(core, observer); }),
          _core(std::move(core)) {}

    std::shared_ptr<Core> _core;
};

}  // namespace engine::rx
