#pragma once
// The landing page, shown while no room is joined or after a failed join. This keeps what it is bound to;
// the gift listener and the page's look come with the landing page.

#include <memory>

#include "engine/core/Component.h"
#include "net/Factory/ErrorType.h"
#include "world/IGameWorldHomePageViewModel.h"

class GameWorldLostPageView : public engine::Component {
public:
    void Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel,
              Networks::Factory::ErrorType errorType);

    const std::shared_ptr<IGameWorldHomePageViewModel>& ViewModel() const { return _viewModel; }
    Networks::Factory::ErrorType BoundErrorType() const { return _errorType; }

private:
    std::shared_ptr<IGameWorldHomePageViewModel> _viewModel;
    Networks::Factory::ErrorType _errorType = Networks::Factory::ErrorType::None;
};
