#pragma once
// The received bytes not yet taken by the dispatcher: a growing buffer with a read offset, so neither an
// append nor a cut copies what is already pending. Not locked: the transport guards it. Its size as of the
// last change can be read without that lock, as the dispatcher does after every message.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

class PendingBytes {
public:
    void Append(const uint8_t* data, size_t n) {
        if (n == 0) return;
        // Reclaim the consumed front once it outweighs what is still pending.
        if (_offset > 0 && _offset >= _bytes.size() - _offset) {
            _bytes.erase(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(_offset));
            _offset = 0;
        }
        _bytes.insert(_bytes.end(), data, data + n);
        Publish();
    }
    std::span<const uint8_t> View() const { return {_bytes.data() + _offset, _bytes.size() - _offset}; }
    size_t Size() const { return _bytes.size() - _offset; }
    size_t PublishedSize() const { return _published.load(std::memory_order_acquire); }
    bool Empty() const { return Size() == 0; }
    void Consume(size_t n) {
        _offset += n < Size() ? n : Size();
        if (_offset == _bytes.size()) Clear();
        Publish();
    }
    void Clear() {
        _bytes.clear();
        _offset = 0;
        Publish();
    }

private:
    void Publish() { _published.store(Size(), std::memory_order_release); }

    std::vector<uint8_t> _bytes;
    size_t _offset = 0;
    std::atomic<size_t> _published{0};
};
