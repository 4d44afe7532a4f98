#include "screens/SubPages/PendingWindow.h"

#include "engine/core/GameObject.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"

engine::Routine PendingWindow::Open() {
    StartRoutine(CloseSoon());
    co_return;
}

engine::Routine PendingWindow::CloseSoon() {
    // Once the stack has finished opening it; only while it is still the top window.
    co_await engine::NextFrame();
    auto* popups = PopupController::Instance();
    if (!popups) co_return;
    auto top = popups->CurrentPopupTransition();
    if (top && top->PageInstance() == gameObject()) Windows::CloseTop();
}
