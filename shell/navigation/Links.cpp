#include "shell/navigation/Links.h"

#include "foundation/QmDebugger.h"
#include "services/Registry.h"

namespace Links {

void OpenConfigured(const std::string& url, std::string_view what, std::string_view option) {
    if (url.empty()) {
        std::string line = "The " + std::string(what) + " was not opened: no address is configured";
        if (!option.empty()) line += " (" + std::string(option) + ")";
        QmDebugger::LogError(line);
        return;
    }
    services::Registry::Links().Open(
        url, [what = std::string(what), url](const services::Outcome<services::Unit>& outcome) {
            if (outcome.IsSucceeded()) return;
            QmDebugger::LogError("The " + what + " " + url + " was " + outcome.Message());
        });
}

}  // namespace Links
