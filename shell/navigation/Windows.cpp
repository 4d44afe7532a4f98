/*
 * Puts window descriptions into the transition queue and closes the top window, reaching both
 * controllers through their single instances.
 */
#include "shell/navigation/Windows.h"

#include "shell/navigation/TransitionLoader.h"

namespace Windows {

void detail::Queue(std::shared_ptr<PopupTransition> screen) {
    if (auto* queue = TransitionController::Instance()) queue->Transition(std::move(screen));
}

std::shared_ptr<PopupTransition> OpenByName(std::string_view assetName) {
    auto* popups = PopupController::Instance();
    std::shared_ptr<PopupTransition> screen =
        popups ? TransitionLoader::GetCommonSubPageTransition(
                     std::string(assetName), &popups->SubPageTransitions, popups->_subPageResourcePath)
               : nullptr;
    // The queue is tested here too, because detail::Queue drops the screen silently without one
    // and the caller would hold a description that is not going to be shown.
    if (!screen || !TransitionController::Instance()) {
        QmDebugger::LogError("No window " + std::string(assetName) + " to show");
        return nullptr;
    }
    detail::Queue(screen);
    // Returned once queued, so the window itself may not be open yet.
    return screen;
}

void CloseTop() {
    if (auto* popups = PopupController::Instance()) popups->CloseStartAsRoutine();
}

}  // namespace Windows
