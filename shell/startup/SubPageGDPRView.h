#pragma once
// The consent window; the game goes on only after the player agrees, so there is no refusing button.

#include "engine/routines/Routine.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "shell/navigation/Popup.h"

class SubPageGDPRView : public Popup {
public:
    engine::Ref<engine::ui::Button> _buttonPolicy;
    engine::Ref<engine::ui::Button> _buttonConditions;
    engine::Ref<engine::ui::Button> _buttonYes;

    void Bind(engine::rx::Observer<bool> observerForResult);
    engine::Routine Open() override;
    engine::Routine Close() override;

protected:
    // Builds the window, hidden until the pop-up stack opens it.
    void Awake() override;

private:
    void OnYes();

    engine::rx::Observer<bool> _observerForResult;
};
