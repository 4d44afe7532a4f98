#pragma once
// A fixed ring between exactly one producer thread and one consumer thread, without locks: the main
// thread's mixer writes, the audio device's callback reads, and neither ever waits for the other.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <vector>

namespace engine::audio {

template <class T>
class SpscRing {
public:
    // Holds at least `capacity` items (rounded up to a power of two).
    explicit SpscRing(size_t capacity) : _items(std::bit_ceil(capacity < 2 ? size_t{2} : capacity)) {}

    size_t Capacity() const { return _items.size(); }
    // Items waiting; exact for the consumer, a lower bound for the producer.
    size_t Size() const {
        return _head.load(std::memory_order_acquire) - _tail.load(std::memory_order_acquire);
    }

    // Producer only: copies as many of `items` as fit and returns how many that was.
    size_t Push(const T* items, size_t count) {
        size_t head = _head.load(std::memory_order_relaxed);
        size_t tail = _tail.load(std::memory_order_acquire);
        size_t n = std::min(count, _items.size() - (head - tail));
        for (size_t i = 0; i < n; ++i) _items[(head + i) & (_items.size() - 1)] = items[i];
        _head.store(head + n, std::memory_order_release);
        return n;
    }

    // Consumer only: takes up to `count` items into `out` and returns how many there were.
    size_t Pop(T* out, size_t count) {
        size_t tail = _tail.load(std::memory_order_relaxed);
        size_t head = _head.load(std::memory_order_acquire);
        size_t n = std::min(count, head - tail);
        for (size_t i = 0; i < n; ++i) out[i] = _items[(tail + i) & (_items.size() - 1)];
        _tail.store(tail + n, std::memory_order_release);
        return n;
    }

private:
    std::vector<T> _items;
    // Running counts (they wrap together); head is written by the producer, tail by the consumer.
    alignas(64) std::atomic<size_t> _head{0};
    alignas(64) std::atomic<size_t> _tail{0};
};

}  // namespace engine::audio
