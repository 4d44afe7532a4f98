#pragma once
// The warning shown before a guest sign-in: a guest account lives on this device only.

#include "engine/routines/Routine.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "shell/navigation/Popup.h"

class SubPageGuestLoginView : public Popup {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonYes;
    engine::Ref<engine::ui::Button> _buttonNo;

    void Bind(engine::rx::Observer<engine::rx::Unit> observerForGuestLogin);
    engine::Routine Open() override;
    engine::Routine Close() override;

protected:
    // Builds the window, hidden until the pop-up stack opens it.
    void Awake() override;

private:
    engine::rx::Observer<engine::rx::Unit> _observerForGuestLogin;
};
