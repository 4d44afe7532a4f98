#pragma once
// The operators' pages (store, group, privacy, terms) are addresses from the settings; one that is not
// configured opens nothing and says so in the log.

#include <string>
#include <string_view>

namespace Links {

// Opens `url` in the browser; `what` names the page in the log when it is empty.
void OpenConfigured(const std::string& url, std::string_view what = "page");

}  // namespace Links
