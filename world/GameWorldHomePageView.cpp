/*
 * Hands a page its shared view model; binding again replaces the earlier one.
 */
#include "world/GameWorldHomePageView.h"

void GameWorldHomePageView::Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel) {
    _viewModel = std::move(subPageViewModel);
}
