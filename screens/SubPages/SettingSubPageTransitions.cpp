#include "screens/SubPages/SubPageRegistrations.h"

#include "account/SettingSubPageTransitions.h"

namespace PageTransitions::SubPage {

void RegisterSettingSubPages(std::string_view folder) {
    // Each window's template holds its view; the views build their own widgets.
    RegisterViewScreens<SubPageNewsWebviewTransition, SubPageSettingTransition>(folder, {{}, 0, false, true});
}

}  // namespace PageTransitions::SubPage
