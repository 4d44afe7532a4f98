/*
 * Pairs each incoming link with the asker that has waited longest, using one static queue and a
 * single event subscription. Enter subscribes when the first entry arrives, Deliver pops one entry
 * per link, and the subscription ends with the last entry. WaitForCapture is independent of the
 * queue and polls the disk for a file.
 */
#include "social/ReferralLinkQueue.h"

#include <system_error>
#include <utility>

#include "engine/core/Time.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/overlays/LoadingShortTransition.h"

namespace Social {

void ReferralLinkQueue::Enter(engine::Ref<engine::Object> owner, Answer answer) {
    // Listening only while someone waits keeps the queue out of the event table the rest of the time.
    if (_entries.empty())
        _listener = EventCenter::Subscribe<std::string>(QMGameEvent::GAME_GET_REFERRAL_LINK,
                                                        [](const std::string& link) { Deliver(link); });
    _entries.push_back({std::move(owner), std::move(answer)});
}

void ReferralLinkQueue::Ask(engine::Ref<engine::Object> owner, ::Request_ReferralLink_Source source,
                            Answer answer) {
    LoadingShortTransition::StartLoading(true);
    Enter(std::move(owner), std::move(answer));
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestGetReferralLink(source);
}

void ReferralLinkQueue::Deliver(const std::string& link) {
    if (_entries.empty()) return;
    // The entry leaves the queue, and an emptied queue drops its listener, before the answer runs.
    // An answer may therefore enter again: it finds the queue empty and subscribes afresh, where a
    // later Dispose would cut off that new listener.
    Entry entry = std::move(_entries.front());
    _entries.pop_front();
    if (_entries.empty()) _listener.Dispose();
    if (entry.owner && entry.answer) entry.answer(link);
}

void ReferralLinkQueue::ResetForTests() {
    _entries.clear();
    _listener.Dispose();
}

engine::Wait WaitForCapture(std::filesystem::path path, double giveUpSeconds) {
    const double giveUpAt = engine::Time::unscaledTime() + giveUpSeconds;
    // Starting at the current time makes the first poll look at once: begun at 10.0 with 5
    // seconds, it looks at 10.0, then about every 0.1 s, and gives up at 15.0.
    double nextLook = engine::Time::unscaledTime();
    return engine::Until([path = std::move(path), giveUpAt, nextLook]() mutable {
        const double now = engine::Time::unscaledTime();
        if (now >= giveUpAt) return true;
        if (now < nextLook) return false;
        nextLook = now + 0.1;
        std::error_code error;
        // With the error code overload a failed lookup returns false instead of throwing, so it
        // counts as not there yet.
        return std::filesystem::exists(path, error);
    });
}

}  // namespace Social
