#pragma once
// Opens addresses on this desktop through the opener program (xdg-open), started with the address as its
// one argument. http, https and mailto are handed to it at once; a deep link only when its scheme is one
// the settings name and the handler query (xdg-mime query default x-scheme-handler/<scheme>) names an app
// for it; any other address is not opened. The opener's exit code decides: 0, or still running after
// OpenWaitSeconds, is opened. A failure's message is "not opened: " and why, for the caller to tell; one
// nobody waits for is logged. Main thread only; the programs are watched from the frame loop.

#include <string>
#include <vector>

#include "services/Configuration.h"
#include "services/LinkOpener.h"

namespace services {

class SystemLinkOpener : public LinkOpener {
public:
    explicit SystemLinkOpener(const Configuration& config);

    void Open(std::string address, Continuation<Unit> done = {}) override;
    void OpenFile(std::filesystem::path file, Continuation<Unit> done = {}) override;

    // Real seconds to wait for the handler query, and for the opener before it counts as opened.
    double HandlerQuerySeconds = 2;
    double OpenWaitSeconds = 3;

private:
    std::string _opener;
    std::string _handlerQuery;
    std::vector<std::string> _deepLinkSchemes;
};

}  // namespace services
