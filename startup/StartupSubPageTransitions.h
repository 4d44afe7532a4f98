/*
 * Ties each window's view to the screen template that shows it. The classes add no code of their
 * own: behaviour comes from the base, and the template arguments choose the view and the data or
 * model type that goes with it. Being distinct types, they let a window be asked for by its class.
 */
#pragma once
// The windows of the start-up road: the extra-download confirmation, consent, the guest warning, the update
// window, the app-tracking help, and the name change.

#include <memory>
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"
#include "shell/navigation/FreshModelScreen.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "startup/SubPageChangeUsernameView.h"
#include "startup/SubPageChangeUsernameViewModel.h"
#include "startup/SubPageConfirmDownloadContentBundleView.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "startup/SubPageHowToTurnOnAppTrackingView.h"
#include "startup/SubPageUpdateApplicationView.h"

namespace PageTransitions::SubPage {

class SubPageConfirmDownloadContentBundleTransition final
    : public WindowScreen<SubPageConfirmDownloadContentBundleView> {};

// The observer takes a bool, so an answer can be either yes or no.
class SubPageGDPRTransition final : public WindowScreen<SubPageGDPRView, engine::rx::Observer<bool>> {};

// Unit carries no value: the observer can learn that something happened, but not which choice was
// made.
class SubPageGuestLoginTransition final
    : public OpenerLoadsWindowScreen<SubPageGuestLoginView, engine::rx::Observer<engine::rx::Unit>> {};

class SubPageUpdateApplicationTransition final
    : public WindowScreen<SubPageUpdateApplicationView, Domain::RemoteSetting::RemoteSetting> {};

class SubPageHowToTurnOnAppTrackingTransition final : public WindowScreen<SubPageHowToTurnOnAppTrackingView> {
};

// The view's Bind takes the interface that this model class implements.
class SubPageChangeUsernameTransition final
    : public FreshModelScreen<CommonSubPageTransition, SubPageChangeUsernameView,
                              SubPageChangeUsernameViewModel> {};

}  // namespace PageTransitions::SubPage
