#pragma once
// The one page component of every world room and home. This keeps the view model the page is bound to;
// spawning, furniture, pots and the page's listeners come with the world page.

#include <memory>

#include "engine/core/Component.h"
#include "world/IGameWorldHomePageViewModel.h"

class GameWorldHomePageView : public engine::Component {
public:
    void Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel);

    const std::shared_ptr<IGameWorldHomePageViewModel>& ViewModel() const { return _viewModel; }

private:
    std::shared_ptr<IGameWorldHomePageViewModel> _viewModel;
};
