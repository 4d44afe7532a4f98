#pragma once
// Work posted from other threads (the socket reader, the keep-alive, HTTP workers) to run on the main
// thread; the frame loop drains it at the start of every frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The main thread is the one that made the newest scene.
bool IsMainThread();
void MarkMainThread();

class MainThreadDispatcher {
public:
    // Any thread.
    void Post(std::function<void()> work);
    // Main thread: runs what was posted before the call, in posting order. A throwing item is logged and
    // the rest still run.
    void Drain();
    void Clear();
    // Its scene is gone and nothing will drain it again: what waits is dropped, and so is whatever is posted
    // later. Work posted from another thread often holds the very job that holds this dispatcher, and kept
    // here the two would keep each other alive for good.
    void Close();
    std::size_t Pending() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    bool _closed = false;
};

}  // namespace engine
