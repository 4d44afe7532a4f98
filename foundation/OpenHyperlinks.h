#pragma once
// The support link of the settings and help windows: a click with _eventIndex 1 opens a mail to the
// support address in the system's mail handler, the subject and a device block with the player's name,
// the device model and the operating system filled in. Other indices do nothing.
//
// The support address is user-facing configuration: the executable sets it from its settings
// (SetSupportAddress). Until then it is empty, and the mail is not opened.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace Utils {

class OpenHyperlinks : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    int _eventIndex = 0;

    static void SetSupportAddress(std::string address);
    static const std::string& SupportAddress();

    // The text URL-escaped with a blank as "%20" (mail handlers keep a "+" as it is), a "+" as "%2B", "&" as
    // "%26": every byte but letters, digits and "-", ".", "_", "~" as "%XX".
    static std::string MyEscapeURL(std::string_view url);

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

private:
    static void OpenSupportMail();
};

}  // namespace Utils
