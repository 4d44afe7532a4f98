#include "screens/SubPages/SubPageRegistrations.h"

#include "account/AccountSubPageTransitions.h"
#include "startup/StartupSubPageTransitions.h"
#include "world/GameController.h"

namespace PageTransitions::SubPage {

void RegisterAccountSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    RegisterViewScreen<SubPageGameMenuTransition, SubPageGameMenuView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageMyProfileTransition, SubPageMyProfileView>(folder, {{}, 0, false, true});
    RegisterViewScreen<SubPageChangeUsernameTransition, SubPageChangeUsernameView>(folder,
                                                                                   {{}, 0, false, true});
}

}  // namespace PageTransitions::SubPage
