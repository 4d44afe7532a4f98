#pragma once
// The player's account windows: the game menu, the own profile and the name change.

#include <memory>
#include <string_view>

#include "screens/ScreenTransition.h"
#include "shell/account/SubPageGameMenuView.h"
#include "shell/account/SubPageMyProfileView.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/startup/SubPageChangeUsernameView.h"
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

class SubPageChangeUsernameTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageChangeUsernameView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageChangeUsernameView& view) override {
        view.Bind(std::make_shared<SubPageChangeUsernameViewModel>());
    }
};

// Registers the three with their window templates.
void RegisterAccountSubPages(std::string_view folder = ScreenFolders::SubPages);

}  // namespace PageTransitions::SubPage
