#pragma once
// The one way to open and close a window: a window is opened by its description's class with the data it
// binds, and goes through the transition queue like every screen; the top window closes animated.
//
//     Windows::Open<SubPageGuestLoginTransition>(observer);
//     Windows::CloseTop();

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/QmDebugger.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/PopupTransition.h"
#include "shell/navigation/TransitionController.h"

namespace Windows {

namespace detail {
// The description registered for Screen, or none (logged) while the window stack or the queue is missing.
template <class Screen>
std::shared_ptr<Screen> Find() {
    auto* popups = PopupController::Instance();
    if (!popups || !TransitionController::Instance()) {
        QmDebugger::LogError("No window stack to open " + PopupTransition::SimpleTypeName<Screen>());
        return nullptr;
    }
    auto screen = popups->GetTransition<Screen>();
    if (!screen)
        QmDebugger::LogError("No window " + PopupTransition::SimpleTypeName<Screen>() + " is registered");
    return screen;
}
void Queue(std::shared_ptr<PopupTransition> screen);
}  // namespace detail

// Hands the window its data (when given) and queues it; the description, or none when it cannot open.
template <class Screen, class... Data>
std::shared_ptr<Screen> Open(Data&&... data) {
    auto screen = detail::Find<Screen>();
    if (!screen) return nullptr;
    if constexpr (sizeof...(Data) > 0) screen->BindData(std::forward<Data>(data)...);
    detail::Queue(screen);
    return screen;
}

// For the few callers that know only the asset name (the server names the window).
std::shared_ptr<PopupTransition> OpenByName(std::string_view assetName);
// The same with data, for a name whose description is a Screen.
template <class Screen, class... Data>
std::shared_ptr<Screen> OpenByName(std::string_view assetName, Data&&... data) {
    auto* popups = PopupController::Instance();
    if (!popups) return nullptr;
    auto screen = std::dynamic_pointer_cast<Screen>(TransitionLoader::GetCommonSubPageTransition(
        std::string(assetName), &popups->SubPageTransitions, popups->_subPageResourcePath));
    if (!screen) {
        QmDebugger::LogError("No window " + std::string(assetName) + " of class " +
                             PopupTransition::SimpleTypeName<Screen>());
        return nullptr;
    }
    screen->BindData(std::forward<Data>(data)...);
    detail::Queue(screen);
    return screen;
}

// Closes the top window with its closing animation; nothing when there is none.
void CloseTop();

}  // namespace Windows
