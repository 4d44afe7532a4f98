#pragma once
// The stand-in window of a screen whose own window comes later: it opens, and closes again a frame later,
// so a queued one goes through the window stack like any other (its opening and its closing are seen) and
// the queue goes on behind it.

#include <string_view>

#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "shell/navigation/Popup.h"
#include "shell/navigation/ScreenAssets.h"

class PendingWindow : public Popup {
public:
    engine::Routine Open() override;
    engine::Routine Close() override { co_return; }

private:
    engine::Routine CloseSoon();
};

// Registers Screen under its class name with the stand-in window as its template.
template <class Screen>
void RegisterPendingScreen(std::string_view folder) {
    RegisterScreen<Screen>(
        folder, {engine::Template(ScreenTemplateName<Screen>(),
                                  [](engine::GameObject& root) { root.AddComponent<PendingWindow>(); }),
                 0, false, false});
}
