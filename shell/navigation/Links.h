#pragma once
// The operators' pages (store, group, privacy, terms) are addresses from the settings. One that is not
// configured, or that the system cannot open, opens nothing and says so in the client's log (at the error
// level, the one written there), so the tap is not simply lost.

#include <string>
#include <string_view>

namespace Links {

// Opens `url` in the browser. `what` names the page in the log ("terms page"); `option`, when given, is
// the command-line option that configures it.
void OpenConfigured(const std::string& url, std::string_view what = "page", std::string_view option = {});

}  // namespace Links
