#pragma once
// Hands the answers and events of the services to the main thread: the scene that was running when the
// call was made (or the event raised) runs them at the start of its next frame, so no continuation ever
// runs inside the call that started it. A scene that has gone away drops them.

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "services/Outcome.h"

namespace services {

class MainThreadPost {
public:
    // The current scene's dispatcher. With no scene running, what is posted is dropped with one error line.
    static MainThreadPost Current();
    // Any thread.
    void operator()(std::function<void()> work) const;

private:
    std::weak_ptr<engine::MainThreadDispatcher> _dispatcher;
    bool _hadScene = false;  // a scene that went away since drops quietly
};

// Posts `outcome` to `continuation` through the current scene; an empty continuation is not called.
template <class T>
void Deliver(const Continuation<T>& continuation, Outcome<T> outcome) {
    if (!continuation) return;
    MainThreadPost::Current()([continuation, outcome = std::move(outcome)] { continuation(outcome); });
}

// A service's event (the sign-in state changed, a push token arrived, the app was opened through a link).
// Handlers run on the main thread, one frame after the event is raised; a handler that unsubscribes in the
// meantime is not called. Safe to use from any thread.
template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    int Subscribe(Handler handler) {
        std::lock_guard lock(_state->mutex);
        int id = _state->nextId++;
        _state->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        return id;
    }
    void Unsubscribe(int id) {
        std::lock_guard lock(_state->mutex);
        std::erase_if(_state->handlers, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t Count() const {
        std::lock_guard lock(_state->mutex);
        return _state->handlers.size();
    }

    void Raise(Args... args) {
        std::vector<int> ids;
        {
            std::lock_guard lock(_state->mutex);
            for (const auto& entry : _state->handlers) ids.push_back(entry.first);
        }
        if (ids.empty()) return;
        std::weak_ptr<State> weak = _state;
        MainThreadPost::Current()([weak, ids = std::move(ids), ... args = std::move(args)] {
            for (int id : ids) {
                auto state = weak.lock();
                if (!state) return;
                std::shared_ptr<Handler> handler;
                {
                    std::lock_guard lock(state->mutex);
                    auto it = std::find_if(state->handlers.begin(), state->handlers.end(),
                                           [id](const auto& entry) { return entry.first == id; });
                    if (it != state->handlers.end()) handler = it->second;
                }
                // Called outside the lock: a handler may subscribe or unsubscribe.
                if (handler) (*handler)(args...);
            }
        });
    }

private:
    struct State {
        mutable std::mutex mutex;
        std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers;
        int nextId = 1;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace services
