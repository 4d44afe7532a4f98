#pragma once
// Test switches of the stand-in services: the next calls of a kind end as scripted (cancelled, failed with
// a message, or succeeded, which lets the call run as usual), first in, first out.

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "services/MainThread.h"
#include "services/Outcome.h"

namespace services {

template <class Call>
class OutcomeScript {
public:
    void Push(Call call, OutcomeKind kind, std::string message) {
        std::lock_guard lock(_mutex);
        _queues[call].emplace_back(kind, std::move(message));
    }

    // True when the call was scripted to end unsuccessfully: the ending has been delivered to `done` and
    // the caller does nothing further.
    template <class T>
    bool EndsEarly(Call call, const Continuation<T>& done) {
        std::optional<std::pair<OutcomeKind, std::string>> next;
        {
            std::lock_guard lock(_mutex);
            auto& queue = _queues[call];
            if (queue.empty()) return false;
            next = std::move(queue.front());
            queue.pop_front();
        }
        if (next->first == OutcomeKind::Cancelled) {
            Deliver(done, Outcome<T>::Cancelled());
        } else if (next->first == OutcomeKind::Failed) {
            Deliver(done, Outcome<T>::Failed(next->second));
        }
        return next->first != OutcomeKind::Succeeded;
    }

private:
    std::mutex _mutex;
    std::map<Call, std::deque<std::pair<OutcomeKind, std::string>>> _queues;
};

}  // namespace services
