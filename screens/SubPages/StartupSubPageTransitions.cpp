/*
 * Registers the start-up windows, pairing each screen with its view through a small local helper.
 * The helper keeps the asset value in one place, so the rows below differ only in their types.
 */
#include "screens/SubPages/SubPageRegistrations.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "startup/StartupSubPageTransitions.h"

namespace PageTransitions::SubPage {

namespace {

// Each window's template holds its view; the views build their own widgets.
template <class Screen, class View>
void Register(std::string_view folder) {
    // A change to this value reaches every start-up window at once.
    RegisterViewScreen<Screen, View>(folder, {{}, 0, false, true});
}

}  // namespace

// A new start-up window needs a row here with both its types, screen first and view second.
void RegisterStartupSubPages(std::string_view folder) {
    Register<SubPageConfirmDownloadContentBundleTransition, SubPageConfirmDownloadContentBundleView>(folder);
    Register<SubPageGDPRTransition, SubPageGDPRView>(folder);
    Register<SubPageGuestLoginTransition, SubPageGuestLoginView>(folder);
    Register<SubPageUpdateApplicationTransition, SubPageUpdateApplicationView>(folder);
    Register<SubPageHowToTurnOnAppTrackingTransition, SubPageHowToTurnOnAppTrackingView>(folder);
}

}  // namespace PageTransitions::SubPage
