#include "screens/PageTransitions/GameWorldLostPageTransition.h"

#include "engine/core/Log.h"
#include "foundation/QmDebugger.h"
#include "shell/navigation/PopupController.h"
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

void GameWorldLostPageTransition::Bind(GameWorldLostPageView& view) {
    const ErrorType errorType = Datum<0>();
    // Before the first world page there is no page view model; the page shows unbound, and the player is
    // still told why the join failed.
    if (auto* world = GameController::Instance()) BindIfSet(view, world->PageViewModel, errorType);

    const std::optional<int> number = PopupFor(errorType);
    auto* popups = PopupController::Instance();
    if (!number || !popups) return;
    engine::Ref<PopupController> controller = popups;
    popups->ObservableCommonPopupSelectButton(*number)
        .Subscribe(
            [controller](CommonPopup::SelectType) {
                if (controller) controller->CloseStartAsRoutine();
            },
            // A message that could not be shown leaves the page as it is.
            [](std::exception_ptr error) { QmDebugger::Log(engine::DescribeError(error)); })
        .AddTo(&view);
}

}  // namespace PageTransitions
