#pragma once
// The two start-up pages: the content download, shown at every start and restart, and the title page.

#include <memory>

#include "shell/navigation/FreshModelScreen.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenTransition.h"
#include "startup/DownloadPageView.h"
#include "startup/DownloadViewModel.h"
#include "startup/GameUILoginPageView.h"

namespace PageTransitions {

// Every showing starts from a fresh download state.
class DownloadPageTransition final
    : public FreshModelScreen<PageTransition, DownloadPageView, DownloadViewModel> {};

class GameUILoginPageTransition final
    : public ScreenTransition<PageTransition, GameUILoginPageView, ScreenLoad::Clears> {};

}  // namespace PageTransitions
