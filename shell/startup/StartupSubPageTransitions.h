/*
 * Ties each start-up window's view to a transition on the common sub-page base, so a window is
 * opened through its transition type. The template arguments carry the differences: the view, how
 * the screen is loaded and, where the window needs one, the type of the value handed to it. Only
 * the name change overrides Bind here, because it has to create its own view model.
 */
#pragma once
// The windows of the start-up road: the extra-download confirmation, consent, the guest warning, the update
// window, the app-tracking help, and the name change.

#include <memory>
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "shell/startup/SubPageChangeUsernameView.h"
#include "shell/startup/SubPageChangeUsernameViewModel.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "shell/startup/SubPageHowToTurnOnAppTrackingView.h"
#include "shell/startup/SubPageUpdateApplicationView.h"

namespace PageTransitions::SubPage {

// Carries no value: the view's Bind takes none and reads the download size from the game
// controller itself.
class SubPageConfirmDownloadContentBundleTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageConfirmDownloadContentBundleView,
                              ScreenLoad::Clears> {};

// The observer is the view's way to answer; it receives true once the player agrees.
class SubPageGDPRTransition final : public ScreenTransition<CommonSubPageTransition, SubPageGDPRView,
                                                            ScreenLoad::Clears, engine::rx::Observer<bool>> {
};

// The one window here with ScreenLoad::None; the other five use ScreenLoad::Clears. Its observer
// hears only a Yes, so silence means the player declined.
class SubPageGuestLoginTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageGuestLoginView, ScreenLoad::None,
                              engine::rx::Observer<engine::rx::Unit>> {};

class SubPageUpdateApplicationTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageUpdateApplicationView, ScreenLoad::Clears,
                              Domain::RemoteSetting::RemoteSetting> {};

class SubPageHowToTurnOnAppTrackingTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageHowToTurnOnAppTrackingView,
                              ScreenLoad::Clears> {};

class SubPageChangeUsernameTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageChangeUsernameView, ScreenLoad::Clears> {
protected:
    // A new view model on each call, so nothing typed or held in an earlier showing is carried
    // over.
    void Bind(SubPageChangeUsernameView& view) override {
        view.Bind(std::make_shared<SubPageChangeUsernameViewModel>());
    }
};

}  // namespace PageTransitions::SubPage
