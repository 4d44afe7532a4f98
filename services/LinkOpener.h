#pragma once
// Opening addresses with the system: web pages in the browser (http, https), mail in the mail handler
// ("mailto:"), deep links in the app registered for their scheme, and files in the desktop's viewer.

#include <filesystem>
#include <string>

#include "services/Outcome.h"

namespace services {

class LinkOpener {
public:
    // The failure message of an address that was not opened.
    static constexpr const char* NotOpened = "not opened";

    virtual ~LinkOpener() = default;

    // Succeeded: handed to the system. Failed: not opened (a scheme that is not opened here, a deep link
    // no app on this desktop handles, an opener that failed); a caller that waits for another app to take
    // the focus sees exactly that it did not.
    virtual void Open(std::string address, Continuation<Unit> done = {}) = 0;
    virtual void OpenFile(std::filesystem::path file, Continuation<Unit> done = {}) = 0;
};

}  // namespace services
