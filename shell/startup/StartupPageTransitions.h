#pragma once
// The two start-up pages: the content download, shown at every start and restart, and the title page.

#include <memory>

#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenTransition.h"
#include "shell/startup/DownloadPageView.h"
#include "shell/startup/DownloadViewModel.h"
#include "shell/startup/GameUILoginPageView.h"

namespace PageTransitions {

// Every showing starts from a fresh download state.
class DownloadPageTransition final
    : public ScreenTransition<PageTransition, DownloadPageView, ScreenLoad::Clears> {
protected:
    void Bind(DownloadPageView& view) override { view.Bind(std::make_shared<DownloadViewModel>()); }
};

class GameUILoginPageTransition final
    : public ScreenTransition<PageTransition, GameUILoginPageView, ScreenLoad::Clears> {};

}  // namespace PageTransitions
