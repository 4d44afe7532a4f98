#pragma once
// The help window on turning app tracking on; a button on a view template may open it.

#include "engine/routines/Routine.h"
#include "shell/navigation/Popup.h"

class SubPageHowToTurnOnAppTrackingView : public Popup {
public:
    void Bind();
    engine::Routine Open() override;
    engine::Routine Close() override;
};
