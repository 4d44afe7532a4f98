/*
 * Opens a page's address through the links service and reports the cases where that does not work.
 * OpenConfigured chooses one of two reporters with the same signature at the start and uses it
 * both for an empty address and for a failed outcome that arrives later. TellNotOpened runs
 * ReportNotOpened before it looks for the pop-up stack, so the log has its line even when no
 * notice can be shown.
 */
#include "shell/navigation/Links.h"

#include <iostream>
#include <memory>
#include <set>

#include "foundation/CompositeFormat.h"
#include "foundation/QmDebugger.h"
#include "services/Registry.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupUtil.h"

namespace Links {

namespace {

// The notice with the page's own line in place of its usual body, for this one opening.
class NotOpenedFormatter : public CommonPopupFormatterBase {
public:
    explicit NotOpenedFormatter(std::string body) : _body(std::move(body)) {}
    std::string GetBodyText(const PopupConfigs&) const override { return _body; }

private:
    std::string _body;
};

}  // namespace

// The option is named only when the address is empty, since it is then the setting to fill in.
// With "terms page", no address and option "--terms", the line reads "The terms page was not
// opened: no address is configured (--terms)".
void ReportNotOpened(std::string_view what, const std::string& url, std::string_view option,
                     const std::string& why) {
    std::string line =
        "The " + std::string(what) + (url.empty() ? "" : " " + url) + " was not opened: " + why;
    if (url.empty() && !option.empty()) line += " (" + std::string(option) + ")";
    QmDebugger::LogError(line);
    // Once a run for each page: a player tapping again sees the notice again, the terminal is not flooded.
    static std::set<std::string> printed;
    // The key is page plus address, so one page failing with two addresses prints twice. The log
    // line above is written on each call.
    if (printed.insert(std::string(what) + "\n" + url).second) std::cerr << "quillmoor: " << line << "\n";
}

std::string NotOpenedLine(std::string_view what, const std::string& url) {
    return url.empty() ? Utils::Format(std::string(NotConfiguredText), std::string(what))
                       : Utils::Format(std::string(NotOpenedText), std::string(what), url);
}

void TellNotOpened(std::string_view what, const std::string& url, std::string_view option,
                   const std::string& why) {
    ReportNotOpened(what, url, option, why);
    auto* popups = PopupController::Instance();
    if (!popups) return;
    CommonPopupUtil::Open(NoticePopupId, std::make_shared<NotOpenedFormatter>(NotOpenedLine(what, url)),
                          popups, [](CommonPopup::SelectType) {
                              // The answer comes later, when the stack seen at opening may be
                              // gone, so it is looked up again.
                              auto* stack = PopupController::Instance();
                              if (!stack) return;
                              // The number's other openers show its own text again.
                              if (auto notice = stack->GetCommonPopupTransition(NoticePopupId))
                                  notice->SetFormatter(std::make_shared<DefaultFormatter>());
                              Windows::CloseTop();
                          });
}

void OpenConfigured(const std::string& url, std::string_view what, std::string_view option, bool tellPlayer) {
    const auto tell = tellPlayer ? &TellNotOpened : &ReportNotOpened;
    if (url.empty()) {
        tell(what, url, option, "no address is configured");
        return;
    }
    // The callback may run after this call has returned, so it holds its own strings instead of
    // the caller's view and reference.
    services::Registry::Links().Open(
        url, [what = std::string(what), url, tell](const services::Outcome<services::Unit>& outcome) {
            if (outcome.IsSucceeded()) return;
            tell(what, url, {}, outcome.Message());
        });
}

}  // namespace Links
