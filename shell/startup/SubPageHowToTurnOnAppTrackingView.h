#pragma once
// The help window on turning app tracking on; a button on a view template may open it.

#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "shell/navigation/Popup.h"

class SubPageHowToTurnOnAppTrackingView : public Popup {
public:
    engine::Ref<engine::ui::Button> _buttonYes;

    void Bind();
    engine::Routine Open() override;
    engine::Routine Close() override;

protected:
    // Builds the window, hidden until the pop-up stack opens it.
    void Awake() override;
};
