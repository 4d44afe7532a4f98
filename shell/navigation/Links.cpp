#include "shell/navigation/Links.h"

#include "foundation/QmDebugger.h"
#include "services/Registry.h"

namespace Links {

void OpenConfigured(const std::string& url, std::string_view what) {
    if (url.empty()) {
        QmDebugger::LogWarning("No " + std::string(what) + " is configured; nothing is opened");
        return;
    }
    services::Registry::Links().Open(url);
}

}  // namespace Links
