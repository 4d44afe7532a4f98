#include "screens/SubPages/SettingSubPageTransitions.h"

#include "screens/SubPages/PendingWindow.h"

namespace PageTransitions::SubPage {

void RegisterSettingSubPages(std::string_view folder) {
    RegisterPendingScreen<SubPageNewsWebviewTransition>(folder);
    RegisterPendingScreen<SubPageSettingTransition>(folder);
}

}  // namespace PageTransitions::SubPage
