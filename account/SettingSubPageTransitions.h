#pragma once
// The settings page and the news page.

#include <memory>

#include "account/SubPageNewsWebviewView.h"
#include "account/SubPageSettingView.h"
#include "account/SubPageSettingViewModel.h"
#include "shell/navigation/FreshModelScreen.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

namespace PageTransitions::SubPage {

// Opened by the sign-in road's greetings, by its asset name.
class SubPageNewsWebviewTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageNewsWebviewView, ScreenLoad::Clears> {};

// Each opening binds a view model of its own.
class SubPageSettingTransition final
    : public FreshModelScreen<CommonSubPageTransition, SubPageSettingView, SubPageSettingViewModel> {};

}  // namespace PageTransitions::SubPage
