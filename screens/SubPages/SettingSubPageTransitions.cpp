#include "screens/SubPages/SubPageRegistrations.h"

#include "account/SettingSubPageTransitions.h"

namespace PageTransitions::SubPage {

void RegisterSettingSubPages(std::string_view folder) {
    // Each window's template holds its view; the views build their own widgets.
    RegisterViewScreen<SubPageNewsWebviewTransition, SubPageNewsWebviewView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageSettingTransition, SubPageSettingView>(folder, {{}, 0, false, true});
}

}  // namespace PageTransitions::SubPage
