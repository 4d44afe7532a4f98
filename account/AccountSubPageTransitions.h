#pragma once
// The player's account windows: the game menu and the own profile (the name change is a start-up window).

#include <memory>
#include <string_view>

#include "account/SubPageGameMenuView.h"
#include "account/SubPageMyProfileView.h"
#include "shell/navigation/FreshModelScreen.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "startup/SubPageChangeUsernameViewModel.h"

namespace PageTransitions::SubPage {

// Bound with the world controller's own look, not a copy.
class SubPageGameMenuTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageGameMenuView, ScreenLoad::None> {
protected:
    void Bind(SubPageGameMenuView& view) override;
};

// Each opening gets a view model of its own.
class SubPageMyProfileTransition final
    : public FreshModelScreen<CommonSubPageTransition, SubPageMyProfileView, SubPageChangeUsernameViewModel> {
};

}  // namespace PageTransitions::SubPage
