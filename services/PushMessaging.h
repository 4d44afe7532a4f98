#pragma once
// Push messaging: the permission to show notifications, the device token the game server sends pushes
// to, and the events of a new token or an arrived message. The token is never logged.

#include <string>

#include "services/MainThread.h"
#include "services/Outcome.h"

namespace services {

struct PushMessage {
    std::string Title;
    std::string Body;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    // Gives whether notifications may be shown.
    virtual void RequestPermission(Continuation<bool> done) = 0;
    // Gives the current device token; empty when the device has none.
    virtual void GetToken(Continuation<std::string> done) = 0;
    virtual ServiceEvent<std::string>& TokenReceived() = 0;
    virtual ServiceEvent<PushMessage>& MessageReceived() = 0;
};

}  // namespace services
