#pragma once
// The operators' pages (store, group, privacy, terms, news) are addresses from the settings. One that is not
// configured, or that nothing on this system opens, is not simply lost: the player is shown the address in
// the notice pop-up, and the terminal gets it once a run (the client's log too, at the error level).

#include <string>
#include <string_view>

namespace Links {

// The notice's body for a page that was not opened: {0} the page, {1} its address.
inline constexpr std::string_view NotOpenedText = "The {0} can't be opened here. Its address is:\n{1}";
inline constexpr std::string_view NotConfiguredText = "The {0} has no address configured.";
// The numbered pop-up the notice is shown in.
inline constexpr int NoticePopupId = 1;

// Opens `url` in the browser. `what` names the page ("terms page"); `option`, when given, is the
// command-line option that configures it. Without `tellPlayer` (a first try with a fallback after it) a
// failure goes to the terminal and the log only.
void OpenConfigured(const std::string& url, std::string_view what = "page", std::string_view option = {},
                    bool tellPlayer = true);

// Tells the player (the notice pop-up) and the terminal that the page was not opened, and why (for the
// terminal and the log).
void TellNotOpened(std::string_view what, const std::string& url, std::string_view option,
                   const std::string& why);
// The terminal and the log only, for a window that shows the player the address itself.
void ReportNotOpened(std::string_view what, const std::string& url, std::string_view option,
                     const std::string& why);
// What the player reads: the address to open elsewhere, or that there is none.
std::string NotOpenedLine(std::string_view what, const std::string& url);

}  // namespace Links
