/*
 * Shows the tracking help text over a single button that closes the topmost window; Bind is empty
 * because the window has no answer to report.
 */
#include "startup/SubPageHowToTurnOnAppTrackingView.h"

#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "startup/StartupTexts.h"

void SubPageHowToTurnOnAppTrackingView::Build() {
    const auto& T = StartupTexts.appTrackingHelp;
    auto window = Kit::Window(*this, 620, 520).Title(T.title).Text(T.body);
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonYes = Kit::Primary(buttons, "ButtonYes").Label(T.ok).OnClick(this, [] { Windows::CloseTop(); });
}

void SubPageHowToTurnOnAppTrackingView::Bind() {}
