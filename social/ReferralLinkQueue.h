#pragma once
// The askers of invite links. Link answers carry no request id, but come back in request order on the one
// connection, so every asker enters here before it sends and each answer goes to the oldest entry. An
// entry whose owner has gone takes its answer and does nothing more; each asker ends its own overlay level.
// Beside it, the capture wait every share uses before it hands a captured picture on.

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "net/EventCenter.h"
#include "protocol/protocol.pb.h"

namespace Social {

class ReferralLinkQueue {
public:
    using Answer = std::function<void(const std::string& link)>;
    // Before the request goes out. The answer runs only while `owner` stands.
    static void Enter(engine::Ref<engine::Object> owner, Answer answer);
    // Asks the server for a link from `source` under the asker's own overlay level, which `answer` ends.
    static void Ask(engine::Ref<engine::Object> owner, ::Request_ReferralLink_Source source, Answer answer);
    // The usual asker, whose ListenerGetReferralLink takes the link.
    template <class Asker>
    static void AskFor(Asker* asker, ::Request_ReferralLink_Source source) {
        engine::Ref<Asker> self(asker);
        Ask(self, source, [self](const std::string& link) {
            if (self) self->ListenerGetReferralLink(link);
        });
    }
    // One link answer from the server: the oldest entry takes it; with none waiting it is dropped.
    static void Deliver(const std::string& link);
    static size_t Waiting() { return _entries.size(); }
    static void ResetForTests();

private:
    struct Entry {
        engine::Ref<engine::Object> owner;
        Answer answer;
    };
    static inline std::deque<Entry> _entries;
    static inline EventCenter::Subscription _listener;
};

// Resumes once `path` exists, looking every 0.1 s, or after `giveUpSeconds` of the unscaled clock; the
// caller then looks whether the file is there.
engine::Wait WaitForCapture(std::filesystem::path path, double giveUpSeconds);

}  // namespace Social
