#pragma once
// The settings page and the news page.

#include <memory>

#include "shell/account/SubPageNewsWebviewView.h"
#include "shell/account/SubPageSettingView.h"
#include "shell/account/SubPageSettingViewModel.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

namespace PageTransitions::SubPage {

// Opened by the sign-in road's greetings, by its asset name.
class SubPageNewsWebviewTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageNewsWebviewView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageNewsWebviewView& view) override { view.Bind(); }
};

// Each opening binds a view model of its own.
class SubPageSettingTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageSettingView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageSettingView& view) override { view.Bind(std::make_shared<SubPageSettingViewModel>()); }
};

}  // namespace PageTransitions::SubPage
