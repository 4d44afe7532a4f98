/*
 * Builds a mailto link from the configured address and details of the player and device, and hands
 * it to the link service. The address is shared by all instances of the component and has to be
 * set before the click.
 */
#include "foundation/OpenHyperlinks.h"

#include "foundation/QmDebugger.h"
#include "services/Registry.h"
#include "services/Url.h"
#include "world/GameController.h"

namespace Utils {

namespace {

// Created on first use, so it can be set at any point of start-up without depending on the order
// of static initialization.
std::string& Address() {
    static std::string address;
    return address;
}

}  // namespace

void OpenHyperlinks::SetSupportAddress(std::string address) {
    Address() = std::move(address);
}

const std::string& OpenHyperlinks::SupportAddress() {
    return Address();
}

std::string OpenHyperlinks::MyEscapeURL(std::string_view url) {
    // The form escape with its "+" for a blank turned into "%20" is the plain percent escape: a "+" of the
    // text itself is "%2B" already.
    return services::PercentEncode(url);
}

void OpenHyperlinks::OnPointerClick(engine::ui::PointerEventData&) {
    if (_eventIndex == 1) OpenSupportMail();
}

void OpenHyperlinks::OpenSupportMail() {
    if (SupportAddress().empty()) {
        QmDebugger::LogError("Support mail not opened: no support address is configured");
        return;
    }
    // Stays empty while no profile is loaded; the mail still opens, with a blank name.
    std::string username;
    if (GameController* controller = GameController::Instance();
        controller && controller->CurrentUserProfile) {
        username = controller->CurrentUserProfile->Username();
    }
    services::SystemDescription& system = services::Registry::System();
    const std::string subject = MyEscapeURL("Request Support !");
    // The whole block is escaped after joining, because a "&" or "#" in the name or model would
    // otherwise cut the body short. Its line breaks become "%0D%0A".
    const std::string body = MyEscapeURL(
        "\r\n \r\n \r\n \r\n \r\n \r\n------------------ \r\nDevice "
        "information\r\n------------------\r\nUsername: " +
        username + "\r\nDevice: " + system.DeviceModel() + "\r\nOS version: " + system.OperatingSystem());
    services::Registry::Links().Open("mailto:" + SupportAddress() + "?subject=" + subject + "&body=" + body);
}

}  // namespace Utils
