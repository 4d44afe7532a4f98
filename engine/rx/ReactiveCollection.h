#pragma once
// A list that announces its changes: each added item (with its index), each removed item, and the count.
// Clear announces no removals, only the reset and the new count. A shared handle: copies hold the same
// list. Hand out ReadOnlyReactiveCollection as the read-only view. Main thread only; changing the list from
// a handler while iterating it is the caller's affair.

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/rx/Subject.h"

namespace engine::rx {

// An item added, and where.
template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
};

// An item removed, and where it was.
template <class T>
struct CollectionRemoveEvent {
    int Index;
    T Value;
};

template <class T>
class ReadOnlyReactiveCollection;

template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() : _core(std::make_shared<Core>()) {}
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() {
        _core->items = std::move(items);
    }

    int Count() const { return static_cast<int>(_core->items.size()); }
    const T& operator[](int index) const { return _core->items.at(static_cast<std::size_t>(index)); }
    auto begin() const { return _core->items.cbegin(); }
    auto end() const { return _core->items.cend(); }
    const std::vector<T>& Items() const { return _core->items; }
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _core->items.size(); ++i) {
            if (_core->items[i] == item) return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) const { Insert(Count(), std::move(item)); }
    // Throws std::out_of_range outside 0..Count.
    void Insert(int index, T item) const {
        if (index < 0 || index > Count())
            throw std::out_of_range("ReactiveCollection::Insert index out of range");
        _core->items.insert(_core->items.begin() + index, item);
        _core->add.OnNext(CollectionAddEvent<T>{index, std::move(item)});
        _core->count.OnNext(Count());
    }
    // Removes the first item equal to `item`; false when there is none.
    bool Remove(const T& item) const {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    // Throws std::out_of_range outside 0..Count-1.
    void RemoveAt(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("ReactiveCollection::RemoveAt index out of range");
        T removed = std::move(_core->items[static_cast<std::size_t>(index)]);
        _core->items.erase(_core->items.begin() + index);
        _core->remove.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        _core->count.OnNext(Count());
    }
    void Clear() const {
        int before = Count();
        _core->items.clear();
        _core->reset.OnNext();
        if (before > 0) _core->count.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _core->add; }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _core->remove; }
    Observable<Unit> ObserveReset() const { return _core->reset; }
    // The count after each change; with `notifyCurrentCount` the count at subscription first.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount) return _core->count;
        std::weak_ptr<Core> weak = _core;
        Observable<int> changes = _core->count;
        return Observable<int>([weak, changes](const Observer<int>& observer) -> Disposable {
            auto core = weak.lock();
            if (!core) return {};
            observer.OnNext(static_cast<int>(core->items.size()));
            return changes.Subscribe(observer);
        });
    }

    // Ends every stream of the collection.
    void Dispose() const {
        _core->add.OnCompleted();
        _core->remove.OnCompleted();
        _core->reset.OnCompleted();
        _core->count.OnCompleted();
    }

    ReadOnlyReactiveCollection<T> AsReadOnly() const;

private:
    friend class ReadOnlyReactiveCollection<T>;
    struct Core {
        std::vector<T> items;
        Subject<CollectionAddEvent<T>> add;
        Subject<CollectionRemoveEvent<T>> remove;
        Subject<Unit> reset;
        Subject<int> count;
    };
    std::shared_ptr<Core> _core;
};

// A collection seen from outside its owner: reading and the change streams, no changing.
template <class T>
class ReadOnlyReactiveCollection {
public:
    ReadOnlyReactiveCollection(
        const ReactiveCollection<T>& collection)  // NOLINT(google-explicit-constructor)
        : _collection(collection) {}

    int Count() const { return _collection.Count(); }
    const T& operator[](int index) const { return _collection[index]; }
    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }
    const std::vector<T>& Items() const { return _collection.Items(); }
    int IndexOf(const T& item) const { return _collection.IndexOf(item); }
    bool Contains(const T& item) const { return _collection.Contains(item); }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _collection.ObserveAdd(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _collection.ObserveRemove(); }
    Observable<Unit> ObserveReset() const { return _collection.ObserveReset(); }
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return _collection.ObserveCountChanged(notifyCurrentCount);
    }

private:
    ReactiveCollection<T> _collection;
};

template <class T>
ReadOnlyReactiveCollection<T> ReactiveCollection<T>::AsReadOnly() const {
    return ReadOnlyReactiveCollection<T>(*this);
}

}  // namespace engine::rx
