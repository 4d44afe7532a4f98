#include "startup/GameWorldLostPageTransition.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/QmDebugger.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "world/GameController.h"

namespace PageTransitions {

using Networks::Factory::ErrorType;

std::optional<int> GameWorldLostPageTransition::PopupFor(ErrorType errorType) {
    switch (errorType) {
        case ErrorType::RoomFull:
            return 8;
        case ErrorType::Unexpected:
            return 9;
        case ErrorType::Kicked:
            return 11;
        case ErrorType::HomeLock:
            return 10;
        default:
            return std::nullopt;
    }
}

ErrorType GameWorldLostPageTransition::TakeErrorType() {
    std::optional<ErrorType> handed = std::exchange(_errorType, std::nullopt);
    auto* world = GameController::Instance();
    // Told once either way: a later landing (a second bind of this showing, or one by name after the next
    // login) must not repeat an old failure.
    const ErrorType stored = world ? std::exchange(world->ErrorType, ErrorType::None) : ErrorType::None;
    return handed ? *handed : stored;
}

void GameWorldLostPageTransition::Bind(GameWorldLostPageView& view) {
    const bool again = _boundView.Get() == &view;
    const ErrorType errorType = again ? _boundErrorType : TakeErrorType();
    _boundView = &view;
    _boundErrorType = errorType;
    // Before the world controller made its page view model the page follows the controller's own look.
    auto* world = GameController::Instance();
    view.Bind(world ? world->PageViewModel : nullptr, errorType);

    const std::optional<int> number = PopupFor(errorType);
    auto* popups = PopupController::Instance();
    if (again || !number || !popups) return;
    popups->ObservableCommonPopupSelectButton(*number)
        .Subscribe([](CommonPopup::SelectType) { Windows::CloseTop(); },
                   // A message that could not be shown leaves the page as it is.
                   [](std::exception_ptr error) { QmDebugger::Log(engine::DescribeError(error)); })
        .AddTo(&view);
}

}  // namespace PageTransitions
