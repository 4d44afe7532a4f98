/*
 * Keeps the view model and the join error for the landing page, replacing any earlier pair.
 */
#include "shell/startup/GameWorldLostPageView.h"

void GameWorldLostPageView::Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel,
                                 Networks::Factory::ErrorType errorType) {
    _viewModel = std::move(subPageViewModel);
    _errorType = errorType;
}
