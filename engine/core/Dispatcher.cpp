#include "engine/core/Dispatcher.h"

#include <atomic>
#include <exception>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};
}

bool IsMainThread() {
    return std::this_thread::get_id() == g_mainThread.load();
}
void MarkMainThread() {
    g_mainThread = std::this_thread::get_id();
}

void MainThreadDispatcher::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        if (!_closed) {
            _queue.push_back(std::move(work));
            return;
        }
    }
    work = nullptr;  // what it holds is let go outside the lock: its release may post again
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            LogError(std::string("Posted work failed: ") + e.what());
        } catch (...) {
            LogError("Posted work failed");
        }
    }
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(_mutex);
    _queue.clear();
}

void MainThreadDispatcher::Close() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        dropped.swap(_queue);
    }
}

std::size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

}  // namespace engine
