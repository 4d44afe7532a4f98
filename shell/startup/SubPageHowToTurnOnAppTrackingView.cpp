/*
 * Explains how to allow app tracking in the phone's settings. It only informs: its one button
 * closes the window, and nothing is stored or reported.
 */
#include "shell/startup/SubPageHowToTurnOnAppTrackingView.h"

#include "engine/core/GameObject.h"
#include "shell/startup/StartupLayout.h"

void SubPageHowToTurnOnAppTrackingView::Awake() {
    using namespace StartupLayout;
    engine::GameObject* panel =
        WindowPanel(*this, {620, 520}, 120, "Turning app tracking on",
                    "Open your phone's Settings, choose Privacy, then Tracking, and allow Quillmoor to ask. "
                    "You can change this at any time.");
    // The button lies 32 to 108 above the panel's bottom edge, within the 120 kept free of text.
    _buttonYes = LabelledButton(*panel, "ButtonYes", {260, 76}, {0, -190}, Primary, "OK");
    _buttonYes->OnClickAsObservable().Subscribe([](const auto&) { CloseTopWindow(); }).AddTo(this);
    gameObject()->SetActive(false);
}

engine::Routine SubPageHowToTurnOnAppTrackingView::Open() {
    StartupLayout::ShowWindow(*this);
    co_return;
}

engine::Routine SubPageHowToTurnOnAppTrackingView::Close() {
    StartupLayout::HideWindow(*this);
    co_return;
}

// Nothing to take in, since Awake sets the texts and the handler.
void SubPageHowToTurnOnAppTrackingView::Bind() {}
