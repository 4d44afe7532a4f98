#pragma once
// The windows of the start-up road: the extra-download confirmation, consent, the guest warning, the update
// window and the app-tracking help.

#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "shell/startup/SubPageHowToTurnOnAppTrackingView.h"
#include "shell/startup/SubPageUpdateApplicationView.h"

namespace PageTransitions::SubPage {

class SubPageConfirmDownloadContentBundleTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageConfirmDownloadContentBundleView,
                              ScreenLoad::Clears> {};

class SubPageGDPRTransition final : public ScreenTransition<CommonSubPageTransition, SubPageGDPRView,
                                                            ScreenLoad::Clears, engine::rx::Observer<bool>> {
};

class SubPageGuestLoginTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageGuestLoginView, ScreenLoad::None,
                              engine::rx::Observer<engine::rx::Unit>> {};

class SubPageUpdateApplicationTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageUpdateApplicationView, ScreenLoad::Clears,
                              Domain::RemoteSetting::RemoteSetting> {};

class SubPageHowToTurnOnAppTrackingTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageHowToTurnOnAppTrackingView,
                              ScreenLoad::Clears> {};

// Registers the five with their window templates.
void RegisterStartupSubPages(std::string_view folder = ScreenFolders::SubPages);

}  // namespace PageTransitions::SubPage
