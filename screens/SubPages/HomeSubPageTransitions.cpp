#include "screens/SubPages/HomeSubPageTransitions.h"

#include "screens/SubPages/PendingWindow.h"

void RegisterHomeSubPages(std::string_view folder) {
    RegisterPendingScreen<SubPageSettingHomeTransition>(folder);
}
