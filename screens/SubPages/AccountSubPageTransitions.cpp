#include "screens/SubPages/SubPageRegistrations.h"

#include "account/AccountSubPageTransitions.h"
#include "startup/StartupSubPageTransitions.h"
#include "world/GameController.h"

namespace PageTransitions::SubPage {

void RegisterAccountSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    RegisterViewScreens<SubPageGameMenuTransition, SubPageMyProfileTransition,
                        SubPageChangeUsernameTransition>(folder, {{}, 0, false, true});
}

}  // namespace PageTransitions::SubPage
