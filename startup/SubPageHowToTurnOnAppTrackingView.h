#pragma once
// The help window on turning app tracking on; a button on a view template may open it.

#include "engine/ui/Button.h"
#include "shell/navigation/InstantWindow.h"

class SubPageHowToTurnOnAppTrackingView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonYes;

    void Bind();

protected:
    void Build() override;
};
