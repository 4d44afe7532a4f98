#pragma once
// Links that open the app. On a desktop a link arrives on the command line
// (`quillmoor 'quillmoor://invite?referralUserId=42&referralSource=SHARE_FISH_REEL'` or --open-url); it is
// held until the services have started, that is until someone listens, and is then delivered once as an
// "opened through a link" event with its decoded query parameters. Main thread only.

#include <optional>
#include <string>

#include "services/MainThread.h"
#include "services/Url.h"

namespace services {

struct InviteLink {
    std::string Address;
    QueryParameters Parameters;
};

class InviteLinks {
public:
    using Handler = ServiceEvent<InviteLink>::Handler;

    // The app was opened with `address`; a later address replaces one not yet delivered.
    void Receive(std::string address);

    // The first listener gets the held link one frame later; every listener gets the links that come
    // after it subscribed.
    int Subscribe(Handler handler);
    void Unsubscribe(int id) { _opened.Unsubscribe(id); }

private:
    ServiceEvent<InviteLink> _opened;
    std::optional<InviteLink> _held;
};

}  // namespace services
