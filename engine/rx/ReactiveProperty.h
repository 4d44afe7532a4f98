#pragma once
// A value that announces itself: every new subscriber gets the current value at once, then every change;
// writing a value equal to the current one announces nothing. A shared handle: copies read, write and
// announce the same value. Hand out ReadOnlyReactiveProperty as the read-only view.

#include <concepts>
#include <memory>
#include <utility>

#include "engine/rx/Subject.h"

namespace engine::rx {

template <class T>
class ReadOnlyReactiveProperty;

namespace detail {
template <class T>
struct PropertyCore {
    T value;
    std::shared_ptr<SubjectCore<T>> subscribers = std::make_shared<SubjectCore<T>>();

    explicit PropertyCore(T initial) : value(std::move(initial)) {}

    static Disposable Subscribe(const std::shared_ptr<PropertyCore>& self, const Observer<T>& observer) {
        if (self->subscribers->Ended()) {
            observer.OnCompleted();
            return {};
        }
        T current = self->value;  // the handler may write the property
        observer.OnNext(current);
        if (observer.IsStopped()) return {};
        return SubjectCore<T>::Add(self->subscribers, observer);
    }
};
}  // namespace detail

template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<Core>(std::move(initial))) {}

    const T& Value() const { return _core->value; }
    // Announces the value to every subscriber unless it equals the current one (types without == always
    // count as changed).
    void SetValue(T value) const {
        if constexpr (std::equality_comparable<T>) {
            if (_core->value == value) return;
        }
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) const {
        _core->value = std::move(value);
        T announced = _core->value;  // a handler may write again while this one goes round
        _core->subscribers->OnNext(announced);
    }

    bool HasObservers() const { return !_core->subscribers->observers.empty(); }
    // Ends every subscription; later subscribers get the end at once.
    void Dispose() const { _core->subscribers->OnCompleted(); }

    Observable<T> AsObservable() const { return *this; }
    ReadOnlyReactiveProperty<T> AsReadOnly() const;

private:
    friend class ReadOnlyReactiveProperty<T>;
    using Core = detail::PropertyCore<T>;
    explicit ReactiveProperty(std::shared_ptr<Core> core)
        : Observable<T>([core](const Observer<T>& observer) { return Core::Subscribe(core, observer); }),
          _core(std::move(core)) {}

    std::shared_ptr<Core> _core;
};

// A property seen from outside its owner: the value and its stream, no writing.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& property)  // NOLINT(google-explicit-constructor)
        : Observable<T>(property), _core(property._core) {}

    const T& Value() const { return _core->value; }
    Observable<T> AsObservable() const { return *this; }

private:
    std::shared_ptr<detail::PropertyCore<T>> _core;
};

template <class T>
ReadOnlyReactiveProperty<T> ReactiveProperty<T>::AsReadOnly() const {
    return ReadOnlyReactiveProperty<T>(*this);
}

}  // namespace engine::rx
