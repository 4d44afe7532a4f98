#pragma once
// The player's account windows: the game menu and the own profile (the name change is a start-up window).

#include <memory>
#include <string_view>

#include "shell/account/SubPageGameMenuView.h"
#include "shell/account/SubPageMyProfileView.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "shell/startup/SubPageChangeUsernameViewModel.h"

namespace PageTransitions::SubPage {

// Bound with the world controller's own look, not a copy.
class SubPageGameMenuTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageGameMenuView, ScreenLoad::None> {
protected:
    void Bind(SubPageGameMenuView& view) override;
};

// Each opening gets a view model of its own.
class SubPageMyProfileTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageMyProfileView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageMyProfileView& view) override {
        view.Bind(std::make_shared<SubPageChangeUsernameViewModel>());
    }
};

}  // namespace PageTransitions::SubPage
